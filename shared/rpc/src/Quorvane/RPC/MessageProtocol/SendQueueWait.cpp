/*
 * Asks the Linux kernel for the unacknowledged byte count; a failed ioctl reads as empty, which
 * ends a wait.
 */
#include "Quorvane/RPC/MessageProtocol/SendQueueWait.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

bool SendQueueEmpty(int fd) {
    int unsent = 0;
    return ::ioctl(fd, SIOCOUTQ, &unsent) != 0 || unsent == 0;
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
