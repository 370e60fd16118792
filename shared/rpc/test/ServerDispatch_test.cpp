// Command dispatch of the RPC server, seen through a raw connection: reply layouts, remote
// errors, the command list, typed commands and completions.
#include "Quorvane/RPC/Server.h"

#include <gtest/gtest.h>

#include <random>

#include <google/protobuf/stubs/logging.h>
#include <stdexcept>

#include "Quorvane/RPC/Compression.h"
#include "Quorvane/RPC/Exception.h"
#include "Quorvane/RPC/RemoteId.h"
#include "ServerHarness.h"
#include "TestTrees.h"

namespace Quorvane {
namespace Communication {
namespace Probe {
// The first template argument is the result and the rest are the arguments, so Scale takes a
// RemoteId and an int and returns a long long. On the wire the name keeps only the last namespace,
// as in "Probe.Scale"; the raw requests below spell it that way.
struct Scale : RPC::CommandType<long long, RPC::RemoteId, int> {};
struct Describe : RPC::CommandType<std::string, RPC::RemoteId> {};
struct Touch : RPC::CommandType<void> {};
}  // namespace Probe
}  // namespace Communication
}  // namespace Quorvane

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
namespace Probe = Quorvane::Communication::Probe;
using Quorvane::Logging::INFO;

