#pragma once
// The base of the address types' ParseError: a text that names no address of the type. Each
// type's class gives its own what(), a fixed class text.

#include <exception>
#include <string>

namespace Quorvane {

class AddressParseError : public virtual std::exception {
public:
    // The rejected text.
    const std::string& text() const noexcept { return text_; }

protected:
    explicit AddressParseError(std::string text);
    AddressParseError(const AddressParseError&) = default;
    AddressParseError& operator=(const AddressParseError&) = default;
    ~AddressParseError() override;

private:
    std::string text_;
};

}  // namespace Quorvane
