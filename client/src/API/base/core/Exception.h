#pragma once
// Root and levels of the API exception tree.
//
//   RemoteException
//     API::Exception
//       API::TechnicalError
//       API::DomainError
//         API::ConfigError, API::InitializationError, API::InProgressError
//
// The other public classes are in PublicExceptions.h, the fine-grained classes of namespace
// API::PrivateExceptions (InvalidArgumentException, OutOfRange, NullPointerException, ...) in
// PrivateExceptions.h; the enumeration error API::InvalidEnumException in InvalidEnumException.h.
//
// Every exception carries five texts: server (the local host until setServer), code (the message
// key: the unqualified name of the most derived class), info, message text and public name (the
// nearest public class). Each setter rebuilds the text from the message table, so below the root
// the text is always API::GetErrorMessage(code, info). Exceptions are thrown by value and caught
// by reference; copying one as any of its bases keeps all five texts.
//
// Every class below the root is built either with no info or with one value that API::MakeString
// can format (a text as it is, numbers in decimal, ids and statuses through their printing
// operators):
//
//     throw API::ConfigError();
//     throw API::PrivateExceptions::InvalidConfig(API::MakeString() << "bad size " << size);
//     throw API::PrivateExceptions::OutOfRange(index);

#include <exception>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include "core/MakeString.h"
#include "RemoteException.h"

namespace API {
namespace Detail {

template <class T, class = void> struct IsStreamable : std::false_type {};
template <class T>
struct IsStreamable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type {};

// Values accepted as an exception's info: anything printable that is not itself an exception,
// so that copying an exception as one of its bases always takes the copy constructor.
template <class T>
using EnableIfExceptionInfo =
    std::enable_if_t<!std::is_base_of_v<std::exception, std::decay_t<T>> && IsStreamable<T>::value>;

}  // namespace Detail

class Exception : public RemoteException {
public:
    // Server: the local host; code, info and public name empty; text: the host alone.
    Exception();
    // As above with the info; text: the host, a tab and the info.
    explicit Exception(const std::string& info);
    template <class T, class = Detail::EnableIfExceptionInfo<T>>
    explicit Exception(const T& info) : Exception(std::string(MakeString() << info)) {}

    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override;

    // The server does not show in the text, so the text stays the same.
    void setServer(const std::string& server);
    // Stores `name` as public name and as message key.
    void setPublicName(const std::string& name);
    // Stores `name` as message key only.
    void setPrivateName(const std::string& name);
    void setInfo(const std::string& info);
    // Text := API::GetErrorMessage(code, info).
    void updateMessage();

    std::string getInfo() const;
    std::string getMessage() const;
    const std::string& getPublicName() const { return publicName; }
    const char* what() const noexcept override;

private:
    std::string publicName;
};

}  // namespace API

// Declares one public class: its constructors run the base's of the same form, then apply the
// class's own name as public name and message key.
#define ZEPH_API_DECLARE_PUBLIC_EXCEPTION(Name, Base)                                                 \
    class Name : public Base {                                                                      \
    public:                                                                                         \
        Name() : Base() { setPublicName(#Name); }                                                   \
        explicit Name(const std::string& info) : Base(info) { setPublicName(#Name); }               \
        template <class T, class = ::API::Detail::EnableIfExceptionInfo<T>>                         \
        explicit Name(const T& info) : Base(info) {                                                 \
            setPublicName(#Name);                                                                   \
        }                                                                                           \
        ~Name() override;                                                                           \
    };

// The levels, each after its base: X(class, base).
#define ZEPH_API_EXCEPTION_LEVELS(X)                                                                \
    X(TechnicalError, Exception)                                                                    \
    X(DomainError, Exception)                                                                       \
    X(ConfigError, DomainError)                                                                     \
    X(InitializationError, DomainError)                                                             \
    X(InProgressError, DomainError)

namespace API {
ZEPH_API_EXCEPTION_LEVELS(ZEPH_API_DECLARE_PUBLIC_EXCEPTION)
}  // namespace API
