// The docstrings of the multicast classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_IGMPMemberSession_MulticastAddressGet "The multicast address.\n\n:rtype: str"
%enddef
%define ZEPH_DOC_IGMPMemberSession_VersionGet "The version.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_IGMPv1MemberSession_Join "Joins the group."
%enddef
%define ZEPH_DOC_IGMPv1MemberSession_Leave "Leaves the group."
%enddef
%define ZEPH_DOC_IGMPv3MemberSession_MulticastListen "Listens with a source filter.\n\n:param filter: MulticastSourceFilter_Include or MulticastSourceFilter_Exclude\n:type filter: int\n:param sources: the source addresses\n:type sources: StringList"
%enddef
%define ZEPH_DOC_IGMPv3MemberSession_SourceFilterModeGet "The filter mode of the last listen.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_IGMPv3MemberSession_SourceListGet "The sources of the last listen, as given.\n\n:rtype: StringList"
%enddef
%define ZEPH_DOC_IGMPMemberSessionInfo_RxGet "The counter of the last refresh.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_IGMPIPMulticastListen_SourceFilterSet "Sets the filter mode.\n\n:param filter: MulticastSourceFilter_Include or MulticastSourceFilter_Exclude\n:type filter: int"
%enddef
%define ZEPH_DOC_IGMPIPMulticastListen_SourceFilterGet "The filter mode last set.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_IGMPIPMulticastListen_MulticastSourcesSet "Sets the source addresses.\n\n:param sources: the addresses\n:type sources: StringList"
%enddef
%define ZEPH_DOC_IGMPIPMulticastListen_MulticastSourcesGet "The sources last set, as given.\n\n:rtype: StringList"
%enddef

