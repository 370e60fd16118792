// The docstrings of the multicast classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.


// Joining and leaving of an IGMP version 1 or 2 session (IGMPJoinLeaveSession).
%define %zeph_join_leave_docs(CLASS)
%feature("docstring") CLASS::Join "Joins the group."
%feature("docstring") CLASS::Leave "Leaves the group."
%enddef

namespace API {

// IGMPMemberSession.i
%feature("docstring") IGMPMemberSession "An IGMP member session."
%feature("docstring") IGMPv1MemberSession "An IGMP version 1 member session."
%zeph_join_leave_docs(IGMPv1MemberSession)
%feature("docstring") IGMPv2MemberSession "An IGMP version 2 member session."
%zeph_join_leave_docs(IGMPv2MemberSession)
%feature("docstring") IGMPv3MemberSession "An IGMP version 3 member session."

// IGMPMemberSessionInfo.i
%feature("docstring") IGMPMemberSessionInfo "The IGMP counters of a member session; refresh it to read new values."

// IGMPProtocol.i
%feature("docstring") IGMPProtocol "The IGMP protocol of an IPv4 layer."
%feature("docstring") IGMPProtocol::SessionV1Add "A new IGMP version 1 member session.\n\n:param group: the multicast group's IPv4 address\n:type group: str\n:rtype: IGMPv1MemberSession"
%feature("docstring") IGMPProtocol::SessionV2Add "A new IGMP version 2 member session.\n\n:param group: the multicast group's IPv4 address\n:type group: str\n:rtype: IGMPv2MemberSession"
%feature("docstring") IGMPProtocol::SessionV3Add "A new IGMP version 3 member session.\n\n:param group: the multicast group's IPv4 address\n:type group: str\n:rtype: IGMPv3MemberSession"
%feature("docstring") IGMPProtocol::SessionDestroy "Destroys a member session of this protocol.\n\n:param session: the session"

// IGMPProtocolInfo.i
%feature("docstring") IGMPProtocolInfo "The IGMP counters of an IPv4 layer; refresh it to read new values."

// IGMPSchedules.i
%feature("docstring") IGMPJoin "A timed join of an IGMP version 1 or 2 session."
%feature("docstring") IGMPLeave "A timed leave of an IGMP version 1 or 2 session."
%feature("docstring") IGMPIPMulticastListen "A timed filtered listen of an IGMP version 3 session."

// MLDMulticastListenerSession.i
%feature("docstring") MLDMulticastListenerSession "An MLD listener session."
%feature("docstring") MLDv1MulticastListenerSession "An MLD version 1 listener session."
%feature("docstring") MLDv1MulticastListenerSession::ListeningStart "Starts listening."
%feature("docstring") MLDv1MulticastListenerSession::ListeningStop "Stops listening."
%feature("docstring") MLDv2MulticastListenerSession "An MLD version 2 listener session."

// MLDMulticastListenerSessionInfo.i
%feature("docstring") MLDMulticastListenerSessionInfo "The MLD counters of a listener session; refresh it to read new values."

// MLDProtocol.i
%feature("docstring") MLDProtocol "The MLD protocol of an IPv6 layer."
%feature("docstring") MLDProtocol::SessionV1Add "A new MLD version 1 listener session.\n\n:param address: the multicast IPv6 address\n:type address: str\n:rtype: MLDv1MulticastListenerSession"
%feature("docstring") MLDProtocol::SessionV2Add "A new MLD version 2 listener session.\n\n:param address: the multicast IPv6 address\n:type address: str\n:rtype: MLDv2MulticastListenerSession"
%feature("docstring") MLDProtocol::SessionDestroy "Destroys a listener session of this protocol.\n\n:param session: the session"

// MLDProtocolInfo.i
%feature("docstring") MLDProtocolInfo "The MLD counters of an IPv6 layer; refresh it to read new values."

// MLDSchedules.i
%feature("docstring") MLDv1StartListening "A timed start of listening of an MLD version 1 session."
%feature("docstring") MLDv1StopListening "A timed stop of listening of an MLD version 1 session."
%feature("docstring") MLDv2IPMulticastListen "A timed filtered listen of an MLD version 2 session."

// MulticastTypes.i
%feature("docstring") ParseIGMPVersion "The IGMP version of a text (\"1\", \"2\" or \"3\").\n\n:param text: the text\n:type text: str\n:rtype: int"
%feature("docstring") IGMPVersionToString "The text of an IGMP version.\n\n:param version: the version\n:type version: int\n:rtype: str"
%feature("docstring") ParseMLDVersion "The MLD version of a text (\"1\" or \"2\").\n\n:param text: the text\n:type text: str\n:rtype: int"
%feature("docstring") MLDVersionToString "The text of an MLD version.\n\n:param version: the version\n:type version: int\n:rtype: str"
%feature("docstring") ParseMulticastFilter "The source filter mode of a text (\"include\" or \"exclude\", in any letter case).\n\n:param text: the text\n:type text: str\n:rtype: int"
%feature("docstring") MulticastFilterToString "The text of a source filter mode.\n\n:param filter: the mode\n:type filter: int\n:rtype: str"

}  // namespace API