namespace {

// An empty argument list, so that the request whose name is a number is wrong in its name alone.
const RecursiveAttribute NoArguments = List({});

// "RPC: ", the command name, a blank, decimal microseconds and " us".
bool IsTimingLine(const std::string& line, const std::string& name) {
    // For "RPC: Twice 15 us" the prefix takes 11 characters and the suffix 3, which leaves the two
    // digits.
    const std::string prefix = "RPC: " + name + " ", suffix = " us";
    // The length test comes first because both compares rely on it: a shorter line would make the
    // suffix position wrap below zero. Its "<=" also demands at least one character between prefix
    // and suffix, so a line without a number is refused here and the digit search never sees an
    // empty text.
    if (line.size() <= prefix.size() + suffix.size() || line.compare(0, prefix.size(), prefix) != 0 ||
        line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    const std::string digits = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    return digits.find_first_not_of("0123456789") == std::string::npos;
}

// A missing or failed reply becomes a marker entry instead of an assertion, since the fatal gtest
// assertions work only in functions returning void. The caller's comparison then fails and prints
// the marker.
std::vector<std::string> CommandList(RawConnection& connection) {
    const auto reply = Call(connection, "RPC.Server.GetCommands");
    if (!reply || reply->code != 100) return {"<no list>"};
    return reply->payload.getVector<std::string>();
}

TEST(ServerDispatch, CommandListIsSortedAndNamesItself) {
    Server server;
    RunningServer running(server);
    ASSERT_TRUE(running.listening());
    RawConnection connection(running.port());
    EXPECT_EQ(CommandList(connection), std::vector<std::string>{"RPC.Server.GetCommands"});

    // Registering on the event-loop thread while the server runs.
    std::promise<void> registered;
    // B.Run is registered before A.Run, so the expected list can come only from sorting, not from
    // the order of registration. The promise is set last: the list is asked for once both names
    // are in place.
    PostTask(server, [&] {
        const CommandFunction nothing = [](ClientSession&, RecursiveAttribute, const CommandCompletion&) {};
        server.registerCommandImpl("B.Run", nothing);
        server.registerCommandImpl("A.Run", nothing);
        registered.set_value();
    });
    ASSERT_EQ(registered.get_future().wait_for(WaitLimit), std::future_status::ready);
    EXPECT_EQ(CommandList(connection), (std::vector<std::string>{"A.Run", "B.Run", "RPC.Server.GetCommands"}));
}

TEST(ServerDispatch, TypedCommandsUnpackTheirArgumentsAndPackTheirResults) {
    Server server;
    // A plain int is enough although the handler runs on the server's side: the test reads it only
    // after stopAndJoin.
    int touched = 0;
    // Scale's handler takes the arguments alone, while Describe's takes the session before them;
    // add accepts both shapes.
    server.add<Probe::Scale>([](RemoteId id, int factor) { return id.asInt64() * factor; });
    server.add<Probe::Describe>([](ClientSession&, const RemoteId& id) { return "object " + id.toString(); });
    server.add<Probe::Touch>([&touched] { ++touched; });
    RunningServer running(server);
    RawConnection connection(running.port());

    // The four bytes of the id all differ, so a reply that swapped or cut them would not match.
    // The product 21 * 2 = 42 is compared as serialized bytes, which also pins its node kind: a
    // long long result travels as I64.
    const auto scaled = Call(connection, "Probe.Scale", List({I64({21}), I32({2})}), 0x01020304);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->id, 0x01020304u);
    EXPECT_EQ(scaled->code, 100);
    EXPECT_EQ(Hex(Serialize(scaled->payload)), Hex(Serialize(I64({42}))));

    // The id goes out as a text here and as an I64 for Scale; a RemoteId argument is read from
    // either.
    const auto described = Call(connection, "Probe.Describe", List({Str({"port-1"})}), 2);
    ASSERT_TRUE(described);
    EXPECT_EQ(described->code, 100);
    EXPECT_EQ(described->payload.get_by_index<std::string>(0), "object port-1");

    // A command without result answers code 100 with the default node; its arguments are ignored.
    const auto touchedReply = Call(connection, "Probe.Touch", I32({}), 3);
    ASSERT_TRUE(touchedReply);
    EXPECT_EQ(touchedReply->code, 100);
    EXPECT_EQ(Hex(Serialize(touchedReply->payload)), Hex(Serialize(RecursiveAttribute())));
    EXPECT_EQ(running.stopAndJoin(), nullptr);
    EXPECT_EQ(touched, 1);
}

// How the test's exception mapper treats a failure.
enum class Mapping { None, Rethrow, Silent, Convert };

TEST(ServerDispatch, FailuresAreAnsweredAsRemoteErrors) {
    Server server;
    // Atomic because the test changes it between requests while the server reads it. It is set
    // before a request is sent and left alone until the reply is in, so each row meets its own
    // mapping.
    std::atomic<Mapping> mapping{Mapping::None};
    // The mapper runs while the failure is being handled, which is what lets a bare throw raise it
    // again; without a current exception that statement would end the process.
    server.setExceptionMapper([&mapping] {
        switch (mapping.load()) {
            case Mapping::Rethrow:
                throw;
            case Mapping::Convert:
                // The inner throw brings the failure back only to learn its type. A runtime_error
                // is replaced by an Exception with two type names and the same text; anything else
                // leaves the mapper unchanged.
                try {
                    throw;
                } catch (const std::runtime_error& e) {
                    throw Exception({"TechnicalError", "Converted"}, e.what());
                }
            // None and Silent both end here. A mapper that returns without throwing replaces
            // nothing, and the client is told of the original failure.
            default:
                return;
        }
    });
    // The five Fail commands cover the ways a command can fail: a future holding an exception, a
    // direct call of fail, a standard exception thrown before any completion, a thrown value that
    // is no exception class, and a future without shared state.
    server.registerCommandImpl("Fail.Future", [](ClientSession&, RecursiveAttribute, const CommandCompletion& done) {
        done(Detail::MakeFailedFuture(std::make_exception_ptr(Exception({"DomainError", "ConfigError"}, "bad mdl"))));
    });
    server.registerCommandImpl("Fail.Direct", [](ClientSession&, RecursiveAttribute, const CommandCompletion& done) {
        done.fail(std::make_exception_ptr(Exception({"DomainError", "InProgressError"}, "busy")));
    });
    server.registerCommandImpl("Fail.Throw", [](ClientSession&, RecursiveAttribute, const CommandCompletion&) {
        throw std::runtime_error("disk on fire");
    });
    server.registerCommandImpl("Fail.Int", [](ClientSession&, RecursiveAttribute, const CommandCompletion&) { throw 42; });
    server.registerCommandImpl("Fail.Empty", [](ClientSession&, RecursiveAttribute, const CommandCompletion& done) {
        done(std::future<RecursiveAttribute>());
    });
    server.add<Probe::Scale>([](RemoteId id, int factor) { return id.asInt64() * factor; });
    RunningServer running(server);
    RawConnection connection(running.port());

    const std::string generic = Server::UnhandledFailureType;
    // In each row the expected types go from the general to the specific, as the reply carries
    // them. A plain failure has only the generic type.
    const struct Case {
        const char* name;
        Mapping mapping;
        std::string body;
        std::vector<std::string> types;
        std::string message;  // empty: any text
    } cases[] = {
        {"unknown command, no mapper", Mapping::None, RequestBody("No.Such"), {"UnknownCommand"}, "No.Such"},
        {"unknown command, rethrowing mapper", Mapping::Rethrow, RequestBody("No.Such"), {"UnknownCommand"}, "No.Such"},
        {"remote error in the future", Mapping::Rethrow, RequestBody("Fail.Future"), {"DomainError", "ConfigError"}, "bad mdl"},
        {"remote error handed to fail", Mapping::None, RequestBody("Fail.Direct"), {"DomainError", "InProgressError"}, "busy"},
        {"standard error, no mapper", Mapping::None, RequestBody("Fail.Throw"), {generic}, "disk on fire"},
        {"standard error, mapper returns", Mapping::Silent, RequestBody("Fail.Throw"), {generic}, "disk on fire"},
        {"standard error, mapper rethrows", Mapping::Rethrow, RequestBody("Fail.Throw"), {generic}, "disk on fire"},
        {"standard error, mapper converts", Mapping::Convert, RequestBody("Fail.Throw"), {"TechnicalError", "Converted"}, "disk on fire"},
        {"not a standard error", Mapping::None, RequestBody("Fail.Int"), {generic}, "Unknown exception"},
        {"future without state", Mapping::None, RequestBody("Fail.Empty"), {generic}, ""},
        {"body is not a value tree", Mapping::None, "\xFF\xFF\xFF", {generic}, "Failed to deserialize message."},
        {"envelope is not a list", Mapping::None, Serialize(Str({"Probe.Scale"})), {generic}, ""},
        {"envelope without arguments", Mapping::None, Serialize(List({Str({"Probe.Scale"})})), {generic}, ""},
        {"name is not a text", Mapping::None, Serialize(List({I32({5}), NoArguments})), {generic}, ""},
        {"typed arguments of the wrong kind", Mapping::None, RequestBody("Probe.Scale", List({Str({"x"}), I32({2})})), {generic}, ""},
        {"typed arguments missing", Mapping::None, RequestBody("Probe.Scale", List({I64({1})})), {generic}, ""},
    };
    // Incremented before use, so the first row is sent as 101. Each row has an id of its own, and
    // a stray second answer to an earlier row would show up as a wrong id.
    unsigned id = 100;
    for (const Case& c : cases) {
        mapping = c.mapping;
        // Sent as raw bytes because several rows hold bodies that a well-formed call could not
        // produce.
        connection.sendRequest(c.body, ++id);
        const auto reply = ReceiveReply(connection);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->id, id) << c.name;
        EXPECT_EQ(reply->code, 101) << c.name;
        EXPECT_EQ(reply->types(), c.types) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(reply->message(), c.message) << c.name;
        }
        // Rows that leave the text open still require one: an error reply never comes with an
        // empty message.
        EXPECT_FALSE(reply->message().empty()) << c.name;
    }
}

