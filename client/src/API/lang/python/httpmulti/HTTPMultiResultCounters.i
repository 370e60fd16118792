// The getters that the multi-session snapshot and a history sample share, declared once for both
// classes: %zeph_multi_counters(HTTPMultiResultSnapshot) inside the class body.

%define %zeph_multi_counters(CLASS)
%feature("docstring") CLASS::FinishedGet "Whether the run is finished.\n\n:rtype: bool"
%feature("docstring") CLASS::RxSpeedGet "HTTP bytes received over the receive duration.\n\n:rtype: DataRate"
%feature("docstring") CLASS::TxSpeedGet "HTTP bytes sent over the transmit duration.\n\n:rtype: DataRate"
%feature("docstring") CLASS::TcpRxSpeedGet "HTTP bytes received over the TCP receive duration.\n\n:rtype: DataRate"
%feature("docstring") CLASS::TcpTxSpeedGet "HTTP bytes sent over the TCP transmit duration.\n\n:rtype: DataRate"
%feature("docstring") CLASS::RxTimestampFirstGet "Time of the first HTTP byte received (ns since the epoch), or the default while none was received.\n\n:param defaultValue: returned while nothing was received\n:type defaultValue: int\n:rtype: int"
%feature("docstring") CLASS::RoundTripTimeAverageGet "The average round-trip time in nanoseconds, or the default while it is 0.\n\n:param defaultValue: returned for 0\n:type defaultValue: int\n:rtype: int"
%feature("docstring") CLASS::DebugCountersNamesGet "The names of the counters of the last reading, in its order.\n\n:rtype: StringList"
%feature("docstring") CLASS::DebugCountersGetByName "The counter of that exact name in the last reading; ``DomainError`` for none.\n\n:param name: the counter's name\n:type name: str\n:rtype: int"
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
