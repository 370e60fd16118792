// Packs the request that sets a port's maximum frame size, puts it on the wire form and reads
// it back, as the library does for every call.
#include <cstdio>
#include <string>
#include <tuple>

#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/RemoteId.h"

using namespace Quorvane::RPC;

int main() {
    const RemoteId port(7LL);
    RecursiveAttribute request = Pack(std::make_tuple(std::string("Port.SetMDL"), std::make_tuple(port, 1514)));
    const std::string body = Serialize(request);

    std::printf("request body (%zu bytes):", body.size());
    for (unsigned char c : body) std::printf(" %02X", c);
    std::printf("\n");

    std::tuple<std::string, std::tuple<RemoteId, int>> decoded;
    Unpack(Deserialize(body), decoded);
    std::printf("command %s on object %s with value %d\n", std::get<0>(decoded).c_str(),
                std::get<0>(std::get<1>(decoded)).toString().c_str(), std::get<1>(std::get<1>(decoded)));
    return 0;
}
