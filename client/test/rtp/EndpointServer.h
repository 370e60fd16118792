/*
 * Lets endpoint tests check which commands a client sends by keeping each request as text and
 * answering it from state the test sets. PortFixture hands an EndpointCommands to the server
 * options, whose callback installs one handler per listed name. Each handler ends in answer(),
 * which turns the argument tree into a line, stores it and completes the call. Tests program
 * failures or replies before the client call and read the lines after it. One mutex guards the
 * recorded lines, failures, replies and id counter, since handlers and test code may use them from
 * different threads.
 */
#pragma once
// The RTP, RTCP and capture commands of a test traffic server (installed through
// ServerOptions::moreCommands). Every request is recorded as one line: the command, the object's
// id and the further arguments as a tree text, "RTP.SetLocalPort 11 [5004]". Node kinds show in
// the text: 5 is an INT32, 5L an INT64, 1.5 a DOUBLE, "ab" a STRING, i32(1, 2) / i64() / dbl()
// / str() a node of several (or no) values, [..] a LIST. Bytes outside printable ASCII are \xHH.
//
// A command answers, in this order: a remote ConfigError when set to fail; the reply programmed
// for it; a fresh INT64 id for "Create" and "Capture.Add"; otherwise an empty LIST.

#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Quorvane/Communication/Exception.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/RemoteId.h"
#include "Quorvane/RPC/Server.h"
#include "support/TrafficServerTestSupport.h"

namespace EndpointTest {

using Quorvane::RPC::RecursiveAttribute;
using Quorvane::RPC::RemoteId;

// Quotes and backslashes are escaped too, so a quote inside the bytes can't be taken for the end
// of the string: a"b becomes "a\x22b". The loop variable is unsigned because a negative char would
// be sign-extended by the %02x conversion and overflow the two digits that hex has room for.
inline std::string Escaped(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out + "\"";
}

// Seventeen significant digits tell any two different doubles apart, so 0.1 shows as
// 0.10000000000000001 while 1.5 stays 1.5.
inline std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

inline std::string TreeText(const RecursiveAttribute& node) {
    using Kind = RecursiveAttribute::Kind;
    std::vector<std::string> items;
    const char* several = "";
    switch (node.kind()) {
    case Kind::LIST: {
        std::string text = "[";
        // The text already holds "[", so a size above 1 means a child has been written and a comma
        // is due.
        for (const RecursiveAttribute& child : node.getVector<RecursiveAttribute>())
            text += (text.size() > 1 ? ", " : "") + TreeText(child);
        return text + "]";
    }
    case Kind::INT32:
        for (int v : node.getVector<int>()) items.push_back(std::to_string(v));
        several = "i32";
        break;
    case Kind::INT64:
        // The L marks only a lone value; in a longer node the i64 prefix already tells the kind.
        // {7} gives 7L, {7, 8} gives i64(7, 8).
        for (long long v : node.getVector<long long>()) items.push_back(std::to_string(v) + (node.size() == 1 ? "L" : ""));
        several = "i64";
        break;
    case Kind::DOUBLE:
        for (double v : node.getVector<double>()) items.push_back(Number(v));
        several = "dbl";
        break;
    case Kind::STRING:
        for (const std::string& v : node.getVector<std::string>()) items.push_back(Escaped(v));
        several = "str";
        break;
    }
    // Exactly one value stands bare. An empty node falls through and keeps its kind visible, as in
    // i32().
    if (items.size() == 1) return items.front();
    std::string text = std::string(several) + "(";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i];
    return text + ")";
}

// Must outlive the server it is installed in, because the registered handlers keep a pointer to
// it.
class EndpointCommands {
public:
    // Every command of the RTP and RTCP areas, and the capture commands a port's capture sends.
    static const std::vector<std::string>& Names() {
        // install() registers just these names, so a command a test newly relies on has to be
        // added here.
        static const std::vector<std::string> names = {
            "RTP.Create", "RTP.StartInbound", "RTP.StopInbound", "RTP.StartOutbound", "RTP.SetLocalPort",
            "RTP.SetRemoteAddress", "RTP.SetRemotePort", "RTP.SetLocalSSRC", "RTP.SetOutboundInterPacketGap",
            "RTP.SetOutboundMinimumPacketSize", "RTP.SetOutboundSecret", "RTP.SetOutboundPad",
            "RTP.SetOutboundEncryptionProtocol", "RTP.SetOutboundAuthenticationProtocol",
            "RTP.SetOutboundLossFraction", "RTP.SetOutboundContributingSources",
            "RTP.SetOutboundInitialTimeStamp", "RTP.SetOutboundPayloadBlock", "RTP.SetOutboundForceWrongMac",
            "RTP.SetInboundTimeStampUnits", "RTP.SetInboundSecret", "RTP.SetInboundPad",
            "RTP.SetInboundEncryptionProtocol", "RTP.SetInboundAuthenticationProtocol",
            "RTP.SetInboundPayloadBufferSize", "RTP.GetLastPackets", "RTP.GetInboundResults",
            "RTP.GetOutboundResult",
            "RTCP.Create", "RTCP.SetLocalPort", "RTCP.SetRemotePort", "RTCP.SetRemoteIP", "RTCP.SetLocalSSRC",
            "RTCP.SetPacketizationPeriod", "RTCP.SetSessionBandwidth", "RTCP.SetTimestampUnit",
            "RTCP.SetControlTrafficFrag", "RTCP.SetSDESCName", "RTCP.SetSDESName", "RTCP.SetSDESEmail",
            "RTCP.SetSDESPhone", "RTCP.SetSDESLoc", "RTCP.SetSDESTool", "RTCP.SetSDESNote",
            "RTCP.SetSDESSendCName", "RTCP.SetSDESSendName", "RTCP.SetSDESSendEmail", "RTCP.SetSDESSendPhone",
            "RTCP.SetSDESSendLoc", "RTCP.SetSDESSendNote", "RTCP.SetSDESSendTool", "RTCP.SetInboundSecret",
            "RTCP.SetInboundPad", "RTCP.SetOutboundSecret", "RTCP.SetOutboundPad",
            "RTCP.SetInboundEncryptionProtocol", "RTCP.SetOutboundEncryptionProtocol",
            "RTCP.SetInboundAuthenticationProtocol", "RTCP.SetOutboundAuthenticationProtocol",
            "RTCP.SetMinRtcpPacketSize", "RTCP.SetDisableRtcpReports", "RTCP.SetDisableRtcpBye",
            "RTCP.SetEnableRtcpXr", "RTCP.SetSequenceNumbers", "RTCP.SetOutboundCaptureId",
            "RTCP.GetInboundCaptureId", "RTCP.StartOutbound", "RTCP.WatchRTPSession", "RTCP.GetInboundResults",
            "RTCP.GetOutboundResult",
            "Capture.Add", "Capture.Destroy", "Capture.SetFilter", "Capture.GetStatus", "Capture.Clear",
        };
        return names;
    }

