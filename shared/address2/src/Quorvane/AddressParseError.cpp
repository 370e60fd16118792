/*
 * Moves the rejected text into the base shared by the address errors.
 */
#include "Quorvane/AddressParseError.h"

#include <utility>

namespace Quorvane {

AddressParseError::AddressParseError(std::string text) : text_(std::move(text)) {}
AddressParseError::~AddressParseError() = default;

}  // namespace Quorvane
