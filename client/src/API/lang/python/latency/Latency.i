// The base of the latency analysers: a tagged receive analyser that reads the frames' time tag.

%{
#include "latency/Latency.h"
%}

namespace API {

%feature("docstring") Latency "A latency analyser: reads the time tag of the received frames that match its filter."

class Latency : public TaggedRx {
};

}  // namespace API
