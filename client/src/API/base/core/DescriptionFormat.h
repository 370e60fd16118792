#pragma once
// The text formats of an object's description.

namespace API {

enum DescriptionFormat : int { PlainText = 0 };

}  // namespace API
