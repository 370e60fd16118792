/*
 * Builds the port's out-of-sequence analyser by fixing the shared template's name and tag type.
 */
#include "trigger/OutOfSequence.h"

#include "port/ZephrodynePort.h"
#include "trigger/BasicAnalyserDefinitions.h"
#include "trigger/OutOfSequenceResultHistory.h"
#include "trigger/OutOfSequenceResultSnapshot.h"

namespace API {

// Needs the complete result classes included above, since the template creates them.
template class BasicAnalyser<Detail::PortOutOfSequence>;

OutOfSequence::OutOfSequence(ZephrodynePort& port)
    : BasicAnalyser(port, "OutOfSequence", FrameTagType::SequenceNumber) {}

OutOfSequence::~OutOfSequence() = default;

}  // namespace API