    void install(Quorvane::RPC::Server& server) {
        for (const std::string& name : Names()) {
            server.registerCommandImpl(name, [this, name](Quorvane::RPC::ClientSession&, RecursiveAttribute args,
                                                          Quorvane::RPC::CommandCompletion done) {
                answer(name, args, done);
            });
        }
    }

    // Returns a copy made under the lock, so the caller can walk it while further requests arrive.
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    // The requests whose line starts with `prefix`.
    std::vector<std::string> requests(const std::string& prefix) const {
        std::vector<std::string> out;
        // The locking is left to the other overload; taking the non-recursive mutex here as well
        // would deadlock. The prefix "RTP." doesn't pick up "RTCP." lines, which differ at the
        // second character.
        for (const std::string& line : requests())
            if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
        return out;
    }
    // Forgets the recorded lines only; failures, programmed replies and the id counter carry on.
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.clear();
    }
    // Holds for every later request of that name until heal(), and wins over a programmed reply
    // without discarding it.
    void fail(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        failing_.insert(name);
    }
    void heal(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        failing_.erase(name);
    }
    void reply(const std::string& name, RecursiveAttribute value) {
        std::lock_guard<std::mutex> lock(mutex_);
        // emplace() leaves an existing entry untouched, so the old reply has to go first for the
        // new one to take effect.
        replies_.erase(name);
        replies_.emplace(name, std::move(value));
    }
    template <class T> void replyWith(const std::string& name, const T& value) { reply(name, Quorvane::RPC::Pack(value)); }

private:
    // The first argument is taken as the object's id and the rest go in the brackets. The line is
    // stored before the call completes, and even for a failing command, so a client that has its
    // answer finds its request recorded. Completion runs with the mutex held, so it must not call
    // back into this object.
    void answer(const std::string& name, const RecursiveAttribute& args, const Quorvane::RPC::CommandCompletion& done) {
        const std::vector<RecursiveAttribute>& items = args.getVector<RecursiveAttribute>();
        std::string line = name + " " + (items.empty() ? std::string() : RemoteIdText(items.front())) + " [";
        for (std::size_t i = 1; i < items.size(); ++i) line += (i > 1 ? ", " : "") + TreeText(items[i]);
        line += "]";
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(line);
        if (failing_.count(name) != 0) {
            done.fail(std::make_exception_ptr(Quorvane::Communication::ConfigError(name + " refused")));
            return;
        }
        const auto programmed = replies_.find(name);
        if (programmed != replies_.end()) {
            done(programmed->second);
        } else if (name.find("Create") != std::string::npos || name == "Capture.Add") {
            // The counter is raised before use, so the first id is 1001. All kinds of object share
            // it, which keeps their ids distinct.
            done(Quorvane::RPC::Pack(RemoteId(++nextId_)));
        } else {
            done(RecursiveAttribute(std::vector<RecursiveAttribute>()));
        }
    }
    // Unpacking to a RemoteId gives the same text as the client's toString(); TreeText would add
    // an L to a lone INT64.
    static std::string RemoteIdText(const RecursiveAttribute& node) {
        RemoteId id;
        Quorvane::RPC::Unpack(node, id);
        return id.toString();
    }

    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::set<std::string> failing_;
    std::map<std::string, RecursiveAttribute> replies_;
    long long nextId_ = 1000;
};

// A server with one interface ("nontrunk-1") and the endpoint commands, connected through the
// root, with one port.
struct PortFixture {
    static ServerTest::ServerOptions Options(EndpointCommands& commands) {
        ServerTest::ServerOptions options;
        options.interfaces = {ServerTest::MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
        options.moreCommands = [&commands](Quorvane::RPC::Server& server) { commands.install(server); };
        return options;
    }

    PortFixture() : session(Options(commands)), port(session.api->PortCreate("nontrunk-1")) {}

    // Declared before session so that it is built first and destroyed last: the session's server
    // holds handlers pointing at it.
    EndpointCommands commands;
    ServerTest::Session session;
    // Obtained from the session's api and not deleted here; it dangles once a test destroys the
    // port.
    API::ZephrodynePort* port;
};

}  // namespace EndpointTest
