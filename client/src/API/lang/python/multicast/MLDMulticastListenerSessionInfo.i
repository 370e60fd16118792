// The MLD counters of a listener session, owned by its MLD listener session.

%{
#include "multicast/MLDMulticastListenerSessionInfo.h"
%}

%zeph_result_begin(MLDMulticastListenerSessionInfo, AbstractRefreshableResult)
%zeph_membership_counter(Rx, "MLD messages received")
%zeph_membership_counter(RxListenerQueries, "MLD listener queries received")
%zeph_membership_counter(RxVersion1ListenerReports, "MLD version 1 listener reports received")
%zeph_membership_counter(Tx, "MLD messages sent")
%zeph_membership_counter(TxVersion1ListenerReports, "MLD version 1 listener reports sent")
%zeph_membership_counter(TxVersion1ListenerDones, "MLD version 1 listener done messages sent")
%zeph_membership_counter(TxVersion2ListenerReports, "MLD version 2 listener reports sent")
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_TIME)
%zeph_result_end
