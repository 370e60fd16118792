#pragma once
// A remote error: the chain of error type names (most general first, most derived last) and a
// message. Local errors of the protocol derive from it and append their own names.

#include <exception>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane {
namespace RPC {

class Exception : public virtual std::exception {
public:
    Exception() = default;
    explicit Exception(std::string message) : message(std::move(message)) {}
    Exception(std::vector<std::string> types, std::string message)
        : types(std::move(types)), message(std::move(message)) {}

    // The most derived type name (not the message); "Exception" for an empty chain.
    const char* what() const noexcept override {
        return types.empty() ? "Exception" : types.back().c_str();
    }
    const std::vector<std::string>& getTypes() const noexcept { return types; }
    const std::string& getMessage() const noexcept { return message; }

    template <class T> static std::string ConvertToString(const T& value) {
        std::ostringstream os;
        os << value;
        return os.str();
    }

    std::vector<std::string> types;
    std::string message;

protected:
    void addType(std::string name) { types.push_back(std::move(name)); }
};

}  // namespace RPC
}  // namespace Quorvane