TEST(ServerDispatch, MalformedRequestsNeverStopTheServer) {
    Server server;
    server.add<Probe::Scale>([](RemoteId id, int factor) { return id.asInt64() * factor; });
    RunningServer running(server);
    RawConnection connection(running.port());

    // The carrier library reports each unparsable body on its own log; not wanted here.
    struct QuietCarrier {
        // The log handler belongs to the whole process. The destructor puts the old one back even
        // when a fatal assertion leaves the test early.
        google::protobuf::LogHandler* const previous = google::protobuf::SetLogHandler(nullptr);
        ~QuietCarrier() { google::protobuf::SetLogHandler(previous); }
    } quiet;
    // The fixed seed repeats the same bodies on every run, so the request number in a failure
    // message is enough to find the body again.
    std::mt19937 random(1234);
    const std::string valid = RequestBody("Probe.Scale", List({I64({21}), I32({2})}));
    for (unsigned i = 0; i < 300; ++i) {
        std::string body = valid;
        if (i % 2 == 0) {
            // Random damage to a valid request.
            for (int n = 0; n < 3; ++n) body[random() % body.size()] = static_cast<char>(random());
        } else {
            // Lengths run from 0 to 63, so empty bodies can occur too.
            body.resize(random() % 64);
            for (char& b : body) b = static_cast<char>(random());
        }
        connection.sendRequest(body, i);
        const auto reply = ReceiveReply(connection);
        ASSERT_TRUE(reply) << "request " << i;
        EXPECT_EQ(reply->id, i);
        // Damage may miss what matters and leave a readable request, so success and error are both
        // accepted. What counts is exactly one answer per request, under its own id.
        EXPECT_TRUE(reply->code == 100 || reply->code == 101) << "request " << i;
    }
    const auto reply = Call(connection, "Probe.Scale", List({I64({21}), I32({2})}));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->payload.get_by_index<long long>(0), 42);
}

