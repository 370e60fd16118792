// Docstring texts that classes of several folders share, each written once and named by what it
// says (ZEPH_DOC_StartsServing); the folders' docs.i apply them. A constant that one class alone
// uses may keep that class's name (ZEPH_DOC_<Class>_<Member>); one that several classes use
// never names one of them.

%define ZEPH_DOC_DropsEverySample "Drops every sample; sends nothing."
%enddef
%define ZEPH_DOC_WhetherCapabilityNameSupported "Whether the capability of that name is supported; False for an unknown name.\n\n:param name: the capability's name\n:type name: str\n:rtype: bool"
%enddef
%define ZEPH_DOC_ServerClockNanosecondsSince "The server's clock in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_RefreshesEveryResultBelow "Refreshes every result below the server."
%enddef
%define ZEPH_DOC_HostIPv4Address "The host's IPv4 address, or the host text when it has none.\n\n:rtype: str"
%enddef
%define ZEPH_DOC_ServerTimeLastRefresh "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_StartsServing "Starts serving."
%enddef
%define ZEPH_DOC_StopsServing "Stops serving."
%enddef
%define ZEPH_DOC_SetsTCPPortServer "Sets the TCP port the server listens on; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int"
%enddef
%define ZEPH_DOC_FilterComposedSourceAddress "The filter composed from the source address and the two ports.\n\n:rtype: str"
%enddef

// The two text functions of an enumeration: CONVERT gives the text of a value (PARAM, one of the
// CONSTANTS), PARSE the value of a text, comparing as MATCH says; TEXTS lists the texts.
//
//     %zeph_enum_texts(ConvertLinkTypeToString, ParseLinkType, type, "LinkType_", "Ethernet or USB", ZEPH_DOC_ANY_CASE)
%define ZEPH_DOC_ANY_CASE "in any letter case"
%enddef
%define ZEPH_DOC_EXACT_CASE "in exactly that letter case"
%enddef
%define %zeph_enum_text(CONVERT, PARAM, CONSTANTS, TEXTS)
%feature("docstring") CONVERT "The text of a value (" TEXTS "); ``RuntimeError`` for any other value.\n\n:param " #PARAM ": one of the ``" CONSTANTS "`` constants\n:type " #PARAM ": int\n:rtype: str"
%enddef
%define %zeph_enum_texts(CONVERT, PARSE, PARAM, CONSTANTS, TEXTS, MATCH)
%zeph_enum_text(CONVERT, PARAM, CONSTANTS, TEXTS)
%feature("docstring") PARSE "The value of a text (" TEXTS "), " MATCH "; ``ConfigError`` for a text that names none.\n\n:param text: the text\n:type text: str\n:rtype: int (one of the ``" CONSTANTS "`` constants)"
%enddef
