// A port's Ethernet layer: its MAC address and its frame encoding, and the texts of the
// encodings. The configuration belongs to its port; scripts get it from the port and never
// create or delete it.

%{
#include "port/EthernetConfiguration.h"
%}

namespace API {
// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class EthernetEncoding : int { SNAP = 0, DIX = 1 };

std::string ConvertEthernetEncodingToString(EthernetEncoding value);
EthernetEncoding ParseEthernetEncoding(std::string text);

class EthernetConfiguration : public Layer2Configuration {
public:
    void MacSet(const std::string& mac);
    std::string MacGet() const;
    void TypeSet(EthernetEncoding encoding);
    EthernetEncoding TypeGet() const;

    static bool IsValidMacAddress(const std::string& text);
};

}  // namespace API