TEST(ServerDispatch, ACompressedRequestIsItsFirstStreamAndAnEmptyOneFailsAloneAsUnreadable) {
    Server server;
    server.add<Probe::Scale>([](RemoteId id, int factor) { return id.asInt64() * factor; });
    RunningServer running(server);
    RawConnection connection(running.port());

    // The products differ, 21 * 2 = 42 against 5 * 3 = 15, so the answer tells which of two joined
    // streams was read.
    const std::string doubled = RequestBody("Probe.Scale", List({I64({21}), I32({2})}));
    const std::string tripled = RequestBody("Probe.Scale", List({I64({5}), I32({3})}));
    const struct Case {
        const char* name;
        std::string body;
        unsigned char flags;
        int code;
        std::string answer;  // the product, or the error's message
    } cases[] = {
        {"empty body", "", 0, 101, "Failed to deserialize message."},
        {"compressed flag on an empty body", "", 1, 101, "Failed to deserialize message."},
        {"bytes after the stream", Compress(doubled) + "trailing", 1, 100, "42"},
        {"a second stream after the first", Compress(doubled) + Compress(tripled), 1, 100, "42"},
    };
    unsigned id = 0;
    for (const Case& c : cases) {
        // The frame is built by hand to set its flags, where 1 marks the body as compressed.
        connection.send(Frame(c.body, ++id, c.flags));
        const auto reply = ReceiveReply(connection);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->id, id) << c.name;
        // Fatal, because the code decides whether the payload is read next as a product or as an
        // error message.
        ASSERT_EQ(reply->code, c.code) << c.name;
        EXPECT_EQ(c.code == 100 ? std::to_string(reply->payload.get_by_index<long long>(0)) : reply->message(), c.answer)
            << c.name;
    }
    // The connection goes on, and nothing else was answered in between.
    const auto reply = Call(connection, "Probe.Scale", List({I64({7}), I32({3})}), 99);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, 99u);
    EXPECT_EQ(reply->payload.get_by_index<long long>(0), 21);
}

