#pragma once
// The error for an enumeration value that has no table entry. It derives from RemoteException
// only, so handlers of API::Exception do not catch it, and it does not use the message table:
// server = the local host, code = "InvalidEnumException", info = the enumeration's readable
// name, ": " and the value in decimal.
//
//     default: throw API::InvalidEnumerator(value);

#include <string>
#include <type_traits>
#include <typeinfo>

#include "RemoteException.h"

namespace API {
namespace Detail {

// "<readable name of the type>: <value>".
std::string InvalidEnumInfo(const std::type_info& type, long long value);

}  // namespace Detail

template <class E> class InvalidEnumException : public RemoteException {
    static_assert(std::is_enum_v<E>, "InvalidEnumException takes an enumeration type");

public:
    explicit InvalidEnumException(E value)
        : RemoteException(LocalHost, "InvalidEnumException",
                          Detail::InvalidEnumInfo(typeid(E),
                                                  static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)))) {
    }
    // For a number that need not fit E (a 64-bit value read as E): the info shows the whole number.
    static InvalidEnumException forNumber(long long number) { return InvalidEnumException(number, NumberTag()); }
    InvalidEnumException(const InvalidEnumException&) = default;
    InvalidEnumException& operator=(const InvalidEnumException&) = default;
    ~InvalidEnumException() override = default;

private:
    struct NumberTag {};
    InvalidEnumException(long long number, NumberTag)
        : RemoteException(LocalHost, "InvalidEnumException", Detail::InvalidEnumInfo(typeid(E), number)) {}
};

template <class E> InvalidEnumException<E> InvalidEnumerator(E value) { return InvalidEnumException<E>(value); }

}  // namespace API
