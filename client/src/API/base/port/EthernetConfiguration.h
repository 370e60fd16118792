#pragma once
// The Ethernet identity of a traffic port: its layer-2 configuration, made by
// ZephrodynePort::Layer2EthIISet. It sets the port's MAC address on the server and remembers the
// last text the server accepted; the Ethernet encoding (SNAP or DIX) stays on the client.
//
// It has no server object of its own: the MAC address is a setting of the server-side port, so
// nothing is sent when the configuration goes away.

#include <memory>
#include <string>

#include "core/CachedSetting.h"
#include "port/Layer2Configuration.h"
#include "core/Proxy.h"

namespace API {

enum class EthernetEncoding : int { SNAP = 0, DIX = 1 };

// "SNAP", "DIX"; InvalidEnumException<EthernetEncoding> for any other value.
std::string ConvertEthernetEncodingToString(EthernetEncoding value);
// "dix" or "snap" in any letter case, the whole text; PrivateExceptions::ParseEnumException
// "EthernetEncoding: <text>" otherwise.
EthernetEncoding ParseEthernetEncoding(std::string text);

class EthernetConfiguration : public Layer2Configuration, public proxy::Proxiable<EthernetConfiguration> {
public:
    // Sends nothing; the MAC text starts empty and the encoding at DIX.
    explicit EthernetConfiguration(ZephrodynePort* port);
    ~EthernetConfiguration() override;

    // Registers "MAC" (the last accepted MAC text).
    void RegisterAttributes() override;
    // Sends nothing.
    void Finalize() override;

    // Sends the text to the server exactly as written (no local check, no rewriting); on success
    // it becomes the MAC text, on any error the MAC text stays as it was and the error passes on.
    void MacSet(const std::string& mac);
    void AddressSet(const std::string& mac) override;
    // The MAC text; sends nothing.
    std::string MacGet() const;
    std::string AddressGet() const override;

    // Stored and returned unchecked; sends nothing.
    void TypeSet(EthernetEncoding encoding);
    EthernetEncoding TypeGet() const;

    // Six groups of one or two hexadecimal digits, or three groups of four, separated by ':',
    // '.' or '-' (mixed separators allowed), or twelve digits without separators.
    static bool IsValidMacAddress(const std::string& text);

private:
    CachedSetting<std::string, GetterRule::Cache> mac_{std::string()};
    EthernetEncoding encoding_ = EthernetEncoding::DIX;
};

}  // namespace API