TEST(ServerDispatch, ACompletionAnswersEachTimeItIsCalledAlsoLater) {
    LogCapture log(INFO);
    Server server;
    // One call completes twice, first with a value tree and then with a ready future. Both answers
    // carry the id of the one request and arrive in the order of the calls.
    server.registerCommandImpl("Twice", [](ClientSession&, RecursiveAttribute, const CommandCompletion& done) {
        done(I32({1}));
        done(Detail::MakeReadyFuture(I32({2})));
    });
    std::promise<CommandCompletion> pending;
    // The copy of the completion outlives the command's call. The promise can be set only once, so
    // this command is good for a single request.
    server.registerCommandImpl("Later", [&pending](ClientSession&, RecursiveAttribute, const CommandCompletion& done) {
        pending.set_value(done);
    });
    RunningServer running(server);
    RawConnection connection(running.port());

    connection.sendRequest(RequestBody("Twice"), 77);
    for (int value : {1, 2}) {
        const auto reply = ReceiveReply(connection);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->id, 77u);
        EXPECT_EQ(reply->payload.get_by_index<int>(0), value);
    }
    std::size_t timings = 0;
    // Each completion logs its own timing line. They are counted as soon as both replies are in,
    // so a line must be logged before its reply can be read.
    for (const auto& line : log.lines()) timings += line.first == INFO && IsTimingLine(line.second, "Twice");
    EXPECT_EQ(timings, 2u);

    // Completed from another thread, handed to the event loop.
    connection.sendRequest(RequestBody("Later"), 78);
    auto future = pending.get_future();
    ASSERT_EQ(future.wait_for(WaitLimit), std::future_status::ready);
    CommandCompletion done = future.get();
    // Written on the event loop before the completion sends the reply, and read only after that
    // reply has arrived. The join below does not give this order: it waits for the posting, not
    // for the task.
    std::thread::id ranOn;
    std::thread([&] {
        PostTask(server, [&ranOn, done] {
            ranOn = std::this_thread::get_id();
            done(Detail::MakeReadyFuture(Str({"finally"})));
        });
    }).join();
    const auto reply = ReceiveReply(connection);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, 78u);
    EXPECT_EQ(reply->payload.get_by_index<std::string>(0), "finally");
    EXPECT_EQ(ranOn, running.listenThread());
}

TEST(ServerDispatch, RegistrationRefusesTakenNamesAndEmptyFunctions) {
    Server server;
    server.add<Probe::Scale>([](RemoteId, int) { return 1LL; });
    // Returning normally counts as a failure, and an exception of another kind escapes to gtest,
    // which fails the test as well. The text must match exactly.
    const auto expectLogicError = [](auto register_, const std::string& text) {
        try {
            register_();
            ADD_FAILURE() << "no error for " << text;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), text);
        }
    };
    expectLogicError([&] { server.add<Probe::Scale>([](RemoteId, int) { return 2LL; }); },
                     "Command already registered: Probe.Scale");
    // The built-in command holds its name from the server's construction, so even an explicitly
    // given name cannot replace it.
    expectLogicError([&] { server.add<Probe::Touch>("RPC.Server.GetCommands", [] {}); },
                     "Command already registered: RPC.Server.GetCommands");
    expectLogicError([&] { server.registerCommandImpl("Empty", CommandFunction()); }, "Invalid ExecuteFunction.");

    RunningServer running(server);
    RawConnection connection(running.port());
    // The answer 1 shows that the first handler stayed in place, as the refused one would return
    // 2. The list after it shows that the refused name "Empty" left no entry.
    const auto reply = Call(connection, "Probe.Scale", List({I64({0}), I32({0})}));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->payload.get_by_index<long long>(0), 1);
    EXPECT_EQ(CommandList(connection), (std::vector<std::string>{"Probe.Scale", "RPC.Server.GetCommands"}));
}

}  // namespace
