// The text formats of an object's description.

%{
#include "core/DescriptionFormat.h"
%}

namespace API {
// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class DescriptionFormat : int { PlainText = 0 };
}
