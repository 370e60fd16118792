// The docstrings of the access classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_PPPObject "The PPP object.\n\n:rtype: PPPProtocol"
%enddef
%define ZEPH_DOC_ServerTimeLastRefreshNs "The server's time of the last refresh in ns.\n\n:rtype: int"
%enddef

namespace API {

// CHAPProtocol.i
%feature("docstring") CHAPProtocol "CHAP authentication of PPP: a secret."
%feature("docstring") CHAPProtocol::GetPPPProtocol ZEPH_DOC_PPPObject
%feature("docstring") CHAPProtocol::SecretSet "Sends the secret; it is kept once the server accepted it.\n\n:type secret: str"
%feature("docstring") CHAPProtocol::SecretGet "The secret last accepted; empty before.\n\n:rtype: str"

// DHCPv4Protocol.i
%feature("docstring") DHCPv4Protocol "The DHCPv4 client of a port's IPv4 layer."
%feature("docstring") DHCPv4Protocol::Perform "Obtains an address and returns when DHCP finished, or collects the outcome of an earlier PerformAsync; ``DHCPFailed`` when DHCP failed."
%feature("docstring") DHCPv4Protocol::PerformAsync "Starts DHCP and returns at once; does nothing while an earlier start is not collected. Perform collects the outcome."
%feature("docstring") DHCPv4Protocol::BroadcastFlagEnable "Sets the broadcast flag of the client's messages; ``UnsupportedFeature`` on a server that cannot.\n\n:type enable: bool"
%feature("docstring") DHCPv4Protocol::BroadcastFlagIsEnabled "Whether the broadcast flag is set (True on a server that cannot change it).\n\n:rtype: bool"
%feature("docstring") DHCPv4Protocol::DHCPv4SessionInfoGet "The client's counters and lease; made on first use, then the same object.\n\n:rtype: DHCPv4SessionInfo"

// DHCPv4SessionInfo.i
%feature("docstring") DHCPv4SessionInfo "The counters and lease of a port's DHCPv4 client; the counters are those of the last refresh."
%feature("docstring") DHCPv4SessionInfo::RxGet "DHCP messages received, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::TxGet "DHCP messages sent, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::DiscoverTimestampLastGet "Time of the last Discover in ns, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::OfferTimestampLastGet "Time of the last Offer in ns, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::RequestTimestampLastGet "Time of the last Request in ns, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::AckTimestampLastGet "Time of the last Ack in ns, at the last refresh.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::RefreshTimestampGet ZEPH_DOC_ServerTimeLastRefreshNs
%feature("docstring") DHCPv4SessionInfo::SiAddrGet "The next-server address, asked from the server.\n\n:rtype: str"
%feature("docstring") DHCPv4SessionInfo::GiAddrGet "The relay agent address, asked from the server.\n\n:rtype: str"
%feature("docstring") DHCPv4SessionInfo::DHCPServerAddrGet "The DHCP server's address, asked from the server.\n\n:rtype: str"
%feature("docstring") DHCPv4SessionInfo::DHCPOptionGet "The received options by number, asked from the server.\n\n:rtype: Int64StringMap"
%feature("docstring") DHCPv4SessionInfo::LeaseTimeGet "The lease time in ns, asked from the server.\n\n:rtype: int"
%feature("docstring") DHCPv4SessionInfo::TransactionIDGet "The transaction id, asked from the server (signed 32-bit).\n\n:rtype: int"

// DHCPv6Protocol.i
%feature("docstring") DHCPv6Protocol "The DHCPv6 client of a port's IPv6 layer. The retransmission timers of each message kind (Solicit, Request, Confirm, Renew, Inform) are in ns, the retry limits counts."
%feature("docstring") DHCPv6Protocol::PerformAsync "Starts DHCPv6 and returns at once; Perform collects the outcome of the last start."
%feature("docstring") DHCPv6Protocol::Perform "Obtains an address and returns when DHCPv6 finished, or collects the outcome of the last PerformAsync; ``DHCPFailed`` when it failed."
%feature("docstring") DHCPv6Protocol::DHCPv6SessionInfoGet "The client's counters; made on first use, then the same object.\n\n:rtype: DHCPv6SessionInfo"

// DHCPv6SessionInfo.i
%feature("docstring") DHCPv6SessionInfo "The counters of a port's DHCPv6 client, as of the last refresh."
%feature("docstring") DHCPv6SessionInfo::RxGet "DHCP messages received.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::TxGet "DHCP messages sent.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::SolicitTimestampLastGet "Time of the last Solicit in ns.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::AdvertiseTimestampLastGet "Time of the last Advertise in ns.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::RequestTimestampLastGet "Time of the last Request in ns.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::ReplyTimestampLastGet "Time of the last Reply in ns.\n\n:rtype: int"
%feature("docstring") DHCPv6SessionInfo::RefreshTimestampGet ZEPH_DOC_ServerTimeLastRefreshNs

// IPv4CPProtocol.i
%feature("docstring") IPv4CPProtocol "The IPv4 control protocol of PPP."
%feature("docstring") IPv4CPProtocol::IpAddressGet "The negotiated local address.\n\n:rtype: str"
%feature("docstring") IPv4CPProtocol::IpAddressSet "Sets the local address to propose.\n\n:type address: str"
%feature("docstring") IPv4CPProtocol::IpAddressRemoteGet "The address of the remote end.\n\n:rtype: str"
%feature("docstring") IPv4CPProtocol::IpAddressPeerProvided "Asks the peer to provide the local address."

// IPv6CPProtocol.i
%feature("docstring") IPv6CPProtocol "The IPv6 control protocol of PPP."
%feature("docstring") IPv6CPProtocol::InterfaceIdentifierGet "The negotiated local interface identifier.\n\n:rtype: str"
%feature("docstring") IPv6CPProtocol::InterfaceIdentifierRemoteGet "The interface identifier of the remote end.\n\n:rtype: str"

// PAPProtocol.i
%feature("docstring") PAPProtocol "PAP authentication of PPP: a peer id and a password, sent as a pair once both are set."
%feature("docstring") PAPProtocol::GetPPPProtocol ZEPH_DOC_PPPObject
%feature("docstring") PAPProtocol::PeerIDGet "The peer id; empty until set.\n\n:rtype: str"
%feature("docstring") PAPProtocol::PeerIDSet "Sets the peer id; sends the pair once the password is set too.\n\n:type peerId: str"
%feature("docstring") PAPProtocol::PasswordGet "The password; empty until set.\n\n:rtype: str"
%feature("docstring") PAPProtocol::PasswordSet "Sets the password; sends the pair once the peer id is set too.\n\n:type password: str"

// PPPAuthProtocol.i
%feature("docstring") PPPAuthProtocol "An authentication protocol of PPP."

// PPPNetworkControlProtocol.i
%feature("docstring") PPPNetworkControlProtocol "A network control protocol of PPP."

// PPPProtocol.i
%feature("docstring") PPPProtocol "PPP on top of a PPPoE session: the container of its authentication and network control protocols."
%feature("docstring") PPPProtocol::PortGet "The traffic port of the PPPoE client.\n\n:rtype: ZephrodynePort"
%feature("docstring") PPPProtocol::AuthProtocolPapAdd "Adds PAP authentication.\n\n:rtype: PAPProtocol"
%feature("docstring") PPPProtocol::AuthProtocolPapGet "The PAP objects in the order of adding.\n\n:rtype: PAPProtocolList"
%feature("docstring") PPPProtocol::AuthProtocolChapAdd "Adds CHAP authentication.\n\n:rtype: CHAPProtocol"
%feature("docstring") PPPProtocol::AuthProtocolChapGet "The CHAP objects in the order of adding.\n\n:rtype: CHAPProtocolList"
%feature("docstring") PPPProtocol::NcpIpcpAdd "Adds the IPv4 control protocol.\n\n:rtype: IPv4CPProtocol"
%feature("docstring") PPPProtocol::NcpIpcpGet "The IPv4 control protocol objects in the order of adding.\n\n:rtype: IPCPProtocolList"
%feature("docstring") PPPProtocol::NcpIpv6cpAdd "Adds the IPv6 control protocol.\n\n:rtype: IPv6CPProtocol"
%feature("docstring") PPPProtocol::NcpIpv6cpGet "The IPv6 control protocol objects in the order of adding.\n\n:rtype: IPv6CPProtocolList"

// PPPoEClient.i
%feature("docstring") PPPoEClient "A PPPoE session client of a traffic port, with PPP on top of its session."
%feature("docstring") PPPoEClient::PppGet "The PPP object of the session, where authentication and network control protocols are added.\n\n:rtype: PPPProtocol"
%feature("docstring") PPPoEClient::ServiceNameSet "Sets the service name that the client asks for.\n\n:param name: the service name\n:type name: str"
%feature("docstring") PPPoEClient::ServiceNameGet "The service name last set; empty before.\n\n:rtype: str"
%feature("docstring") PPPoEClient::SessionIdGet "The id of the session that the last successful Start opened; 0 before.\n\n:rtype: int"
%feature("docstring") PPPoEClient::Start "Opens a session and returns its id, or collects the outcome of an earlier StartAsync.\n\n:rtype: int"
%feature("docstring") PPPoEClient::StartAsync "Starts a session and returns at once; does nothing while an earlier start is not collected. Start collects the outcome."
%feature("docstring") PPPoEClient::Terminate "Ends the session."
%feature("docstring") PPPoEClient::StatusGet "The session's state, asked from the server: one of the ``PPPoEStatus_`` constants.\n\n:rtype: int"
%feature("docstring") PPPoEClient::ServerGet "The traffic server of the client's port.\n\n:rtype: ZephrodyneServer"

// PPPoEStatus.i
%feature("docstring") ConvertPPPoEStatusToString "The text of a PPPoE status.\n\n:param status: one of the ``PPPoEStatus_`` constants\n:type status: int\n:rtype: str"

}  // namespace API