namespace API {

// IGMPMemberSession.i
%feature("docstring") IGMPMemberSession "An IGMP member session."
%feature("docstring") IGMPMemberSession::MulticastAddressGet ZEPH_DOC_IGMPMemberSession_MulticastAddressGet
%feature("docstring") IGMPMemberSession::VersionGet ZEPH_DOC_IGMPMemberSession_VersionGet
%feature("docstring") IGMPMemberSession::SessionInfoGet "The session's counters, made on the first call.\n\n:rtype: IGMPMemberSessionInfo"
%feature("docstring") IGMPMemberSession::SessionInfoDestroy "Destroys the session's counters.\n\n:param info: the counters\n:type info: IGMPMemberSessionInfo"
%feature("docstring") IGMPv1MemberSession "An IGMP version 1 member session."
%feature("docstring") IGMPv1MemberSession::Join ZEPH_DOC_IGMPv1MemberSession_Join
%feature("docstring") IGMPv1MemberSession::Leave ZEPH_DOC_IGMPv1MemberSession_Leave
%feature("docstring") IGMPv2MemberSession "An IGMP version 2 member session."
%feature("docstring") IGMPv2MemberSession::Join ZEPH_DOC_IGMPv1MemberSession_Join
%feature("docstring") IGMPv2MemberSession::Leave ZEPH_DOC_IGMPv1MemberSession_Leave
%feature("docstring") IGMPv3MemberSession "An IGMP version 3 member session."
%feature("docstring") IGMPv3MemberSession::MulticastListen ZEPH_DOC_IGMPv3MemberSession_MulticastListen
%feature("docstring") IGMPv3MemberSession::SourceFilterModeGet ZEPH_DOC_IGMPv3MemberSession_SourceFilterModeGet
%feature("docstring") IGMPv3MemberSession::SourceListGet ZEPH_DOC_IGMPv3MemberSession_SourceListGet

// IGMPMemberSessionInfo.i
%feature("docstring") IGMPMemberSessionInfo "The IGMP counters of a member session; refresh it to read new values."
%feature("docstring") IGMPMemberSessionInfo::RxGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPMemberSessionInfo::RxQueriesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPMemberSessionInfo::RxVersion1ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPMemberSessionInfo::RxVersion2ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPMemberSessionInfo::TxGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPMemberSessionInfo::TxVersion1ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPMemberSessionInfo::TxVersion2ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPMemberSessionInfo::TxVersion2LeavesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPMemberSessionInfo::TxVersion3ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPMemberSessionInfo::RefreshTimestampGet ZEPH_DOC_NetworkInfoMonitorResultHistory_RefreshTimestampGet

// IGMPProtocol.i
%feature("docstring") IGMPProtocol "The IGMP protocol of an IPv4 layer."
%feature("docstring") IGMPProtocol::ProtocolInfoGet "The protocol's counters, made on the first call.\n\n:rtype: IGMPProtocolInfo"
%feature("docstring") IGMPProtocol::ProtocolInfoDestroy "Destroys the protocol's counters.\n\n:param info: the counters\n:type info: IGMPProtocolInfo"
%feature("docstring") IGMPProtocol::SessionV1Add "A new IGMP version 1 member session.\n\n:param group: the multicast group's IPv4 address\n:type group: str\n:rtype: IGMPv1MemberSession"
%feature("docstring") IGMPProtocol::SessionV2Add "A new IGMP version 2 member session.\n\n:param group: the multicast group's IPv4 address\n:type group: str\n:rtype: IGMPv2MemberSession"
%feature("docstring") IGMPProtocol::SessionV3Add "A new IGMP version 3 member session.\n\n:param group: the multicast group's IPv4 address\n:type group: str\n:rtype: IGMPv3MemberSession"
%feature("docstring") IGMPProtocol::SessionDestroy "Destroys a member session of this protocol.\n\n:param session: the session"

// IGMPProtocolInfo.i
%feature("docstring") IGMPProtocolInfo "The IGMP counters of an IPv4 layer; refresh it to read new values."
%feature("docstring") IGMPProtocolInfo::RxGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RxQueriesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RxReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RxVersion1QueriesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RxVersion1ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RxVersion2QueriesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RxVersion2ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RxVersion2LeavesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RxVersion3QueriesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RxVersion3ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::TxGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::TxReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::TxVersion1ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::TxVersion2ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::TxVersion2LeavesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::TxVersion3ReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") IGMPProtocolInfo::RefreshTimestampGet ZEPH_DOC_NetworkInfoMonitorResultHistory_RefreshTimestampGet

// IGMPSchedules.i
%feature("docstring") IGMPJoin "A timed join of an IGMP version 1 or 2 session."
%feature("docstring") IGMPLeave "A timed leave of an IGMP version 1 or 2 session."
%feature("docstring") IGMPIPMulticastListen "A timed filtered listen of an IGMP version 3 session."
%feature("docstring") IGMPIPMulticastListen::SourceFilterSet ZEPH_DOC_IGMPIPMulticastListen_SourceFilterSet
%feature("docstring") IGMPIPMulticastListen::SourceFilterGet ZEPH_DOC_IGMPIPMulticastListen_SourceFilterGet
%feature("docstring") IGMPIPMulticastListen::MulticastSourcesSet ZEPH_DOC_IGMPIPMulticastListen_MulticastSourcesSet
%feature("docstring") IGMPIPMulticastListen::MulticastSourcesGet ZEPH_DOC_IGMPIPMulticastListen_MulticastSourcesGet

// MLDMulticastListenerSession.i
%feature("docstring") MLDMulticastListenerSession "An MLD listener session."
%feature("docstring") MLDMulticastListenerSession::MulticastAddressGet ZEPH_DOC_IGMPMemberSession_MulticastAddressGet
%feature("docstring") MLDMulticastListenerSession::VersionGet ZEPH_DOC_IGMPMemberSession_VersionGet
%feature("docstring") MLDMulticastListenerSession::SessionInfoGet "The session's counters, made on the first call.\n\n:rtype: MLDMulticastListenerSessionInfo"
%feature("docstring") MLDMulticastListenerSession::SessionInfoDestroy "Destroys the session's counters.\n\n:param info: the counters\n:type info: MLDMulticastListenerSessionInfo"
%feature("docstring") MLDv1MulticastListenerSession "An MLD version 1 listener session."
%feature("docstring") MLDv1MulticastListenerSession::ListeningStart "Starts listening."
%feature("docstring") MLDv1MulticastListenerSession::ListeningStop "Stops listening."
%feature("docstring") MLDv2MulticastListenerSession "An MLD version 2 listener session."
%feature("docstring") MLDv2MulticastListenerSession::MulticastListen ZEPH_DOC_IGMPv3MemberSession_MulticastListen
%feature("docstring") MLDv2MulticastListenerSession::SourceFilterModeGet ZEPH_DOC_IGMPv3MemberSession_SourceFilterModeGet
%feature("docstring") MLDv2MulticastListenerSession::SourceListGet ZEPH_DOC_IGMPv3MemberSession_SourceListGet

// MLDMulticastListenerSessionInfo.i
%feature("docstring") MLDMulticastListenerSessionInfo "The MLD counters of a listener session; refresh it to read new values."
%feature("docstring") MLDMulticastListenerSessionInfo::RxGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDMulticastListenerSessionInfo::RxListenerQueriesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDMulticastListenerSessionInfo::RxVersion1ListenerReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDMulticastListenerSessionInfo::TxGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDMulticastListenerSessionInfo::TxVersion1ListenerReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDMulticastListenerSessionInfo::TxVersion1ListenerDonesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDMulticastListenerSessionInfo::TxVersion2ListenerReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDMulticastListenerSessionInfo::RefreshTimestampGet ZEPH_DOC_NetworkInfoMonitorResultHistory_RefreshTimestampGet

// MLDProtocol.i
%feature("docstring") MLDProtocol "The MLD protocol of an IPv6 layer."
%feature("docstring") MLDProtocol::ProtocolInfoGet "The protocol's counters, made on the first call.\n\n:rtype: MLDProtocolInfo"
%feature("docstring") MLDProtocol::ProtocolInfoDestroy "Destroys the protocol's counters.\n\n:param info: the counters\n:type info: MLDProtocolInfo"
%feature("docstring") MLDProtocol::SessionV1Add "A new MLD version 1 listener session.\n\n:param address: the multicast IPv6 address\n:type address: str\n:rtype: MLDv1MulticastListenerSession"
%feature("docstring") MLDProtocol::SessionV2Add "A new MLD version 2 listener session.\n\n:param address: the multicast IPv6 address\n:type address: str\n:rtype: MLDv2MulticastListenerSession"
%feature("docstring") MLDProtocol::SessionDestroy "Destroys a listener session of this protocol.\n\n:param session: the session"

// MLDProtocolInfo.i
%feature("docstring") MLDProtocolInfo "The MLD counters of an IPv6 layer; refresh it to read new values."
%feature("docstring") MLDProtocolInfo::RxGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::RxListenerQueriesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::RxListenerReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::RxVersion1ListenerQueriesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::RxVersion1ListenerReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::RxVersion1ListenerDonesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::RxVersion2ListenerQueriesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::RxVersion2ListenerReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::TxGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::TxListenerReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::TxVersion1ListenerReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::TxVersion1ListenerDonesGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::TxVersion2ListenerReportsGet ZEPH_DOC_IGMPMemberSessionInfo_RxGet
%feature("docstring") MLDProtocolInfo::RefreshTimestampGet ZEPH_DOC_NetworkInfoMonitorResultHistory_RefreshTimestampGet

// MLDSchedules.i
%feature("docstring") MLDv1StartListening "A timed start of listening of an MLD version 1 session."
%feature("docstring") MLDv1StopListening "A timed stop of listening of an MLD version 1 session."
%feature("docstring") MLDv2IPMulticastListen "A timed filtered listen of an MLD version 2 session."
%feature("docstring") MLDv2IPMulticastListen::SourceFilterSet ZEPH_DOC_IGMPIPMulticastListen_SourceFilterSet
%feature("docstring") MLDv2IPMulticastListen::SourceFilterGet ZEPH_DOC_IGMPIPMulticastListen_SourceFilterGet
%feature("docstring") MLDv2IPMulticastListen::MulticastSourcesSet ZEPH_DOC_IGMPIPMulticastListen_MulticastSourcesSet
%feature("docstring") MLDv2IPMulticastListen::MulticastSourcesGet ZEPH_DOC_IGMPIPMulticastListen_MulticastSourcesGet

// MulticastTypes.i
%feature("docstring") ParseIGMPVersion "The IGMP version of a text (\"1\", \"2\" or \"3\").\n\n:param text: the text\n:type text: str\n:rtype: int"
%feature("docstring") IGMPVersionToString "The text of an IGMP version.\n\n:param version: the version\n:type version: int\n:rtype: str"
%feature("docstring") ParseMLDVersion "The MLD version of a text (\"1\" or \"2\").\n\n:param text: the text\n:type text: str\n:rtype: int"
%feature("docstring") MLDVersionToString "The text of an MLD version.\n\n:param version: the version\n:type version: int\n:rtype: str"
%feature("docstring") ParseMulticastFilter "The source filter mode of a text (\"include\" or \"exclude\", in any letter case).\n\n:param text: the text\n:type text: str\n:rtype: int"
%feature("docstring") MulticastFilterToString "The text of a source filter mode.\n\n:param filter: the mode\n:type filter: int\n:rtype: str"

}  // namespace API
