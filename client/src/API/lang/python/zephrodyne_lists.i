// The list, map and pair types of the module (the machinery is in zephrodyne_containers.i).
// They come after the API's declarations, whose list parameters therefore take only these
// types and whose list results come back as them. Scripts create and destroy them.

%clearnodefaultctor;
%clearnodefaultdtor;

// The value lists.
%zeph_list(IntegerList, int)
%zeph_list(Int64List, long long)
// A byte element is tested as an int in the overload choice, whatever its value: a value out of
// range chooses the element's overload, whose conversion refuses it with OverflowError.
%typemap(typecheck, noblock=1, precedence=SWIG_TYPECHECK_UINT8) std::vector< unsigned char >::value_type const & {
    $1 = PyLong_Check($input) ? 1 : 0;
}
%zeph_list(Buffer, unsigned char)

%zeph_list_begin(std::string)
%zeph_list_option(std::string, append)
%zeph_list_option(std::string, clear)
%zeph_list_option(std::string, size)
%zeph_list_end(StringList, std::string)

// The lists of API objects.
%zeph_list_begin(API::AbstractObject *)
%zeph_list_option(API::AbstractObject *, append)
%zeph_list_option(API::AbstractObject *, size)
%zeph_list_end(AbstractObjectList, API::AbstractObject *)

%zeph_list_begin(API::AbstractRefreshableResult *)
%zeph_list_option(API::AbstractRefreshableResult *, append)
%zeph_list_option(API::AbstractRefreshableResult *, size)
%zeph_list_end(AbstractRefreshableResultList, API::AbstractRefreshableResult *)

%zeph_list(CapabilityList, API::Capability *)
%zeph_list(Layer25VlanList, API::VLANTag *)
%zeph_list(Layer25PPPoEList, API::PPPoEClient *)
%zeph_list_all(PAPProtocolList, API::PAPProtocol *)
%zeph_list(CHAPProtocolList, API::CHAPProtocol *)
%zeph_list(IPCPProtocolList, API::IPv4CPProtocol *)
%zeph_list(IPv6CPProtocolList, API::IPv6CPProtocol *)
%zeph_list(ZephrodynePortResultDataList, API::ZephrodynePortResultData *)
%zeph_list(CaptureRawPacketList, API::CaptureRawPacket *)
%zeph_list(CapturedFrameList, API::CapturedFrame *)
%zeph_list(InterfaceMonitorResultDataList, API::InterfaceMonitorResultData *)
%zeph_list(HTTPServerList, API::HTTPServer *)
%zeph_list(HTTPClientList, API::HTTPClient *)
%zeph_list(HTTPResultDataList, API::HTTPResultData *)
%zeph_list_begin(API::TCPResultData *)
%zeph_list_option(API::TCPResultData *, empty)
%zeph_list_option(API::TCPResultData *, size)
%zeph_list_end(TCPResultDataList, API::TCPResultData *)
%zeph_list(HTTPMultiClientList, API::HTTPMultiClient *)
%zeph_list(HTTPMultiServerList, API::HTTPMultiServer *)
%zeph_list(HTTPMultiDataList, API::HTTPMultiResultData *)
%zeph_list_begin(API::TCPTunnel *)
%zeph_list_option(API::TCPTunnel *, empty)
%zeph_list_option(API::TCPTunnel *, size)
%zeph_list_end(TCPTunnelList, API::TCPTunnel *)
%zeph_list_begin(API::TelnetClient *)
%zeph_list_option(API::TelnetClient *, empty)
%zeph_list_option(API::TelnetClient *, size)
%zeph_list_end(TelnetClientList, API::TelnetClient *)

%zeph_list_begin(API::ZephrodynePort *)
%zeph_list_option(API::ZephrodynePort *, append)
%zeph_list_option(API::ZephrodynePort *, clear)
%zeph_list_option(API::ZephrodynePort *, empty)
%zeph_list_option(API::ZephrodynePort *, erase)
%zeph_list_option(API::ZephrodynePort *, push_back)
%zeph_list_option(API::ZephrodynePort *, size)
%zeph_list_end(ZephrodynePortList, API::ZephrodynePort *)

