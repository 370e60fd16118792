#include "trigger/OutOfSequence.h"

#include "port/ZephrodynePort.h"
#include "trigger/BasicAnalyserDefinitions.h"
#include "trigger/OutOfSequenceResultHistory.h"
#include "trigger/OutOfSequenceResultSnapshot.h"

namespace API {

template class BasicAnalyser<Detail::PortOutOfSequence>;

OutOfSequence::OutOfSequence(ZephrodynePort& port)
    : BasicAnalyser(port, "OutOfSequence", FrameTagType::SequenceNumber) {}

OutOfSequence::~OutOfSequence() = default;

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

OutOfSequence* ZephrodynePort::RxOutOfSequenceBasicAdd() { return ChildAdd<OutOfSequence>(); }

std::vector<OutOfSequence*> ZephrodynePort::RxOutOfSequenceBasicGet() const { return ChildGet<OutOfSequence>(); }

void ZephrodynePort::RxOutOfSequenceBasicRemove(OutOfSequence& analyser) { ChildRemove(analyser); }

}  // namespace API
