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
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
    void ResultClear();
    OutOfSequenceResultSnapshot* ResultGet();
    OutOfSequenceResultHistory* ResultHistoryGet();
};

}  // namespace API
