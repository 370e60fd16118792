// The docstrings of the trigger classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.


namespace API {

// OutOfSequence.i
%feature("docstring") OutOfSequence "An out-of-sequence analyser of a traffic port: checks the sequence tags of the received frames that match its filter."

// OutOfSequenceResultData.i
%feature("docstring") OutOfSequenceResultData "One sample of an out-of-sequence analyser's history: cumulative counters, or those of one sampling interval."

// OutOfSequenceResultHistory.i
%feature("docstring") OutOfSequenceResultHistory "The counters of an out-of-sequence analyser sampled by the server: cumulative and interval samples, oldest first."

// OutOfSequenceResultSnapshot.i
%feature("docstring") OutOfSequenceResultSnapshot "The counters of an out-of-sequence analyser as of its last refresh."

// TaggedRx.i
%feature("docstring") TaggedRx "A receive analyser that reads a tag (a sequence number or a time stamp) written into the frames it sees."
%feature("docstring") TaggedRx::FrameTagGet "The tag the analyser looks for; made on first use, then the same object, kept as long as the analyser.\n\n:rtype: FrameTagRx"
%feature("docstring") TaggedRx::FrameTagSet "Makes the analyser read the tag exactly as the given frame tag writes it: format, length and alignment, position.\n\n:param tag: a frame tag of the analyser's kind\n:type tag: FrameTagTx"
%feature("docstring") TaggedRx::FrameTagDefaultSet "Sets the server's default format, length and alignment, and position on the analyser."

// Trigger.i
%feature("docstring") Trigger "A receive-side object that counts the frames matching its filter."

// TriggerBasic.i
%feature("docstring") TriggerBasic "A basic trigger of a traffic port: counts the received frames that match its filter."

// TriggerBasicMobile.i
%feature("docstring") TriggerBasicMobile "A basic trigger of an endpoint agent: counts the UDP frames the agent receives from one source address and port on one destination port, while it listens."
%feature("docstring") TriggerBasicMobile::FilterGet ZEPH_DOC_FilterComposedSourceAddress

// TriggerBasicResultData.i
%feature("docstring") TriggerBasicResultData "One sample of a basic trigger's history: cumulative counters, or those of one sampling interval."
%feature("docstring") TriggerBasicResultData::TypeGet "The kind of sample: ``ResultDataType_Cumulative`` (0) or ``ResultDataType_Interval`` (1).\n\n:rtype: int"

// TriggerBasicResultHistory.i
%feature("docstring") TriggerBasicResultHistory "The counters of a basic trigger sampled by the server: cumulative and interval samples, oldest first."

// TriggerBasicResultSnapshot.i
%feature("docstring") TriggerBasicResultSnapshot "The counters of a basic trigger as of its last refresh."

// TriggerSizeDistribution.i
%feature("docstring") TriggerSizeDistribution "A frame size distribution trigger of a traffic port: counts the received frames that match its filter per frame size."
%feature("docstring") TriggerSizeDistribution::ResultClear "Clears the trigger's counters on the server, then its snapshot."
%feature("docstring") TriggerSizeDistribution::ResultGet "The trigger's counters; made and refreshed on first use, then the same object.\n\n:rtype: TriggerSizeDistributionResultSnapshot"

// TriggerSizeDistributionResultSnapshot.i
%feature("docstring") TriggerSizeDistributionResultSnapshot "The counters of a frame size distribution trigger as of its last refresh, with the number of frames per size."

}  // namespace API
