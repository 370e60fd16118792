// A traffic server below the root: its interface tree, its ports, its users, its clock and its
// description.

%{
#include "session/ZephrodyneServer.h"
#include "capture/InterfaceMonitor.h"
#include "capture/PacketDump.h"
%}

// The fast overload dispatch tries the one overload that takes as many arguments as given and
// names all overloads when that overload's conversion fails with a TypeError. A number that is
// out of range must fail the same way (NotImplementedError with the prototypes), so in overload
// sets the integer parameters named below report every failure as a TypeError.
%define %zeph_overload_integer(TYPE, NAME)
%typemap(in, noblock=1, fragment=SWIG_AsVal_frag(TYPE)) TYPE NAME (TYPE val, int ecode = 0) {
    ecode = SWIG_AsVal(TYPE)($input, &val);
    if (!SWIG_IsOK(ecode)) {
        %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
    }
    $1 = static_cast< $1_ltype >(val);
}
%enddef

namespace API {

class InterfaceMonitor;
class PacketDump;
class PhysicalInterface;
class User;
class ZephrodyneInterface;
class ZephrodynePort;
class ZephrodyneServerServiceInfo;

// An index that is no 32-bit integer fits no overload.
%zeph_overload_integer(int, index)

class ZephrodyneServer : public AbstractObject {
public:
    std::vector<API::PhysicalInterface*> PhysicalInterfacesGet();
    std::vector<API::PhysicalInterface*> PhysicalInterfacesGetByType(PhysicalInterfaceType type);
    ZephrodyneInterface* InterfaceGetByName(const std::string& name);
    std::vector<std::string> InterfaceNamesGet();
    ZephrodynePort* PortCreate(const std::string& name);
    ZephrodynePort* PortCreate(ZephrodyneInterface& interface);
    ZephrodynePort* PortCreate(PhysicalInterface& physical, int index);
    void PortDestroy(ZephrodynePort& port);
    std::vector<API::ZephrodynePort*> PortGet();
    PacketDump* PacketDumpCreate(const std::string& name);
    PacketDump* PacketDumpCreate(ZephrodyneInterface& interface);
    void PacketDumpDestroy(PacketDump& dump);
    InterfaceMonitor* InterfaceMonitorCreate(const std::string& name);
    InterfaceMonitor* InterfaceMonitorCreate(ZephrodyneInterface& interface);
    void InterfaceMonitorDestroy(InterfaceMonitor& monitor);
    std::vector<API::User*> UsersGet();
    void Update();
    int64_t TimestampGet() const;
    void PortsStart(const std::vector<API::ZephrodynePort*>& ports);
    void PortsStop(const std::vector<API::ZephrodynePort*>& ports);
    void PortsStartAll();
    void PortsStopAll();
    ZephrodyneServerServiceInfo* ServiceInfoGet();
    void ResultsRefreshAll();
};

%clear int index;

}  // namespace API
