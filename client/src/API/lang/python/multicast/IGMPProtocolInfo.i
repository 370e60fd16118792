// The IGMP counters of an IPv4 layer, owned by its IGMP protocol.

%{
#include "multicast/IGMPProtocolInfo.h"
%}

%zeph_result_begin(IGMPProtocolInfo, AbstractRefreshableResult)
%zeph_membership_counter(Rx, "IGMP messages received")
%zeph_membership_counter(RxQueries, "IGMP queries received")
%zeph_membership_counter(RxReports, "IGMP reports received")
%zeph_membership_counter(RxVersion1Queries, "IGMP version 1 queries received")
%zeph_membership_counter(RxVersion1Reports, "IGMP version 1 reports received")
%zeph_membership_counter(RxVersion2Queries, "IGMP version 2 queries received")
%zeph_membership_counter(RxVersion2Reports, "IGMP version 2 reports received")
%zeph_membership_counter(RxVersion2Leaves, "IGMP version 2 leaves received")
%zeph_membership_counter(RxVersion3Queries, "IGMP version 3 queries received")
%zeph_membership_counter(RxVersion3Reports, "IGMP version 3 reports received")
%zeph_membership_counter(Tx, "IGMP messages sent")
%zeph_membership_counter(TxReports, "IGMP reports sent")
%zeph_igmp_sent_by_version
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_TIME)
%zeph_result_end
