#pragma once
// Prints a node and everything below it as nested blocks:
//
//     Capability: {
//       Description: True when IPv4 traffic is supported
//       Name: IPv4
//       Capability.Value: {
//         Type: Boolean
//         Value: yes
//       }
//     }
//
// A getter that fails does not stop the description: its line shows "(unavailable)" for an
// unavailable counter, "(Error: <message>)" for an API or RPC error and "(Caught exception:
// <text>)" for any other standard exception; an empty text shows as "(empty)".

#include "core/AbstractMetaDataPrinter.h"

namespace API {

class MetaDataPlainTextPrinter : public AbstractMetaDataPrinter {
public:
    MetaDataPlainTextPrinter(const MetaData* object, unsigned long depth);
    void print(std::ostream& out) override;
};

}  // namespace API
