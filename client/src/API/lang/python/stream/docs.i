// The docstrings of the stream classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.


namespace API {

// AbstractModifier.i
%feature("docstring") AbstractModifier "A modifier of a transmit stream: of its frames' sizes or of its timing."
%feature("docstring") StreamGrowingSizeModifier "Grows every frame of the stream from the minimum by a step up to the maximum, each size sent a number of times. Frames added later get the values from ReCommitValues or the next change."
%feature("docstring") StreamGrowingSizeModifier::ReCommitValues "Writes the values into one frame, for example one added after the modifier.\n\n:param frame: the frame\n:type frame: Frame"
%feature("docstring") StreamRandomSizeModifier "Draws the size of every frame of the stream between the minimum and the maximum. Frames added later get the values with the next change."
%feature("docstring") MultipleBurstModifier "Sends the stream in bursts: a number of frames, then a gap from the end of one burst to the start of the next."
%feature("docstring") MultipleBurstModifier::InterBurstGapGet "The gap between bursts in nanoseconds (one second for a new modifier).\n\n:rtype: int"
%feature("docstring") MultipleBurstModifier::InterBurstGapSet "Sets the gap between bursts; the burst size is sent with it.\n\n:param gap: nanoseconds\n:type gap: int"
%feature("docstring") MultipleBurstModifier::BurstSizeGet "The frames in one burst (100 for a new modifier).\n\n:rtype: int"
%feature("docstring") MultipleBurstModifier::BurstSizeSet "Sets the frames in one burst; the gap is sent with it.\n\n:param size: frames\n:type size: int"
%feature("docstring") NormalDistributionTimingModifier "Varies the timing of the stream's frames along a normal distribution."
%feature("docstring") NormalDistributionTimingModifier::VarianceGet "The variance (10000000 for a new modifier).\n\n:rtype: int"
%feature("docstring") NormalDistributionTimingModifier::VarianceSet "Sets the variance.\n\n:param variance: the variance\n:type variance: int"

// Stream.i
%feature("docstring") Stream "A transmit stream of a traffic port: its frames, sent a number of times with a gap between them."
%feature("docstring") Stream::Start "Starts the stream; the server also resets its counters and those of its frames."
%feature("docstring") Stream::Stop "Stops the stream."
%feature("docstring") Stream::StatusGet "Whether the stream transmits and why it failed; made and refreshed on first use, then the same object.\n\n:rtype: StreamRuntimeStatus"
%feature("docstring") Stream::RandomSizeModifierAdd "Gives every frame of the stream a random size modifier (60 to 1514 bytes), replacing the stream's size modifier.\n\n:rtype: StreamRandomSizeModifier"
%feature("docstring") Stream::GrowingSizeModifierAdd "Gives every frame of the stream a growing size modifier (60 to 1514 bytes, step 1, iteration 1), replacing the stream's size modifier.\n\n:rtype: StreamGrowingSizeModifier"
%feature("docstring") Stream::MultipleBurstModifierAdd "Sends the stream in bursts (100 frames, one second apart), replacing the stream's timing modifier.\n\n:rtype: MultipleBurstModifier"
%feature("docstring") Stream::NormalDistributionTimingModifierAdd "Varies the stream's timing along a normal distribution (variance 10000000), replacing the stream's timing modifier.\n\n:rtype: NormalDistributionTimingModifier"
%feature("docstring") Stream::ModifierFrameGet "The stream's size modifier, or None.\n\n:rtype: AbstractModifier"
%feature("docstring") Stream::ModifierFrameDestroy "Drops the stream's size modifier; local only: the frames keep their size modifiers and the server its settings."
%feature("docstring") Stream::ModifierTimingGet "The stream's timing modifier; RuntimeError when it has none.\n\n:rtype: AbstractModifier"
%feature("docstring") Stream::ModifierTimingDestroy "Drops the stream's timing modifier; local only: the server keeps the last timing setting."

// StreamMobile.i
%feature("docstring") StreamMobile "A transmit stream of an endpoint agent: UDP frames that the agent sends during its scenario."
%feature("docstring") StreamMobile::SourcePortSet "Sets the UDP source port; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") StreamMobile::SourcePortGet "The UDP source port; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") StreamMobile::DestinationAddressSet "Sets the destination IP address (IPv4 or IPv6), unchecked.\n\n:param address: the address\n:type address: str"
%feature("docstring") StreamMobile::DestinationAddressGet "The destination IP address; asked from the server until it is known.\n\n:rtype: str"
%feature("docstring") StreamMobile::DestinationPortSet "Sets the UDP destination port; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") StreamMobile::DestinationPortGet "The UDP destination port; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") StreamMobile::TypeOfServiceGet "The IP type-of-service field, as last accepted by the server (0 for a new stream).\n\n:rtype: int"
%feature("docstring") StreamMobile::TypeOfServiceSet "Sets the IP type-of-service field.\n\n:param value: the field\n:type value: int"

// StreamResultData.i
%feature("docstring") StreamResultData "One sample of a transmit stream's history: cumulative counters, or those of one sampling interval."

// StreamResultHistory.i
%feature("docstring") StreamResultHistory "The counters of a transmit stream sampled by the server: cumulative and interval samples, oldest first."

// StreamResultSnapshot.i
%feature("docstring") StreamResultSnapshot "The counters of a transmit stream as of its last refresh."

// StreamRuntimeStatus.i
%feature("docstring") StreamRuntimeStatus "Whether a transmit stream transmits, whether it ran into an error and where the error came from, as of the last refresh."
%feature("docstring") StreamRuntimeStatus::StatusGet "Whether the stream transmits: a ``StreamRuntimeStatus.transmit_status_`` constant.\n\n:rtype: int"
%feature("docstring") StreamRuntimeStatus::ErrorStatusGet "The stream's error: a ``StreamRuntimeStatus.transmit_error_status_`` constant.\n\n:rtype: int"
%feature("docstring") StreamRuntimeStatus::ErrorSourceGet "Where the stream's error came from: a ``StreamRuntimeStatus.transmit_error_source_`` constant.\n\n:rtype: int"
%feature("docstring") StreamRuntimeStatus::RefreshTimestampGet ZEPH_DOC_ServerTimeLastRefresh
%feature("docstring") ConvertRuntimeTransmitStatus "The text of a transmit status.\n\n:param status: a ``StreamRuntimeStatus.transmit_status_`` constant\n:type status: int\n:rtype: str"
%feature("docstring") ConvertRuntimeTransmitErrorStatus "The text of a transmit error status.\n\n:param status: a ``StreamRuntimeStatus.transmit_error_status_`` constant\n:type status: int\n:rtype: str"
%feature("docstring") ConvertRuntimeTransmitErrorSource "The text of a transmit error source.\n\n:param source: a ``StreamRuntimeStatus.transmit_error_source_`` constant\n:type source: int\n:rtype: str"

}  // namespace API
