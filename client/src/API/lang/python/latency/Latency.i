// The base of the latency analysers: a tagged receive analyser that reads the frames' time tag.

%{
#include "latency/Latency.h"
%}

namespace API {

class Latency : public TaggedRx {
};

}  // namespace API
