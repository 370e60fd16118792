// Every setting of the RTP and RTCP endpoints: the command and its node kinds, the value kept
// once the server took it, the value kept when the server refuses, and the values that are only
// sent.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/PublicExceptions.h"
#include "port/ZephrodynePort.h"
#include "rtp/EndpointServer.h"
#include "rtp/RTCPProtocol.h"
#include "rtp/RTPProtocol.h"

namespace {

using namespace EndpointTest;
using RtpEnc = Quorvane::Communication::RTP::EncryptionProtocol;
using RtpAuth = Quorvane::Communication::RTP::AuthenticationProtocol;
using RtcpEnc = Quorvane::Communication::RTCP::EncryptionProtocol;
using RtcpAuth = Quorvane::Communication::RTCP::AuthenticationProtocol;

// Both endpoints of one port, passed as a pair so that one row type serves RTP and RTCP alike. The
// pointers do not own: the fixture fills them with what the port returned and deletes neither.
struct Endpoints {
    API::RTPProtocol* rtp;
    API::RTCPProtocol* rtcp;
};

// Turns a getter's result into the text the tables compare, in the stream's default format: a bool
// gives "1" or "0", and a double shows at most six significant digits, so 0.05 reads "0.05"
// although its request carries 0.050000000000000003.
template <class T> std::string Show(const T& value) {
    std::ostringstream text;
    // Enumerations are shown as their number, since a scoped enum has no stream output of its own.
    // The condition has to be constexpr: with a plain if, both branches would have to compile for
    // a string too, and the static_cast does not.
    if constexpr (std::is_enum_v<T>)
        text << static_cast<long long>(value);
    else
        text << value;
    return text.str();
}
// Lists take this overload because it is the more specialized template. An empty list gives "{}",
// one element "{-2}", and 5 with 7 would give "{5,7}".
template <class T> std::string Show(const std::vector<T>& values) {
    std::string text;
    for (const T& v : values) text += (text.empty() ? "" : ",") + Show(v);
    return "{" + text + "}";
}

// One setting: the setter with its first or second value, the request the first value makes
// (after the endpoint's id), and the getter's text before any set and after the first value.
struct Cached {
    // Serves three ends: the start of the expected request, the name for which a refusal is
    // switched on and off, and, through its prefix, the choice of endpoint in idOf.
    const char* command;
    // The second value has to read differently from the first. With equal values, a refused value
    // that was stored anyway would go unnoticed. Switches use !b for this: true first, then false.
    std::function<void(Endpoints&, bool second)> set;
    // The argument list as text, with the integer's width visible: 5004 stands alone, while a
    // 64-bit argument carries an L, as in [20000000000L].
    const char* sent;
    std::function<std::string(const Endpoints&)> get;
    // Compared after the rows above have run, so it also shows that none of them touched this
    // setting.
    const char* initial;
    // Can differ from what was sent when the getter is narrower: the RTP time stamp 4294967301
    // goes out whole and reads back as 5, which is 4294967301 minus 2^32.
    const char* kept;
};

// GET(rtp, LocalPortGet) becomes a lambda that returns Show(e.rtp->LocalPortGet()). It is a macro
// because both arguments are member names, which a function cannot take.
#define GET(endpoint, getter) [](const Endpoints& e) { return Show(e.endpoint->getter()); }

// Rows run from top to bottom against one pair of endpoints, and a value once set stays. A new row
// therefore needs a setting that no earlier row has changed. Some names exist on both sides:
// RTCP's LocalPort must still read "0" after RTP's took 5004, so the two endpoints are shown to
// keep separate values.
const std::vector<Cached>& CachedSettings() {
    // Several first values sit at the edge of a type. The RTP LocalSSRC 4294967295 is sent as that
    // number but reads back as -1, in signed 32-bit form, while the RTCP LocalSSRC 4294967296
    // needs 33 bits and comes back unchanged. Enumerations take numbers such as 123456 or -3, and
    // the RTCP address takes "not an address": the client passes these on and leaves the judgement
    // to the server.
    static const std::vector<Cached> rows = {
        {"RTP.SetLocalPort", [](Endpoints& e, bool b) { e.rtp->LocalPortSet(b ? 9 : 5004); }, "[5004]",
         GET(rtp, LocalPortGet), "0", "5004"},
        {"RTP.SetRemoteAddress", [](Endpoints& e, bool b) { e.rtp->RemoteAddressSet(b ? "x" : "10.0.0.2"); },
         "[\"10.0.0.2\"]", GET(rtp, RemoteAddressGet), "", "10.0.0.2"},
        {"RTP.SetRemotePort", [](Endpoints& e, bool b) { e.rtp->RemotePortSet(b ? 9 : -5); }, "[-5]",
         GET(rtp, RemotePortGet), "0", "-5"},
        {"RTP.SetLocalSSRC", [](Endpoints& e, bool b) { e.rtp->LocalSSRCSet(b ? 9u : 4294967295u); },
         "[4294967295L]", GET(rtp, LocalSSRCGet), "0", "-1"},
        {"RTP.SetOutboundInterPacketGap",
         [](Endpoints& e, bool b) { e.rtp->OutboundInterPacketGapSet(b ? 9 : 20000000000LL); }, "[20000000000L]",
         GET(rtp, OutboundInterPacketGapGet), "0", "20000000000"},
        {"RTP.SetOutboundMinimumPacketSize", [](Endpoints& e, bool b) { e.rtp->OutboundMinimumPacketSizeSet(b ? 9 : 64); },
         "[64]", GET(rtp, OutboundMinimumPacketSizeGet), "0", "64"},
        {"RTP.SetOutboundEncryptionProtocol",
         [](Endpoints& e, bool b) { e.rtp->OutboundEncryptionProtocolSet(RtpEnc(b ? 9 : 123456)); }, "[123456]",
         GET(rtp, OutboundEncryptionProtocolGet), "0", "123456"},
        {"RTP.SetOutboundAuthenticationProtocol",
         [](Endpoints& e, bool b) { e.rtp->OutboundAuthenticationProtocolSet(RtpAuth(b ? 9 : -3)); }, "[-3]",
         GET(rtp, OutboundAuthenticationProtocolGet), "0", "-3"},
        {"RTP.SetOutboundLossFraction", [](Endpoints& e, bool b) { e.rtp->OutboundLossFractionSet(b ? 0.9 : 0.25); },
         "[0.25]", GET(rtp, OutboundLossFractionGet), "0", "0.25"},
        {"RTP.SetOutboundContributingSources", [](Endpoints& e, bool b) { e.rtp->OutboundContribSourceAdd(b ? 9 : -2); },
         "[-2L]", GET(rtp, OutboundContribSourceGet), "{}", "{-2}"},
        {"RTP.SetOutboundInitialTimeStamp",
         [](Endpoints& e, bool b) { e.rtp->OutboundInitialTimeStampSet(b ? 9 : 4294967301LL); }, "[4294967301L]",
         GET(rtp, OutboundInitialTimeStampGet), "0", "5"},
        {"RTP.SetOutboundForceWrongMac", [](Endpoints& e, bool b) { e.rtp->OutboundForceWrongMacSet(!b); }, "[1]",
         GET(rtp, OutboundForceWrongMacGet), "0", "1"},
        {"RTP.SetInboundTimeStampUnits", [](Endpoints& e, bool b) { e.rtp->InboundTimeStampUnitsSet(b ? 9 : 1.5e-5); },
         "[1.5e-05]", GET(rtp, InboundTimeStampUnitsGet), "0", "1.5e-05"},
        {"RTP.SetInboundEncryptionProtocol",
         [](Endpoints& e, bool b) { e.rtp->InboundEncryptionProtocolSet(RtpEnc(b ? 9 : 7)); }, "[7]",
         GET(rtp, InboundEncryptionProtocolGet), "0", "7"},
        {"RTP.SetInboundAuthenticationProtocol",
         [](Endpoints& e, bool b) { e.rtp->InboundAuthenticationProtocolSet(RtpAuth(b ? 9 : 8)); }, "[8]",
         GET(rtp, InboundAuthenticationProtocolGet), "0", "8"},

        {"RTCP.SetLocalPort", [](Endpoints& e, bool b) { e.rtcp->LocalPortSet(b ? 9 : 5005); }, "[5005]",
         GET(rtcp, LocalPortGet), "0", "5005"},
        {"RTCP.SetRemotePort", [](Endpoints& e, bool b) { e.rtcp->RemotePortSet(b ? 9 : 5007); }, "[5007]",
         GET(rtcp, RemotePortGet), "0", "5007"},
        {"RTCP.SetRemoteIP", [](Endpoints& e, bool b) { e.rtcp->RemoteAddressSet(b ? "x" : "not an address"); },
         "[\"not an address\"]", GET(rtcp, RemoteAddressGet), "", "not an address"},
        {"RTCP.SetLocalSSRC", [](Endpoints& e, bool b) { e.rtcp->LocalSSRCSet(b ? 9 : 4294967296LL); },
         "[4294967296L]", GET(rtcp, LocalSSRCGet), "0", "4294967296"},
        {"RTCP.SetPacketizationPeriod", [](Endpoints& e, bool b) { e.rtcp->PacketizationPeriodSet(b ? 9 : 20); }, "[20]",
         GET(rtcp, PacketizationPeriodGet), "0", "20"},
        {"RTCP.SetSessionBandwidth", [](Endpoints& e, bool b) { e.rtcp->SessionBandwidthSet(b ? 9 : 64000); },
         "[64000]", GET(rtcp, SessionBandwidthGet), "0", "64000"},
        {"RTCP.SetTimestampUnit", [](Endpoints& e, bool b) { e.rtcp->TimestampUnitSet(b ? 9 : 8000); }, "[8000]",
         GET(rtcp, TimestampUnitGet), "0", "8000"},
        {"RTCP.SetControlTrafficFrag", [](Endpoints& e, bool b) { e.rtcp->ControlTrafficFragSet(b ? 0.9 : 0.05); },
         "[0.050000000000000003]", GET(rtcp, ControlTrafficFragGet), "0", "0.05"},
        {"RTCP.SetSDESCName", [](Endpoints& e, bool b) { e.rtcp->SDESCNameSet(b ? "x" : "user@host"); },
         "[\"user@host\"]", GET(rtcp, SDESCNameGet), "", "user@host"},
        {"RTCP.SetSDESName", [](Endpoints& e, bool b) { e.rtcp->SDESNameSet(b ? "x" : "Name"); }, "[\"Name\"]",
         GET(rtcp, SDESNameGet), "", "Name"},
        {"RTCP.SetSDESEmail", [](Endpoints& e, bool b) { e.rtcp->SDESEmailSet(b ? "x" : "a@b"); }, "[\"a@b\"]",
         GET(rtcp, SDESEmailGet), "", "a@b"},
        {"RTCP.SetSDESPhone", [](Endpoints& e, bool b) { e.rtcp->SDESPhoneSet(b ? "x" : "+1"); }, "[\"+1\"]",
         GET(rtcp, SDESPhoneGet), "", "+1"},
        {"RTCP.SetSDESLoc", [](Endpoints& e, bool b) { e.rtcp->SDESLocSet(b ? "x" : "lab"); }, "[\"lab\"]",
         GET(rtcp, SDESLocGet), "", "lab"},
        {"RTCP.SetSDESTool", [](Endpoints& e, bool b) { e.rtcp->SDESToolSet(b ? "x" : "tool"); }, "[\"tool\"]",
         GET(rtcp, SDESToolGet), "", "tool"},
        {"RTCP.SetSDESNote", [](Endpoints& e, bool b) { e.rtcp->SDESNoteSet(b ? "x" : "note"); }, "[\"note\"]",
         GET(rtcp, SDESNoteGet), "", "note"},
        {"RTCP.SetSDESSendCName", [](Endpoints& e, bool b) { e.rtcp->SDESSendCNameSet(!b); }, "[1]",
         GET(rtcp, SDESSendCNameGet), "0", "1"},
        {"RTCP.SetSDESSendName", [](Endpoints& e, bool b) { e.rtcp->SDESSendNameSet(!b); }, "[1]",
         GET(rtcp, SDESSendNameGet), "0", "1"},
        {"RTCP.SetSDESSendEmail", [](Endpoints& e, bool b) { e.rtcp->SDESSendEmailSet(!b); }, "[1]",
         GET(rtcp, SDESSendEmailGet), "0", "1"},
        {"RTCP.SetSDESSendPhone", [](Endpoints& e, bool b) { e.rtcp->SDESSendPhoneSet(!b); }, "[1]",
         GET(rtcp, SDESSendPhoneGet), "0", "1"},
        {"RTCP.SetSDESSendLoc", [](Endpoints& e, bool b) { e.rtcp->SDESSendLocSet(!b); }, "[1]",
         GET(rtcp, SDESSendLocGet), "0", "1"},
        {"RTCP.SetSDESSendNote", [](Endpoints& e, bool b) { e.rtcp->SDESSendNoteSet(!b); }, "[1]",
         GET(rtcp, SDESSendNoteGet), "0", "1"},
        {"RTCP.SetSDESSendTool", [](Endpoints& e, bool b) { e.rtcp->SDESSendToolSet(!b); }, "[1]",
         GET(rtcp, SDESSendToolGet), "0", "1"},
        {"RTCP.SetInboundEncryptionProtocol",
         [](Endpoints& e, bool b) { e.rtcp->InboundEncryptionProtocolSet(RtcpEnc(b ? 9 : 11)); }, "[11]",
         GET(rtcp, InboundEncryptionProtocolGet), "0", "11"},
        {"RTCP.SetOutboundEncryptionProtocol",
         [](Endpoints& e, bool b) { e.rtcp->OutboundEncryptionProtocolSet(RtcpEnc(b ? 9 : 12)); }, "[12]",
         GET(rtcp, OutboundEncryptionProtocolGet), "0", "12"},
        {"RTCP.SetInboundAuthenticationProtocol",
         [](Endpoints& e, bool b) { e.rtcp->InboundAuthenticationProtocolSet(RtcpAuth(b ? 9 : 13)); }, "[13]",
         GET(rtcp, InboundAuthenticationProtocolGet), "0", "13"},
        {"RTCP.SetOutboundAuthenticationProtocol",
         [](Endpoints& e, bool b) { e.rtcp->OutboundAuthenticationProtocolSet(RtcpAuth(b ? 9 : 14)); }, "[14]",
         GET(rtcp, OutboundAuthenticationProtocolGet), "0", "14"},
        {"RTCP.SetMinRtcpPacketSize", [](Endpoints& e, bool b) { e.rtcp->MinRtcpPacketSizeSet(b ? 9 : 128); }, "[128]",
         GET(rtcp, MinRtcpPacketSizeGet), "0", "128"},
        {"RTCP.SetDisableRtcpReports", [](Endpoints& e, bool b) { e.rtcp->DisableRtcpReportsSet(!b); }, "[1]",
         GET(rtcp, DisableRtcpReportsGet), "0", "1"},
        {"RTCP.SetDisableRtcpBye", [](Endpoints& e, bool b) { e.rtcp->DisableRtcpByeSet(!b); }, "[1]",
         GET(rtcp, DisableRtcpByeGet), "0", "1"},
        {"RTCP.SetEnableRtcpXr", [](Endpoints& e, bool b) { e.rtcp->EnableRtcpXrSet(!b); }, "[1]",
         GET(rtcp, EnableRtcpXrGet), "0", "1"},
        {"RTCP.SetOutboundCaptureId", [](Endpoints& e, bool b) { e.rtcp->OutboundCaptureIdSet(b ? 9 : 77); }, "[77L]",
         GET(rtcp, OutboundCaptureIdGet), "0", "77"},
    };
    // The table is static, so the reference outlives the call; the rows are built once, on first
    // use.
    return rows;
}

// Values that are sent and kept nowhere.
struct SentOnly {
    const char* command;
    // One value is enough here: with no getter to compare, the refusal is tested by sending the
    // same value again.
    std::function<void(Endpoints&)> set;
    const char* sent;
};

// A command may stand in two rows to cover two shapes of its value, such as a filled and an empty
// list of payload blocks.
const std::vector<SentOnly>& SentOnlySettings() {
    // Bytes keep their full length: {'k', 0, 0xff} is sent as three bytes, and the zero does not
    // end them. A payload block has its bytes first in C++ but last in the request, so {{'a',
    // 'b'}, 1, 2, 3, 4, 5} becomes [1, 2, 3, 4, 5, "ab"]. Several sequence numbers go out as
    // i32(1, -2, 3), a single one as the bare [4]. Empty values are sent as "" or [], not skipped.
    static const std::vector<SentOnly> rows = {
        {"RTP.SetOutboundSecret", [](Endpoints& e) { e.rtp->OutboundSecretSet({'k', 0, 0xff}); }, "[\"k\\x00\\xff\"]"},
        {"RTP.SetOutboundPad", [](Endpoints& e) { e.rtp->OutboundPadSet({}); }, "[\"\"]"},
        {"RTP.SetInboundSecret", [](Endpoints& e) { e.rtp->InboundSecretSet({'s', 'e', 'c'}); }, "[\"sec\"]"},
        {"RTP.SetInboundPad", [](Endpoints& e) { e.rtp->InboundPadSet({'p'}); }, "[\"p\"]"},
        {"RTP.SetInboundPayloadBufferSize", [](Endpoints& e) { e.rtp->InboundPayloadBufferSizeSet(4096); }, "[4096]"},
        {"RTP.SetOutboundPayloadBlock",
         [](Endpoints& e) { e.rtp->OutboundPayloadBlockSet({{{'a', 'b'}, 1, 2, 3, 4, 5}, {{}, -1, 0, 0, 0, 9}}); },
         "[[[1, 2, 3, 4, 5, \"ab\"], [-1, 0, 0, 0, 9, \"\"]]]"},
        {"RTP.SetOutboundPayloadBlock", [](Endpoints& e) { e.rtp->OutboundPayloadBlockSet({}); }, "[[]]"},
        {"RTCP.SetInboundSecret", [](Endpoints& e) { e.rtcp->InboundSecretSet({'s', 'e', 'c'}); }, "[\"sec\"]"},
        {"RTCP.SetInboundPad", [](Endpoints& e) { e.rtcp->InboundPadSet({}); }, "[\"\"]"},
        {"RTCP.SetOutboundSecret", [](Endpoints& e) { e.rtcp->OutboundSecretSet({'s', 'e', 'c'}); }, "[\"sec\"]"},
        {"RTCP.SetOutboundPad", [](Endpoints& e) { e.rtcp->OutboundPadSet({'p', 'a', 'd'}); }, "[\"pad\"]"},
        {"RTCP.SetSequenceNumbers", [](Endpoints& e) { e.rtcp->RtcpSequenceNumbersSet({1, -2, 3}); }, "[i32(1, -2, 3)]"},
        {"RTCP.SetSequenceNumbers", [](Endpoints& e) { e.rtcp->RtcpSequenceNumbersSet({4}); }, "[4]"},
    };
    return rows;
}

struct SettingsFixture : PortFixture {
    // The base class is constructed first, so port and commands are ready when the endpoints are
    // added. Clearing afterwards matters because the tests compare whole request lists, in which
    // requests from the set-up would otherwise stand first.
    SettingsFixture() : endpoints{port->ProtocolRtpAdd(), port->ProtocolRtcpAdd()} { commands.clear(); }

