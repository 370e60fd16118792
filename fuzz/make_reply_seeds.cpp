// Writes the seed inputs of the reply-stream fuzz target into a directory: streams of framed
// replies as a server sends them, of every reply kind, small and compressed.
#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/RemoteId.h"

namespace {

using namespace Quorvane::RPC;
using MessageProtocol::Message;

// Builds the bytes of one reply: a list of two elements, the result code and the payload,
// serialized and put behind a message header that carries `id`.
std::string Frame(ResultCode code, RecursiveAttribute payload, unsigned id) {
    std::vector<RecursiveAttribute> reply;
    // The code travels as a list of one integer, not as a bare number.
    reply.push_back(RecursiveAttribute(std::vector<int>{code}));
    reply.push_back(std::move(payload));
    const Message m(Serialize(RecursiveAttribute(std::move(reply))), id);
    // The length is passed explicitly because a frame is binary and may contain zero bytes, which
    // would cut a plain C string short.
    return std::string(m.data(), m.size());
}

// Packs the payload of a remote error: the list of its type names, then the message. Both may be
// empty, as one seed below shows.
RecursiveAttribute RemoteError(std::vector<std::string> types, std::string message) {
    return Pack(std::make_tuple(std::move(types), std::move(message)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    // The position matters: the frame at index i has id i + 1, and the combined stream below picks
    // its parts by index. It joins ids 1, 10, 13 and 3, which puts a success, a remote error, a
    // compressed body and a short text in one input.
    std::vector<std::string> seeds = {
        Frame(ResultSuccess, Pack(1514), 1),
        Frame(ResultSuccess, RecursiveAttribute(std::vector<int>{}), 2),
        Frame(ResultSuccess, Pack(std::string("text")), 3),
        Frame(ResultSuccess, Pack(std::vector<std::string>{"RPC.Server.GetCommands", "Port.Start"}), 4),
        Frame(ResultSuccess, Pack(std::vector<RemoteId>{RemoteId(7), RemoteId(9)}), 5),
        Frame(ResultSuccess, Pack(std::vector<RemoteId>{RemoteId("port-1")}), 6),
        Frame(ResultSuccess, Pack(std::vector<RecursiveAttribute>{Pack(11LL), Pack(22LL)}), 7),
        Frame(ResultSuccess,
              Pack(std::make_tuple(123LL, std::string("label"), std::vector<long long>{1, 2},
                                   std::make_tuple(std::vector<std::string>{"a"}, std::vector<long long>{5}))),
              8),
        Frame(ResultSuccess, Pack(std::vector<double>{0.5, -1.0}), 9),
        Frame(ResultRemoteError, RemoteError({"DomainError", "ConfigError"}, "bad limit"), 10),
        Frame(ResultRemoteError, RemoteError({}, ""), 11),
        Frame(102, Pack(0), 12),
        // Compressed: a body of 10000 bytes or more.
        Frame(ResultSuccess, Pack(std::string(12000, 'x')), 13),
        Frame(ResultSuccess, Pack(std::vector<long long>(12000, 42)), 14),
    };
    // A stream of several replies.
    seeds.push_back(seeds[0] + seeds[9] + seeds[12] + seeds[2]);

    // Writes fifteen files, seed-0 to seed-14: the fourteen single frames and then the combined
    // stream.
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const std::string path = std::string(argv[1]) + "/seed-" + std::to_string(i);
        // Binary mode keeps newline bytes in a frame from being translated on some platforms, and
        // trunc replaces a seed left by an earlier run.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
        // This also catches a file that could not be opened, for instance because the directory
        // does not exist, since the stream is then already in a failed state. Seeds written before
        // the failure stay in place.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