%zeph_list_begin(API::ZephrodyneServer *)
%zeph_list_option(API::ZephrodyneServer *, append)
%zeph_list_end(ZephrodyneServerList, API::ZephrodyneServer *)

%zeph_list_begin(API::Convallo *)
%zeph_list_option(API::Convallo *, append)
%zeph_list_option(API::Convallo *, size)
%zeph_list_end(ConvalloList, API::Convallo *)

%zeph_list(ScheduleList, API::Schedule *)

%zeph_list_begin(API::Stream *)
%zeph_list_option(API::Stream *, empty)
%zeph_list_option(API::Stream *, size)
%zeph_list_end(StreamList, API::Stream *)

%zeph_list(StreamResultList, API::StreamResultData *)

%zeph_list(FrameList, API::Frame *)
%zeph_list(FrameResultDataList, API::FrameResultData *)
%zeph_list_begin(API::TriggerBasic *)
%zeph_list_option(API::TriggerBasic *, empty)
%zeph_list_option(API::TriggerBasic *, size)
%zeph_list_end(TriggerBasicList, API::TriggerBasic *)
%zeph_list_begin(API::TriggerBasicResultData *)
%zeph_list_option(API::TriggerBasicResultData *, empty)
%zeph_list_option(API::TriggerBasicResultData *, size)
%zeph_list_end(TriggerBasicResultDataList, API::TriggerBasicResultData *)
%zeph_list(OutOfSequenceList, API::OutOfSequence *)
%zeph_list_begin(API::TriggerSizeDistribution *)
%zeph_list_option(API::TriggerSizeDistribution *, empty)
%zeph_list_end(TriggerSizeDistributionList, API::TriggerSizeDistribution *)
%zeph_list(OutOfSequenceResultDataList, API::OutOfSequenceResultData *)
%zeph_list(LatencyBasicList, API::LatencyBasic *)
%zeph_list(LatencyBasicResultDataList, API::LatencyBasicResultData *)
%zeph_list(LatencyDistributionList, API::LatencyDistribution *)
%zeph_list(LatencyDistributionResultDataList, API::LatencyDistributionResultData *)
%zeph_list(FrameModifierFieldIncrementalList, API::FrameFieldModifierIncremental *)
%zeph_list(FrameModifierFieldRandomList, API::FrameFieldModifierRandom *)

%zeph_list_begin(API::ScheduleGroup *)
%zeph_list_option(API::ScheduleGroup *, append)
%zeph_list_end(ScheduleGroupList, API::ScheduleGroup *)

%zeph_list(PhysicalInterfaceList, API::PhysicalInterface *)
%zeph_list(ZephrodyneInterfaceList, API::ZephrodyneInterface *)

// The lists of the endpoint agents' classes.
%zeph_list_begin(API::Ambrovant *)
%zeph_list_option(API::Ambrovant *, append)
%zeph_list_option(API::Ambrovant *, clear)
%zeph_list_option(API::Ambrovant *, empty)
%zeph_list_option(API::Ambrovant *, erase)
%zeph_list_option(API::Ambrovant *, push_back)
%zeph_list_option(API::Ambrovant *, size)
%zeph_list_end(AmbrovantList, API::Ambrovant *)

%zeph_list_begin(API::UserMobile *)
%zeph_list_option(API::UserMobile *, empty)
%zeph_list_option(API::UserMobile *, size)
%zeph_list_end(UserMobileList, API::UserMobile *)

%zeph_list(NetworkInfoMonitorList, API::NetworkInfoMonitor *)
%zeph_list(NetworkInterfaceList, API::NetworkInterface *)
%zeph_list(WiFiLinkList, API::WiFiLink *)
%zeph_list(NetworkInfoMonitorResultList, API::NetworkInfoMonitorResultData *)
%zeph_list_begin(API::StreamMobile *)
%zeph_list_option(API::StreamMobile *, size)
%zeph_list_end(StreamMobileList, API::StreamMobile *)
%zeph_list(FrameMobileList, API::FrameMobile *)
%zeph_list(HTTPClientMobileList, API::HTTPClientMobile *)
%zeph_list_begin(API::TriggerBasicMobile *)
%zeph_list_option(API::TriggerBasicMobile *, empty)
%zeph_list_option(API::TriggerBasicMobile *, size)
%zeph_list_end(TriggerBasicMobileList, API::TriggerBasicMobile *)
%zeph_list_all(LatencyBasicMobileList, API::LatencyBasicMobile *)
%zeph_list(LatencyDistributionMobileList, API::LatencyDistributionMobile *)