    // rfind with position 0 looks at the start of the text and nowhere else. "RTP." does not match
    // "RTCP.SetLocalPort", so whatever is not RTP gets the RTCP endpoint's id.
    std::string idOf(const std::string& command) const {
        return command.rfind("RTP.", 0) == 0 ? endpoints.rtp->getRemoteId().toString()
                                              : endpoints.rtcp->getRemoteId().toString();
    }

    Endpoints endpoints;
};

// Takes each row through two rounds: a set that the server accepts, then one that it refuses. The
// kept value must change in the first and stay in the second, so a setter may not leave a new
// value behind when its request fails.
TEST(EndpointSettings, EachSetterSendsItsCommandAndKeepsOnlyWhatTheServerTook) {
    SettingsFixture f;
    for (const Cached& row : CachedSettings()) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(row.get(f.endpoints), row.initial);
        f.commands.clear();
        row.set(f.endpoints, false);
        // Comparing the whole list demands exactly one request. For the first row that is
        // "RTP.SetLocalPort", the RTP endpoint's id and "[5004]", separated by blanks.
        EXPECT_EQ(f.commands.requests(), std::vector<std::string>{std::string(row.command) + " " + f.idOf(row.command) +
                                                                  " " + row.sent});
        EXPECT_EQ(row.get(f.endpoints), row.kept);

        // From here the command is refused, and the getter must go on giving the first value: 5004
        // for the first row, not the 9 just tried.
        f.commands.fail(row.command);
        EXPECT_THROW(row.set(f.endpoints, true), API::ConfigError);
        EXPECT_EQ(row.get(f.endpoints), row.kept);
        f.commands.heal(row.command);
    }
    // Getters ask the server nothing.
    f.commands.clear();
    // The results are dropped; what counts is that reading adds nothing to the record that was
    // just emptied.
    for (const Cached& row : CachedSettings()) row.get(f.endpoints);
    EXPECT_TRUE(f.commands.requests().empty());
}

