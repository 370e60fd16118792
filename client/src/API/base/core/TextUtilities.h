#pragma once
// Small text helpers shared by the API: readable type names, lower-casing for the enum
// parsers, search and replace, and conversion between byte strings and hexadecimal text.

#include <string>
#include <vector>

namespace API {

// The readable form of a compiler type name; the name unchanged when it cannot be read.
std::string Demangle(const char* name);

// A copy in which every byte went through the C library's tolower.
std::string StringToLower(const std::string& text);

// Replaces every occurrence of `search` in `text`, scanning on after each inserted replacement,
// so inserted text is never searched again. An empty `search` leaves the text unchanged.
void SearchAndReplace(std::string& text, const std::string& search, const std::string& replacement);

// True for the blank and the tab character only.
bool IsSpace(char c);

// Converts hexadecimal text into bytes and returns their number. Blanks and tabs are ignored and
// every "0x" is dropped, so "0x00 0x01 0xff" and "00 01 ff" give the same three bytes. The
// buffer is allocated with new[] into `out` (also when the result is 0); the caller deletes it.
// Throws std::invalid_argument for an odd number of digits and std::out_of_range for a
// character that is not a hexadecimal digit; nothing is allocated then.
unsigned int ConvertStringToByteString(const std::string& text, unsigned char** out);

// Two lower-case hexadecimal digits per byte, without separators.
std::string ToHexString(unsigned char byte);
std::string ToHexString(const unsigned char* bytes, unsigned long length);
std::string ToHexString(const std::vector<unsigned char>& bytes);

}  // namespace API
