/*
 * Writes the kind of a sample as text on a stream.
 */
#include "results/ResultDataType.h"

namespace API {

std::ostream& operator<<(std::ostream& out, ResultDataType type) {
    switch (type) {
    case Cumulative:
        return out << "Cumulative";
    case Interval:
        return out << "Interval";
    }
    // Reached by values without a case: 2 prints "ResultDataType(2)".
    return out << "ResultDataType(" << static_cast<int>(type) << ")";
}

}  // namespace API
