// The IGMP counters of a member session, owned by its IGMP member session.

%{
#include "multicast/IGMPMemberSessionInfo.h"
%}

%zeph_result_begin(IGMPMemberSessionInfo, AbstractRefreshableResult)
%zeph_membership_counter(Rx, "IGMP messages received")
%zeph_membership_counter(RxQueries, "IGMP queries received")
%zeph_membership_counter(RxVersion1Reports, "IGMP version 1 reports received")
%zeph_membership_counter(RxVersion2Reports, "IGMP version 2 reports received")
%zeph_membership_counter(Tx, "IGMP messages sent")
%zeph_membership_counter(TxVersion1Reports, "IGMP version 1 reports sent")
%zeph_membership_counter(TxVersion2Reports, "IGMP version 2 reports sent")
%zeph_membership_counter(TxVersion2Leaves, "IGMP version 2 leaves sent")
%zeph_membership_counter(TxVersion3Reports, "IGMP version 3 reports sent")
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_TIME)
%zeph_result_end
