#pragma once
// Text builder for exception infos and other composed texts:
//
//     throw API::PrivateExceptions::InvalidConfig(API::MakeString() << "size " << size << " too big");
//
// Values are appended in the stream's default formatting (integers in decimal, texts unchanged,
// enumerations and ids through their own printing operators); the builder converts to the text
// accumulated so far. It owns its stream and is used by value.

#include <ostream>
#include <sstream>
#include <string>

namespace API {

class MakeString {
public:
    MakeString() = default;
    MakeString(MakeString&&) = default;
    MakeString& operator=(MakeString&&) = default;

    template <class T> MakeString& operator<<(const T& value) {
        stream_ << value;
        return *this;
    }

    // Manipulators such as std::hex or std::endl.
    MakeString& operator<<(std::ostream& (*manipulator)(std::ostream&)) {
        stream_ << manipulator;
        return *this;
    }
    MakeString& operator<<(std::ios_base& (*manipulator)(std::ios_base&)) {
        stream_ << manipulator;
        return *this;
    }

    std::string str() const { return stream_.str(); }
    operator std::string() const { return stream_.str(); }

private:
    std::ostringstream stream_;
};

}  // namespace API
