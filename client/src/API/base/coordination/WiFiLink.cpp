/*
 * Presents the values of one link reading as attributes and getters. Both constructors end in the
 * one that copies a finished reading to the heap, and nothing here changes that copy afterwards.
 * The copy lives until the destructor, so the getters do not depend on whether Finalize has run.
 */
#include "coordination/WiFiLink.h"

#include "coordination/InterfaceRecord.h"

namespace API {

WiFiLink::WiFiLink(AbstractObject& parent, const Detail::WiFiLinkReading& reading)
    : AbstractObject(parent, "NetworkInterface.WiFiLink"), values_(std::make_unique<Detail::WiFiLinkReading>(reading)) {}

// The record is converted before the other constructor starts, and so before the base enters the
// object in the parent's child list. A record that fails to convert leaves the parent as it was.
WiFiLink::WiFiLink(AbstractObject& parent, const Quorvane::Communication::MobileDevice::WifiLink& record)
    : WiFiLink(parent, Detail::ReadWiFiLink(record)) {}

// Defined here because deleting the reading needs its complete type, which the header only
// declares.
WiFiLink::~WiFiLink() = default;

void WiFiLink::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("LinkId", &WiFiLink::LinkIdGet);
    RegisterAttribute("AP Mac", &WiFiLink::ApMacGet);
    RegisterAttribute("STA Mac", &WiFiLink::StaMacGet);
    RegisterAttribute("RSSI", &WiFiLink::RssiGet);
    RegisterAttribute("Channel", &WiFiLink::ChannelGet);
    RegisterAttribute("Frequency", &WiFiLink::FrequencyGet);
    RegisterAttribute("Frequency Band", &WiFiLink::FrequencyBandGet);
    RegisterAttribute("Rx Link Speed", &WiFiLink::RxLinkSpeedGet);
    RegisterAttribute("Tx Link Speed", &WiFiLink::TxLinkSpeedGet);
    RegisterAttribute("State", &WiFiLink::StateGet);
}

// The base declares Finalize pure virtual although it has a body, so the class needs this override
// to be instantiable.
void WiFiLink::Finalize() { AbstractObject::Finalize(); }

long long WiFiLink::LinkIdGet() const { return values_->linkId; }
std::string WiFiLink::ApMacGet() const { return values_->apMac; }
std::string WiFiLink::StaMacGet() const { return values_->staMac; }
long long WiFiLink::RssiGet() const { return values_->rssi; }
long long WiFiLink::ChannelGet() const { return values_->channel; }
long long WiFiLink::FrequencyGet() const { return values_->frequency; }
WiFiBand WiFiLink::FrequencyBandGet() const { return values_->band; }
long long WiFiLink::RxLinkSpeedGet() const { return values_->rxSpeed; }
long long WiFiLink::TxLinkSpeedGet() const { return values_->txSpeed; }
WiFiLinkState WiFiLink::StateGet() const { return values_->state; }

}  // namespace API
