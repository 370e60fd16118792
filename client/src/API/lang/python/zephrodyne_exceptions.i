// The API exceptions as scripts see them: the root API::Exception as ZephrodyneAPIException and
// one class per public exception, each with its two constructors. Script classes derive from
// the interpreter's Exception, so that the translator can raise them, and print their message.
// The private exceptions have no script class; they reach scripts as their public class.

%{
#include "core/Exception.h"
#include "core/PublicExceptions.h"
%}

%exceptionclass API::Exception;

%rename(ZephrodyneAPIException) API::Exception;

namespace API {

class Exception {
public:
    Exception();
    virtual ~Exception();

%feature("docstring") getInfo "The detail the exception was raised with (a value, a name), without the message around it; empty for none.\n\n:rtype: str"
%feature("docstring") getMessage "The text of the exception: the message of its kind with the detail, as str() gives it.\n\n:rtype: str"
%feature("docstring") what "The text of the exception, the same as getMessage.\n\n:rtype: str"
    std::string getInfo() const;
    std::string getMessage() const;
    virtual const char* what() const noexcept;
};

}  // namespace API

// The text of an exception is its message; instances that the translator makes have no
// arguments to print.
%extend API::Exception {
%pythoncode %{
    def __str__(self):
        return self.what()
%}
}

%define %zeph_script_exception(Name, Base)
namespace API {
class Name : public Base {
public:
    Name();
    explicit Name(const std::string& info);
    virtual ~Name();
};
}
%enddef

// Each class after its base, in the order of the module's function table.
%zeph_script_exception(TechnicalError, Exception)
%zeph_script_exception(DomainError, Exception)
%zeph_script_exception(ConfigError, DomainError)
%zeph_script_exception(InitializationError, DomainError)
%zeph_script_exception(InProgressError, DomainError)
%zeph_script_exception(AddressResolutionFailed, InitializationError)
%zeph_script_exception(DHCPFailed, InitializationError)
%zeph_script_exception(RouterRequired, InitializationError)
%zeph_script_exception(RouterSolicitationFailed, InitializationError)
%zeph_script_exception(TCPAlreadyConnected, InitializationError)
%zeph_script_exception(TCPConnectionRefused, InitializationError)
%zeph_script_exception(TCPConnectionTimeout, InitializationError)
%zeph_script_exception(TCPConnectionResetByPeer, DomainError)
%zeph_script_exception(TCPConnectionAborted, DomainError)
%zeph_script_exception(PortNumberAlreadyUsed, ConfigError)
%zeph_script_exception(ZephrodyneServerUnreachable, DomainError)
%zeph_script_exception(ConvalloUnreachable, DomainError)
%zeph_script_exception(ZephrodyneServerIncompatible, DomainError)
%zeph_script_exception(UnsupportedFeature, DomainError)
%zeph_script_exception(ResponseTimeout, DomainError)
