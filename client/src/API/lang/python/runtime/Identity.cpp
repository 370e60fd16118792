#include "runtime/Identity.h"

namespace Zephrodyne {
namespace Python {

bool SerialIsLive(unsigned long long serial) { return API::CountedInstance::IsLiveSerial(serial); }

}  // namespace Python
}  // namespace Zephrodyne