// Without getters, the evidence lies in the requests and in the port's description, which is read
// after the loop, when all the values have been through an accepted and a refused set.
TEST(EndpointSettings, SecretsPadsBlocksAndSequenceNumbersAreSentAsGivenAndKeptNowhere) {
    SettingsFixture f;
    for (const SentOnly& row : SentOnlySettings()) {
        SCOPED_TRACE(row.command);
        f.commands.clear();
        row.set(f.endpoints);
        EXPECT_EQ(f.commands.requests(), std::vector<std::string>{std::string(row.command) + " " + f.idOf(row.command) +
                                                                  " " + row.sent});
        f.commands.fail(row.command);
        // The refusal must reach the caller even though there is no kept value to protect.
        EXPECT_THROW(row.set(f.endpoints), API::ConfigError);
        // Needed for the commands that occur twice: a refusal left on would make the second
        // RTP.SetOutboundPayloadBlock row throw at its first set.
        f.commands.heal(row.command);
    }
    // Nothing of them shows in a description.
    const std::string description = f.port->DescriptionGet();
    // The texts come from the rows above. The search tells case apart, so "sec" does not match a
    // label that begins with "Sec", and the quote after ab keeps that search from matching inside
    // a longer word.
    for (const char* secret : {"sec", "pad", "ab\""}) EXPECT_EQ(description.find(secret), std::string::npos) << secret;
}

