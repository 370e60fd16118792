// The getters that the multi-session snapshot and a history sample share (HTTPMultiResultCounters),
// declared and documented once for both classes: %zeph_multi_counters inside the class body.
// A gated time reads the caller's default while its byte or segment count is 0.

%define %zeph_multi_counters
%feature("docstring") FinishedGet "Whether the run is finished (counter ``Finished`` not 0)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: bool"
%feature("docstring") RxByteCountGet "HTTP bytes received (counter ``RxBytes``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TxByteCountGet "HTTP bytes sent (counter ``TxBytes``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxSpeedGet "HTTP bytes received over the receive duration (counters ``RxBytes`` over ``RxDuration``); ``DomainError`` naming the first that the reading lacks.\n\n:rtype: DataRate"
%feature("docstring") TxSpeedGet "HTTP bytes sent over the transmit duration (counters ``TxBytes`` over ``TxDuration``); ``DomainError`` naming the first that the reading lacks.\n\n:rtype: DataRate"
%feature("docstring") TxTimestampFirstGet "The time of the first HTTP byte sent, in nanoseconds since the epoch (counter ``TxTimeFirst``), or the default while ``TxBytes`` is 0; ``DomainError`` when the reading lacks one of them.\n\n:param defaultValue: returned while nothing was counted\n:type defaultValue: int\n:rtype: int"
%feature("docstring") TxTimestampLastGet "The time of the last HTTP byte sent, in nanoseconds since the epoch (counter ``TxTimeLast``), or the default while ``TxBytes`` is 0; ``DomainError`` when the reading lacks one of them.\n\n:param defaultValue: returned while nothing was counted\n:type defaultValue: int\n:rtype: int"
%feature("docstring") RxTimestampFirstGet "The time of the first HTTP byte received, in nanoseconds since the epoch (counter ``RxTimeFirst``), or the default while ``RxBytes`` is 0; ``DomainError`` when the reading lacks one of them.\n\n:param defaultValue: returned while nothing was counted\n:type defaultValue: int\n:rtype: int"
%feature("docstring") RxTimestampLastGet "The time of the last HTTP byte received, in nanoseconds since the epoch (counter ``RxTimeLast``), or the default while ``RxBytes`` is 0; ``DomainError`` when the reading lacks one of them.\n\n:param defaultValue: returned while nothing was counted\n:type defaultValue: int\n:rtype: int"
%feature("docstring") TcpRxByteCountGet "TCP bytes received (counter ``RxBytesTCP``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TcpTxByteCountGet "TCP bytes sent (counter ``TxBytesTCP``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TcpRxSpeedGet "HTTP bytes received over the TCP receive duration (counters ``RxBytes`` over ``RxDurationTCP``); ``DomainError`` naming the first that the reading lacks.\n\n:rtype: DataRate"
%feature("docstring") TcpTxSpeedGet "HTTP bytes sent over the TCP transmit duration (counters ``TxBytes`` over ``TxDurationTCP``); ``DomainError`` naming the first that the reading lacks.\n\n:rtype: DataRate"
%feature("docstring") TcpRxSegmentCountGet "TCP segments received (counter ``RxSegmentsTCP``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TcpTxSegmentCountGet "TCP segments sent (counter ``TxSegmentsTCP``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TcpTxTimestampFirstGet "The time of the first TCP segment sent, in nanoseconds since the epoch (counter ``TxTimeFirstTCP``), or the default while ``TxSegmentsTCP`` is 0; ``DomainError`` when the reading lacks one of them.\n\n:param defaultValue: returned while nothing was counted\n:type defaultValue: int\n:rtype: int"
%feature("docstring") TcpTxTimestampLastGet "The time of the last TCP segment sent, in nanoseconds since the epoch (counter ``TxTimeLastTCP``), or the default while ``TxSegmentsTCP`` is 0; ``DomainError`` when the reading lacks one of them.\n\n:param defaultValue: returned while nothing was counted\n:type defaultValue: int\n:rtype: int"
%feature("docstring") TcpRxTimestampFirstGet "The time of the first TCP segment received, in nanoseconds since the epoch (counter ``RxTimeFirstTCP``), or the default while ``RxSegmentsTCP`` is 0; ``DomainError`` when the reading lacks one of them.\n\n:param defaultValue: returned while nothing was counted\n:type defaultValue: int\n:rtype: int"
%feature("docstring") TcpRxTimestampLastGet "The time of the last TCP segment received, in nanoseconds since the epoch (counter ``RxTimeLastTCP``), or the default while ``RxSegmentsTCP`` is 0; ``DomainError`` when the reading lacks one of them.\n\n:param defaultValue: returned while nothing was counted\n:type defaultValue: int\n:rtype: int"
%feature("docstring") RoundTripTimeAverageGet "The average round-trip time, in nanoseconds (counter ``AverageRoundTripTime``), or the default while it is 0" ZEPH_DOC_ABSENT_RAISES ".\n\n:param defaultValue: returned for 0\n:type defaultValue: int\n:rtype: int"
%feature("docstring") RoundTripTimeMinimumGet "The smallest round-trip time, in nanoseconds (counter ``MinimumRoundTripTime``), or the default while it is 0" ZEPH_DOC_ABSENT_RAISES ".\n\n:param defaultValue: returned for 0\n:type defaultValue: int\n:rtype: int"
%feature("docstring") RoundTripTimeMaximumGet "The largest round-trip time, in nanoseconds (counter ``MaximumRoundTripTime``), or the default while it is 0" ZEPH_DOC_ABSENT_RAISES ".\n\n:param defaultValue: returned for 0\n:type defaultValue: int\n:rtype: int"
%feature("docstring") RetransmissionsGet "TCP retransmissions (counter ``Retransmissions``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") IntervalDurationGet "The time that the reading covers, in nanoseconds (counter ``SnapshotInterval``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TimestampGet "The server's time of the reading, in nanoseconds since the epoch (counter ``Timestamp``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ConnectionsAttemptedGet "Connection attempts started (counter ``ConnectionAttemptsStarted``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ConnectionsEstablishedGet "Connection attempts that succeeded (counter ``ConnectionAttemptsSucceeded``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ConnectionsAbortedGet "Connection attempts aborted (counter ``ConnectionAttemptsAborted``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ConnectionsRefusedGet "Connection attempts refused (counter ``ConnectionAttemptsRefused``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") SessionsFinishedGet "Sessions finished (counter ``SessionsFinished``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") SessionsAbortedGet "Sessions aborted (counter ``SessionsAborted``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") SessionsResetByPeerGet "Sessions reset by the peer (counter ``SessionsResetByPeer``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") DebugCountersNamesGet "The names of the counters of the last reading, in its order.\n\n:rtype: StringList"
%feature("docstring") DebugCountersGetByName "The counter of that exact name in the last reading; ``DomainError`` for none.\n\n:param name: the counter's name\n:type name: str\n:rtype: int"
    bool FinishedGet() const;
    int64_t RxByteCountGet() const;
    int64_t TxByteCountGet() const;
    DataRate RxSpeedGet() const;
    DataRate TxSpeedGet() const;
    int64_t TxTimestampFirstGet(int64_t defaultValue) const;
    int64_t TxTimestampLastGet(int64_t defaultValue) const;
    int64_t RxTimestampFirstGet(int64_t defaultValue) const;
    int64_t RxTimestampLastGet(int64_t defaultValue) const;
    int64_t TcpRxByteCountGet() const;
    int64_t TcpTxByteCountGet() const;
    DataRate TcpRxSpeedGet() const;
    DataRate TcpTxSpeedGet() const;
    int64_t TcpRxSegmentCountGet() const;
    int64_t TcpTxSegmentCountGet() const;
    int64_t TcpTxTimestampFirstGet(int64_t defaultValue) const;
    int64_t TcpTxTimestampLastGet(int64_t defaultValue) const;
    int64_t TcpRxTimestampFirstGet(int64_t defaultValue) const;
    int64_t TcpRxTimestampLastGet(int64_t defaultValue) const;
    int64_t RoundTripTimeAverageGet(int64_t defaultValue) const;
    int64_t RoundTripTimeMinimumGet(int64_t defaultValue) const;
    int64_t RoundTripTimeMaximumGet(int64_t defaultValue) const;
    int64_t RetransmissionsGet() const;
    int64_t IntervalDurationGet() const;
    int64_t TimestampGet() const;
    int64_t ConnectionsAttemptedGet() const;
    int64_t ConnectionsEstablishedGet() const;
    int64_t ConnectionsAbortedGet() const;
    int64_t ConnectionsRefusedGet() const;
    int64_t SessionsFinishedGet() const;
    int64_t SessionsAbortedGet() const;
    int64_t SessionsResetByPeerGet() const;
    std::vector<std::string> DebugCountersNamesGet() const;
    int64_t DebugCountersGetByName(const std::string& name) const;
%enddef
