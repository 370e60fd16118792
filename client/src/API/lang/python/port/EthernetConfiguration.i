// A port's Ethernet layer: its MAC address and its frame encoding, and the texts of the
// encodings. The configuration belongs to its port; scripts get it from the port and never
// create or delete it.

%{
#include "port/EthernetConfiguration.h"
%}

namespace API {
// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class EthernetEncoding : int { SNAP = 0, DIX = 1 };

%feature("docstring") ConvertEthernetEncodingToString "The text of an Ethernet encoding: \"SNAP\" or \"DIX\"; a runtime error for any other value.\n\n:param value: an ``EthernetEncoding_`` constant\n:type value: int\n:rtype: str"
%feature("docstring") ParseEthernetEncoding "The Ethernet encoding named by a text, in any case (\"DIX\" or \"SNAP\"); ``ConfigError`` for any other text.\n\n:param text: the encoding's name\n:type text: str\n:rtype: int (an ``EthernetEncoding_`` constant)"
std::string ConvertEthernetEncodingToString(EthernetEncoding value);
EthernetEncoding ParseEthernetEncoding(std::string text);

%feature("docstring") EthernetConfiguration "The Ethernet layer of a traffic port."
%feature("docstring") EthernetConfiguration::MacSet "Sets the port's MAC address on the server.\n\n:param mac: the MAC address, as six hexadecimal pairs\n:type mac: str"
%feature("docstring") EthernetConfiguration::MacGet "The MAC address last set through this object; empty before the first set.\n\n:rtype: str"
%feature("docstring") EthernetConfiguration::TypeSet "Sets the frame encoding; kept on the client, nothing is sent.\n\n:param encoding: an ``EthernetEncoding_`` constant\n:type encoding: int"
%feature("docstring") EthernetConfiguration::TypeGet "The frame encoding; DIX until one is set.\n\n:rtype: int (an ``EthernetEncoding_`` constant)"
%feature("docstring") EthernetConfiguration::IsValidMacAddress "Whether a text is a usable MAC address; asks no server.\n\n:param text: the text to test\n:type text: str\n:rtype: bool"

class EthernetConfiguration : public Layer2Configuration {
public:
    void MacSet(const std::string& mac);
    std::string MacGet() const;
    void TypeSet(EthernetEncoding encoding);
    EthernetEncoding TypeGet() const;

    static bool IsValidMacAddress(const std::string& text);
};

}  // namespace API
