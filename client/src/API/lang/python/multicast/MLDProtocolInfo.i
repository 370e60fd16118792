// The MLD counters of an IPv6 layer, owned by its MLD protocol.

%{
#include "multicast/MLDProtocolInfo.h"
%}

%zeph_result_begin(MLDProtocolInfo, AbstractRefreshableResult)
%zeph_membership_counter(Rx, "MLD messages received")
%zeph_membership_counter(RxListenerQueries, "MLD listener queries received")
%zeph_membership_counter(RxListenerReports, "MLD listener reports received")
%zeph_membership_counter(RxVersion1ListenerQueries, "MLD version 1 listener queries received")
%zeph_membership_counter(RxVersion1ListenerReports, "MLD version 1 listener reports received")
%zeph_membership_counter(RxVersion1ListenerDones, "MLD version 1 listener done messages received")
%zeph_membership_counter(RxVersion2ListenerQueries, "MLD version 2 listener queries received")
%zeph_membership_counter(RxVersion2ListenerReports, "MLD version 2 listener reports received")
%zeph_membership_counter(Tx, "MLD messages sent")
%zeph_membership_counter(TxListenerReports, "MLD listener reports sent")
%zeph_membership_counter(TxVersion1ListenerReports, "MLD version 1 listener reports sent")
%zeph_membership_counter(TxVersion1ListenerDones, "MLD version 1 listener done messages sent")
%zeph_membership_counter(TxVersion2ListenerReports, "MLD version 2 listener reports sent")
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_TIME)
%zeph_result_end
