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
%zeph_igmp_sent_by_version
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_TIME)
%zeph_result_end
