// The names of the RPC layer that programs written against its published C++ interface call:
// each is called or named here with the signature it is published with, so that renaming one,
// or changing what it takes or returns, fails the build (docs/CONVENTIONS.md, Names).
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/ClientObject.h"
#include "Quorvane/RPC/Exception.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/MessageProtocol/MessageServer.h"
#include "Quorvane/RPC/RecursiveAttribute.h"
#include "Quorvane/RPC/RemoteId.h"
#include "Quorvane/RPC/Server.h"
#include "Quorvane/RPC/ServerObject.h"
#include "ServerHarness.h"

namespace Quorvane {
namespace Communication {
namespace Published {
// The first type argument is the result and the rest are the arguments, so this one takes a string
// and returns a string.
struct Echo : RPC::CommandType<std::string, std::string> {};
// Its first argument is a RemoteId, which lets it be called through Bound and ClientObject as well
// as directly.
struct Scale : RPC::CommandType<long long, RPC::RemoteId, long long> {};
struct Note : RPC::CommandType<void, int> {};
}  // namespace Published
}  // namespace Communication
}  // namespace Quorvane

namespace PublishedRpcNames {

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
using Quorvane::Communication::Batch;
using Quorvane::Communication::Bound;
using MessageProtocol::Message;
using MessageProtocol::MessageServer;
namespace Published = Quorvane::Communication::Published;

// Members whose published signature is fixed, taken by address with that signature.
static_assert(std::is_same_v<decltype(&Client::hasCommandImpl), bool (Client::*)(const std::string&) const>);
// A static member's address is an ordinary function pointer, so this also fails if the function
// stops being static. Throughout this list an added overload fails the build too, since the
// address is then ambiguous, and so does an added noexcept, which is part of the type.
static_assert(std::is_same_v<decltype(&Client::DefaultExceptionMapper), void (*)()>);
static_assert(std::is_same_v<decltype(&Client::rethrow_mapped_exception), void (Client::*)() const>);
static_assert(std::is_same_v<decltype(&Message::decode_header), bool (Message::*)()>);
static_assert(std::is_same_v<decltype(&Message::decode_body), bool (Message::*)()>);
static_assert(std::is_same_v<decltype(&Message::get_unique_id), unsigned int (*)()>);
static_assert(std::is_same_v<decltype(&MessageServer::start_accept), void (MessageServer::*)()>);
static_assert(std::is_same_v<decltype(&Server::is_running), bool (Server::*)() const>);
static_assert(std::is_same_v<decltype(&Server::post_task), void (Server::*)(std::function<void()>)>);
static_assert(std::is_same_v<decltype(&Server::registerCommandImpl),
                             void (Server::*)(const std::string&, CommandFunction)>);
static_assert(std::is_same_v<decltype(&ServerObjectInterface::GetMutex), std::mutex& (*)()>);
// The lock is a parameter, so a caller cannot reach the map without having a lock_guard at hand.
static_assert(std::is_same_v<decltype(&ServerObjectInterface::GetRegisteredObjects),
                             std::map<RemoteId, ServerObjectInterface*>& (*)(std::lock_guard<std::mutex>&)>);
static_assert(std::is_same_v<decltype(&ServerObjectInterface::FindInterfaceById),
                             ServerObjectInterface* (*)(const RemoteId&)>);
static_assert(std::is_same_v<decltype(&ServerObjectInterface::GetInterfaceById),
                             ServerObjectInterface* (*)(const RemoteId&)>);
static_assert(std::is_same_v<decltype(&RemoteId::ImplBase::less_than),
                             bool (RemoteId::ImplBase::*)(const RemoteId::ImplBase&) const>);
static_assert(std::is_same_v<decltype(&RemoteId::ImplBase::equal_to),
                             bool (RemoteId::ImplBase::*)(const RemoteId::ImplBase&) const>);
static_assert(std::is_same_v<decltype(&RemoteId::ImplBase::pack_many),
                             RecursiveAttribute (RemoteId::ImplBase::*)(const std::vector<RemoteId>&) const>);
// The template argument is spelled out because a template's address can be taken only for one
// chosen type.
static_assert(std::is_same_v<decltype(&RecursiveAttribute::get_by_index<long long>),
                             const long long& (RecursiveAttribute::*)(std::size_t) const>);
static_assert(std::is_same_v<decltype(&Exception::ConvertToString<int>), std::string (*)(const int&)>);
static_assert(std::is_base_of_v<AbstractClientObject, ClientObject<Published::Echo>>);

// Raises a logic_error for every RPC error.
void ToLogicError() {
    // The bare throw raises the current exception again, so this must be called from within a
    // handler; with no exception in flight it ends in std::terminate. Errors not derived from
    // Exception pass through unchanged.
    try {
        throw;
    } catch (const Exception& e) {
        throw std::logic_error(std::string("mapped ") + e.what());
    }
}

// Calls the names together in one working setup: messages first, then a running server, then a
// client talking to it. The order matters, since the client needs the server's port and the
// commands must be registered before they are called.
TEST(PublishedNames, OfTheRpcLayerAreCalledAsPublished) {
    // Messages: a compressed body read back through a read buffer; ids from the one counter.
    const std::string body(20000, 'a');
    // 20000 repeated bytes are long enough to be sent compressed, so decode_body has inflating to
    // do.
    const Message sent(body);
    Message received;
    // The header goes first, since decoding it makes the room that the body is then copied into.
    std::copy(sent.data(), sent.data() + MessageProtocol::HeaderLength, received.data());
    ASSERT_TRUE(received.decode_header());
    std::copy(sent.bodyData(), sent.bodyData() + sent.bodySize(), received.bodyData());
    ASSERT_TRUE(received.decode_body());
    EXPECT_EQ(received.body(), body);
    // The next id handed out is exactly the one set; messages built later draw on the same
    // counter.
    MessageProtocol::SetNextMessageId(77);
    EXPECT_EQ(Message::get_unique_id(), 77u);

    // Values, ids and errors.
    EXPECT_EQ(RecursiveAttribute(std::vector<long long>{5, 6}).get_by_index<long long>(1), 6);
    EXPECT_EQ(Exception::ConvertToString(42), "42");
    // For the same unknown id, Find returns null while Get throws.
    EXPECT_EQ(ServerObjectInterface::FindInterfaceById(RemoteId(424242LL)), nullptr);
    EXPECT_THROW(ServerObjectInterface::GetInterfaceById(RemoteId(424242LL)), std::runtime_error);
    {
        // The block ends the lock before the server part begins.
        std::lock_guard<std::mutex> lock(ServerObjectInterface::GetMutex());
        EXPECT_EQ(ServerObjectInterface::GetRegisteredObjects(lock).count(RemoteId(424242LL)), 0u);
    }

    // A server registered typed, untyped and by the command's type.
    Server server;
    // The server's handlers write these while the test's thread polls them, so they must be
    // atomic.
    std::atomic<int> noted{0};
    std::atomic<bool> posted{false};
    // The two tag objects carry only types: that the command takes arguments, and what it returns.
    server.do_register<Published::Echo>("Published.Echo", [](const std::string& text) { return text; },
                                        Detail::ArgumentTypeIsVoid<false>(), Detail::ResultTypeTag<std::string>());
    // An untyped handler unpacks its own arguments and answers by calling done; an empty attribute
    // serves as the reply of a command without a result.
    server.registerCommandImpl("Published.Note", [&noted](ClientSession&, RecursiveAttribute args,
                                                          const CommandCompletion& done) {
        // Arguments arrive as a list even when there is just one, hence a tuple of one int.
        std::tuple<int> note;
        Unpack(args, note);
        noted = std::get<0>(note);
        done(RecursiveAttribute());
    });
    server.add<Published::Scale>([](const RemoteId& id, long long factor) { return id.asInt64() * factor; });
    // The handler gets the batch as columns, ids in one vector and factors in another, matched by
    // position. It returns one result for each id in the same order; at() throws if the factors
    // run short.
    server.add<Batch<Bound<Published::Scale>>>([](const std::vector<RemoteId>& ids, const std::vector<long long>& f) {
        std::vector<long long> results;
        for (std::size_t i = 0; i < ids.size(); ++i) results.push_back(ids[i].asInt64() * f.at(i));
        return results;
    });
    EXPECT_TRUE(server.is_running());
    // Declared after the server and the values its handlers capture, so it is destroyed before
    // them.
    RunningServer running(server);
    // The checks below need the port, so there is no point in going on without it.
    ASSERT_TRUE(running.listening());
    server.post_task([&posted] { posted = true; });
    // The task may run only after post_task has returned, so its effect is waited for.
    EXPECT_TRUE(Eventually([&posted] { return posted.load(); }));

    // The client's typed calls, its untyped ones and the reading of a reply.
    Client client("127.0.0.1", running.port(), 5);
    EXPECT_TRUE(client.hasCommandImpl("Published.Echo"));
    // do_send takes the arguments as one tuple, hence the braces, while send takes them one by
    // one.
    EXPECT_EQ(client.do_send<Published::Echo>({"a"}), "a");
    EXPECT_EQ(client.send<Published::Scale>(RemoteId(3LL), 2LL), 6);
    EXPECT_EQ(client.do_send_async<Published::Echo>({"b"}).get(), "b");
    Batch<Bound<Published::Scale>> batch;
    batch.Emplace(RemoteId(1LL), 10LL);
    batch.Emplace(RemoteId(2LL), 10LL);
    // The two calls come back in the order they were added: 1 * 10 and 2 * 10.
    EXPECT_EQ(client.send_bound_async<Batch<Bound<Published::Scale>>>(batch).get(), (std::vector<long long>{10, 20}));
    client.send_no_return<Published::Note>(7);
    // This call brings no result to wait on, so the handler's own mark is the only sign that it
    // arrived.
    EXPECT_TRUE(Eventually([&noted] { return noted.load() == 7; }));

    // The untyped call wants its arguments already packed as a tuple, and its future yields the
    // reply's raw body, which still has to be deserialized.
    std::future<std::string> reply = client.sendImpl("Published.Echo", Pack(std::make_tuple(std::string("c"))));
    // The wait is bounded because get on a future that is never fulfilled would block for good.
    ASSERT_EQ(reply.wait_for(WaitLimit), std::future_status::ready);
    EXPECT_EQ(client.deserialize_maybe_result<std::string>(reply.get()), "c");
    // This one starts from a tree and not from a reply's bytes; Identity only names the type to
    // return.
    EXPECT_EQ(client.deserialize_result(Pack(std::string("d")), Identity<std::string>()), "d");
    std::promise<std::string> persistent;
    const unsigned int id = client.sendImplWithPersistentCallback(
        "Published.Echo", Pack(std::make_tuple(std::string("e"))),
        [&persistent](Expected<std::string> body) { persistent.set_value(body.get()); });
    // The future may be fetched after the request is sent, since the promise keeps a value set
    // before then.
    std::future<std::string> persistentBody = persistent.get_future();
    ASSERT_EQ(persistentBody.wait_for(WaitLimit), std::future_status::ready);
    EXPECT_EQ(client.deserialize_maybe_result<std::string>(persistentBody.get()), "e");
    // A persistent callback stays registered after its reply. It refers to the local promise, so
    // it is removed while that still exists.
    client.removePersistentCallback(id);

    // The object calls put the object's id first.
    const ClientObject<Published::Echo> object(&client, RemoteId(4LL));
    // The id 4 goes in front of the 5, so Scale computes 4 * 5.
    EXPECT_EQ(object.send<Published::Scale>(5LL), 20);
    EXPECT_EQ(object.send_async<Published::Scale>(2LL).get(), 8);

    // The default mapper lets the error pass; an installed one replaces it.
    try {
        // The mappers rethrow whatever is being handled, so an error has to be thrown and caught
        // before they can be called.
        throw UnknownCommand("x");
    } catch (...) {
        EXPECT_THROW(Client::DefaultExceptionMapper(), UnknownCommand);
    }
    client.setExceptionMapper(&ToLogicError);
    try {
        throw UnknownCommand("x");
    } catch (...) {
        // ToLogicError catches UnknownCommand as an Exception and throws a logic_error in its
        // place.
        EXPECT_THROW(client.rethrow_mapped_exception(), std::logic_error);
    }
    client.setDefaultExceptionMapper();
}

}  // namespace PublishedRpcNames