// Adding changes one element, but the request carries the complete list. -1 is not stored as a
// source, it empties the list, whereas -2 is an ordinary source, as the table above shows.
TEST(EndpointSettings, ContributingSourcesAreSentWholeAndMinusOneEmptiesThem) {
    SettingsFixture f;
    API::RTPProtocol& rtp = *f.endpoints.rtp;
    const std::string id = rtp.getRemoteId().toString();
    rtp.OutboundContribSourceAdd(-1);  // empty already: sent all the same
    // Traced: 5 gives {5}, 7 gives {5, 7}, -1 gives {} and 9 gives {9}. The 9 shows that nothing
    // from before the reset comes back.
    for (long long source : {5LL, 7LL, -1LL, 9LL}) rtp.OutboundContribSourceAdd(source);
    const std::string command = "RTP.SetOutboundContributingSources " + id + " ";
    // Five calls give five requests, in call order. The list's text depends on its length: i64()
    // when empty, the bare 5L for one element, i64(5, 7) for two.
    EXPECT_EQ(f.commands.requests(), (std::vector<std::string>{command + "[i64()]", command + "[5L]",
                                                               command + "[i64(5, 7)]", command + "[i64()]",
                                                               command + "[9L]"}));
    EXPECT_EQ(rtp.OutboundContribSourceGet(), std::vector<long long>{9});

    f.commands.fail("RTP.SetOutboundContributingSources");
    // Emptying follows the same rule as adding: refused by the server, it leaves {9} in place.
    EXPECT_THROW(rtp.OutboundContribSourceAdd(-1), API::ConfigError);
    EXPECT_EQ(rtp.OutboundContribSourceGet(), std::vector<long long>{9});
}

