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

%feature("docstring") OutOfSequence "An out-of-sequence analyser of a traffic port: checks the sequence tags of the received frames that match its filter."
%feature("docstring") OutOfSequence::FilterSet "Sets the filter and restarts counting: the analyser's counters are cleared on the server and here.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") OutOfSequence::FilterGet "The filter last accepted by the server (empty for a new analyser).\n\n:rtype: str"
%feature("docstring") OutOfSequence::ResultClear "Clears the analyser's counters on the server, then its result objects."
%feature("docstring") OutOfSequence::ResultGet "The analyser's counters; made and refreshed on first use, then the same object.\n\n:rtype: OutOfSequenceResultSnapshot"
%feature("docstring") OutOfSequence::ResultHistoryGet "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: OutOfSequenceResultHistory"

class OutOfSequence : public TaggedRx {
public:
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
    void ResultClear();
    OutOfSequenceResultSnapshot* ResultGet();
    OutOfSequenceResultHistory* ResultHistoryGet();
};

}  // namespace API
