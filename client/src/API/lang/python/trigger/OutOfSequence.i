// Out-of-sequence analysers of a traffic port. The port makes and owns them
// (ZephrodynePort_RxOutOfSequenceBasicAdd); an analyser owns its result objects, which scripts get
// without ownership.

%{
#include "trigger/OutOfSequence.h"
#include "trigger/OutOfSequenceResultHistory.h"
#include "trigger/OutOfSequenceResultSnapshot.h"
%}

namespace API {

class OutOfSequenceResultHistory;
class OutOfSequenceResultSnapshot;

class OutOfSequence : public TaggedRx {
public:
    %zeph_port_filter("analyser", ZEPH_DOC_RESTARTS_COUNTING)
    %zeph_analyser_results("analyser", OutOfSequenceResultSnapshot, OutOfSequenceResultHistory, ZEPH_DOC_CLEARS_SERVER_THEN_RESULTS)
};

}  // namespace API
