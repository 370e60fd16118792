#pragma once
// The base of every latency analyser: a tagged receive analyser that reads the time tag the
// sending side wrote into each frame, and reports the latency of the frames that match its
// filter.

#include <string>

#include "trigger/TaggedRx.h"

namespace API {

class Latency : public TaggedRx {
public:
    ~Latency() override;

protected:
    // Sends nothing.
    Latency(AbstractObject& parent, const std::string& name);
};

}  // namespace API