TEST(EndpointSettings, WrongMacBytesIsKeptHereAndSentNowhere) {
    SettingsFixture f;
    API::RTCPProtocol& rtcp = *f.endpoints.rtcp;
    EXPECT_FALSE(rtcp.WrongRtcpMacBytesGet());
    // The repeated true catches a setter that toggles instead of storing, and the false between
    // the others shows that the value can go both ways.
    for (bool wrong : {true, true, false, true}) {
        rtcp.WrongRtcpMacBytesSet(wrong);
        EXPECT_EQ(rtcp.WrongRtcpMacBytesGet(), wrong);
        EXPECT_NE(rtcp.DescriptionGet().find(std::string("WrongRtcpMacBytes: ") + (wrong ? "1" : "0")),
                  std::string::npos);
    }
    // No command carries it, and it changes no other setting.
    EXPECT_TRUE(f.commands.requests("RTCP.Set").empty());
    // Two other switches of the same endpoint, still at their start value.
    EXPECT_FALSE(rtcp.DisableRtcpReportsGet());
    EXPECT_FALSE(rtcp.DisableRtcpByeGet());
}

// Covers two sources of described values: those a setter kept, and the inbound capture id, which
// is requested from the server while the description is made.
TEST(EndpointSettings, DescriptionsShowTheKeptValues) {
    SettingsFixture f;
    f.endpoints.rtp->LocalSSRCSet(4294967295u);
    f.endpoints.rtcp->SDESCNameSet("me@lab");
    // The reply has to be in place before the RTCP description is made, because that is when the
    // request goes out.
    f.commands.replyWith("RTCP.GetInboundCaptureId", 42LL);
    const std::string rtp = f.endpoints.rtp->DescriptionGet();
    EXPECT_NE(rtp.find("LocalSSRC: -1"), std::string::npos) << rtp;
    // Drops whatever was sent up to here, so that the count at the end concerns the RTCP
    // description alone.
    f.commands.clear();
    const std::string rtcp = f.endpoints.rtcp->DescriptionGet();
    // One value appears under two labels. Neither label contains the other, since one has CC where
    // the other has a single C, so both searches are needed.
    EXPECT_NE(rtcp.find("SDESCCName: me@lab"), std::string::npos) << rtcp;
    EXPECT_NE(rtcp.find("SDESCName: me@lab"), std::string::npos) << rtcp;
    EXPECT_NE(rtcp.find("InboundCaptureId: 42"), std::string::npos) << rtcp;
    EXPECT_EQ(f.commands.requests("RTCP.GetInboundCaptureId").size(), 1u);
}

}  // namespace