%zeph_list_begin(API::User *)
%zeph_list_option(API::User *, empty)
%zeph_list_option(API::User *, size)
%zeph_list_end(UserList, API::User *)

%zeph_list(ICMPEchoSessionList, API::ICMPEchoSession *)
%zeph_list(ICMPv6EchoSessionList, API::ICMPv6EchoSession *)

// The map and the pair.
%ignore std::map< int64_t, std::string >::begin;
%ignore std::map< int64_t, std::string >::end;
%ignore std::map< int64_t, std::string >::rbegin;
%ignore std::map< int64_t, std::string >::rend;
%ignore std::map< int64_t, std::string >::clear;
%ignore std::map< int64_t, std::string >::count;
%ignore std::map< int64_t, std::string >::empty;
%ignore std::map< int64_t, std::string >::erase;
%ignore std::map< int64_t, std::string >::get_allocator;
%ignore std::map< int64_t, std::string >::size;
%ignore std::map< int64_t, std::string >::iterator(PyObject **PYTHON_SELF);
%ignore std::map< int64_t, std::string >::key_iterator(PyObject **PYTHON_SELF);
%ignore std::map< int64_t, std::string >::value_iterator(PyObject **PYTHON_SELF);
%ignore std::map< int64_t, std::string >::find(key_type const &);
%ignore std::map< int64_t, std::string >::lower_bound(key_type const &);
%ignore std::map< int64_t, std::string >::upper_bound(key_type const &);
%rename(iterator) std::map< int64_t, std::string >::zeph_iterator;
%rename(key_iterator) std::map< int64_t, std::string >::zeph_key_iterator;
%rename(value_iterator) std::map< int64_t, std::string >::zeph_value_iterator;
%rename(find) std::map< int64_t, std::string >::zeph_find;
%rename(lower_bound) std::map< int64_t, std::string >::zeph_lower_bound;
%rename(upper_bound) std::map< int64_t, std::string >::zeph_upper_bound;
// keys(), values() and items() copy the entries before they make anything: the list and its items
// are allocations, which can run the garbage collector, whose callbacks and finalizers may change
// or delete the map (the library's versions went on walking it; runtime/MapIterator.h).
%ignore std::map< int64_t, std::string >::keys;
%ignore std::map< int64_t, std::string >::values;
%ignore std::map< int64_t, std::string >::items;
%rename(keys) std::map< int64_t, std::string >::zeph_keys;
%rename(values) std::map< int64_t, std::string >::zeph_values;
%rename(items) std::map< int64_t, std::string >::zeph_items;
%newobject std::map< int64_t, std::string >::zeph_iterator;
%newobject std::map< int64_t, std::string >::zeph_key_iterator;
%newobject std::map< int64_t, std::string >::zeph_value_iterator;
%newobject std::map< int64_t, std::string >::zeph_find;
%newobject std::map< int64_t, std::string >::zeph_lower_bound;
%newobject std::map< int64_t, std::string >::zeph_upper_bound;
%extend std::map< int64_t, std::string > {
%zeph_copy_by_value(Int64StringMap)
    %zeph_map_iterator(zeph_iterator, Item, true)
    %zeph_map_iterator(zeph_key_iterator, Key, true)
    %zeph_map_iterator(zeph_value_iterator, Value, true)
    %zeph_map_search(zeph_find, find)
    %zeph_map_search(zeph_lower_bound, lower_bound)
    %zeph_map_search(zeph_upper_bound, upper_bound)
    PyObject* zeph_keys() { return Zephrodyne::Python::MapEntries(*$self, Zephrodyne::Python::MapPart::Key); }
    PyObject* zeph_values() { return Zephrodyne::Python::MapEntries(*$self, Zephrodyne::Python::MapPart::Value); }
    PyObject* zeph_items() { return Zephrodyne::Python::MapEntries(*$self, Zephrodyne::Python::MapPart::Item); }
}
// The map's own constructor: a dict (subclass) whose items() raises or returns no sequence fits
// no overload, as any other refused argument does (the library's conversion would go on with a
// null sequence). The overload test reads the argument as the conversion does, without keeping
// what it built (ptr null), and leaves no error pending.
%fragment("ZephMapArgument", "header", fragment="StdMapTraits") %{
namespace {
template <class Map>
int ZephMapArgument(PyObject* input, Map** ptr) {
    if (!PyDict_Check(input)) {
        return swig::asptr(input, ptr);
    }
    swig::SwigVar_PyObject items = PyObject_CallMethod(input, "items", NULL);
    if ((PyObject*)items) {
        items = PySequence_Fast(items, ".items() didn't return a sequence!");
    }
    return (PyObject*)items
        ? swig::traits_asptr_stdseq< Map, std::pair< typename Map::key_type, typename Map::mapped_type > >::asptr(items, ptr)
        : SWIG_ERROR;
}
}
%}
%typemap(in, noblock=1, fragment="ZephMapArgument") const std::map< int64_t, std::string > &other (int res = SWIG_OLDOBJ) {
    {
        std::map< long long, std::string >* ptr = 0;
        res = ZephMapArgument($input, &ptr);
        if (!SWIG_IsOK(res)) {
            %argument_fail(res, "$type", $symname, $argnum);
        }
        if (!ptr) {
            %argument_nullref("$type", $symname, $argnum);
        }
        $1 = ptr;
    }
}
%typemap(typecheck, noblock=1, precedence=SWIG_TYPECHECK_MAP, fragment="ZephMapArgument") const std::map< int64_t, std::string > &other {
    $1 = SWIG_CheckState(ZephMapArgument($input, (std::map< long long, std::string >**)0));
    if (!$1) {
        PyErr_Clear();
    }
}
%typemap(freearg, noblock=1) const std::map< int64_t, std::string > &other {
    if (SWIG_IsNewObj(res$argnum)) {
        %delete($1);
    }
}
%template(Int64StringMap) std::map< int64_t, std::string >;
%apply const SWIGTYPE & { const std::map< int64_t, std::string > & };
%apply SWIGTYPE & { std::map< int64_t, std::string > & };
%apply SWIGTYPE { std::map< int64_t, std::string > };

