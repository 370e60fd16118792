// A port's Ethernet layer: its MAC address and its frame encoding, and the texts of the
// encodings. The configuration belongs to its port; scripts get it from the port and never
// create or delete it.

%{
#include "port/EthernetConfiguration.h"
%}

// Not for scripts: the layer-2 address under its generic name (scripts use MacSet and MacGet).
%ignore API::EthernetConfiguration::AddressSet;
%ignore API::EthernetConfiguration::AddressGet;
%zeph_header("port/EthernetConfiguration.h")