// The pair's own constructor: a member that does not fit 64 bits makes the argument fit no
// overload (NotImplementedError with the prototypes), as any other refused argument does.
%typemap(in, noblock=1) const std::pair< int64, int64 > &other (int res = SWIG_OLDOBJ) {
    {
        std::pair< long long, long long >* ptr = 0;
        res = swig::asptr($input, &ptr);
        if (!SWIG_IsOK(res)) {
            %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
        }
        if (!ptr) {
            %argument_nullref("$type", $symname, $argnum);
        }
        $1 = ptr;
    }
}
%typemap(freearg, noblock=1) const std::pair< int64, int64 > &other {
    if (SWIG_IsNewObj(res$argnum)) {
        %delete($1);
    }
}
// A pair has two items: index 0 or -2 is the first, 1 or -1 the second, any other raises
// IndexError, so iterating and unpacking a pair end after two items (the library's methods,
// which these replace, read every even index as the first).
%extend std::pair< int64, int64 > {
%zeph_copy_by_value(Int64Pair)
%pythoncode %{
def __getitem__(self, index):
    return (self.first, self.second)[index]
def __setitem__(self, index, val):
    if index in (0, -2):
        self.first = val
    elif index in (1, -1):
        self.second = val
    else:
        raise IndexError("pair index out of range")
%}
}
%template(Int64Pair) std::pair< int64, int64 >;
%apply const SWIGTYPE & { const std::pair< int64, int64 > & };
%apply SWIGTYPE & { std::pair< int64, int64 > & };
%apply SWIGTYPE { std::pair< int64, int64 > };
