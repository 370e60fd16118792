// The runtime status's converters, and the size-modifier slots of a frame and a stream when making
// a new modifier fails: the one held stays.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/InvalidEnumException.h"
#include "core/PublicExceptions.h"
#include "frame/Frame.h"
#include "frame/FrameSizeModifierGrowing.h"
#include "frame/FrameSizeModifierRandom.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Frame.h"
#include "stream/SizeModifier.h"
#include "stream/Stream.h"
#include "stream/StreamRuntimeStatus.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
using API::StreamRuntimeStatus;
using Status = StreamRuntimeStatus::transmit_status;
using ErrorStatus = StreamRuntimeStatus::transmit_error_status;
using ErrorSource = StreamRuntimeStatus::transmit_error_source;

// Goes through the enum's stream inserter, so a row built with this covers operator<< where its
// neighbours call the Convert function directly. An exception thrown by the inserter passes
// through to the caller, which the refusal check on ErrorSource below relies on.
template <class E> std::string Streamed(E value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

TEST(StreamRuntimeStatus, ConvertersNameEveryEnumeratorAndRefuseOtherValues) {
    const struct {
        std::string text, expected;
    } rows[] = {
        {API::ConvertRuntimeTransmitStatus(Status::UNKNOWN), "UnknownTransmitStatus"},
        {API::ConvertRuntimeTransmitStatus(Status::INACTIVE), "Inactive"},
        {Streamed(Status::ACTIVE), "Active"},
        {API::ConvertRuntimeTransmitErrorStatus(ErrorStatus::UNKNOWN), "UnknownErrorStatus"},
        {API::ConvertRuntimeTransmitErrorStatus(ErrorStatus::NONE), "None"},
        {Streamed(ErrorStatus::OUT_OF_RESOURCES), "OutOfResources"},
        {API::ConvertRuntimeTransmitErrorSource(ErrorSource::UNKNOWN), "UnknownErrorSource"},
        {API::ConvertRuntimeTransmitErrorSource(ErrorSource::NONE), "None"},
        {API::ConvertRuntimeTransmitErrorSource(ErrorSource::INTERFACE_HARDWARE), "Interface"},
        {API::ConvertRuntimeTransmitErrorSource(ErrorSource::SCHEDULING_CONFLICT), "SchedulingConflict"},
        {Streamed(ErrorSource::TXUSER), "TxUser"},
    };
    // EXPECT rather than ASSERT, so one wrong name does not hide mismatches in later rows.
    for (const auto& row : rows) EXPECT_EQ(row.text, row.expected);

    // Written as try and catch because the message is checked too, not just the type. FAIL returns
    // from the test, so a converter that accepts 2 ends it here.
    try {
        API::ConvertRuntimeTransmitStatus(static_cast<Status>(2));
        FAIL() << "no exception";
    } catch (const API::InvalidEnumException<Status>& e) {
        // The text must carry both the enum's qualified name and the refused number.
        EXPECT_NE(std::string(e.what()).find("API::StreamRuntimeStatus::transmit_status: 2"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(Streamed(static_cast<ErrorSource>(-2)), API::InvalidEnumException<ErrorSource>);
    EXPECT_THROW(API::ConvertRuntimeTransmitErrorStatus(static_cast<ErrorStatus>(2)),
                 API::InvalidEnumException<ErrorStatus>);
}

// One interface with id 5. The two size-modifier commands are accepted and ignored, so the
// ConfigErrors expected in the test do not come from these handlers.
ServerOptions SizeModifierServer() {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.moreCommands = [](Quorvane::RPC::Server& server) {
        namespace F = Quorvane::Communication::Frame;
        server.add<F::SetGrowingSizeModifier>([](const RemoteId&, long long, long long, long long, long long) {});
        server.add<F::SetRandomSizeModifier>([](const RemoteId&, long long, long long) {});
    };
    return options;
}

TEST(SizeModifierSlots, AFailedNewModifierLeavesTheHeldOneInPlace) {
    Session s(SizeModifierServer());
    API::Stream* stream = s.api->PortCreate("nontrunk-1")->TxStreamAdd();
    API::Frame* frame = stream->FrameAdd();
    s.server.maximumMdl = 1514;
    API::FrameSizeModifierGrowing* growing = frame->ModifierSizeGrowingSet();
    // Adding at stream level reaches into the frame: its growing slot becomes null and its random
    // slot is filled. The growing pointer is not used as an object after this.
    API::StreamRandomSizeModifier* random = stream->RandomSizeModifierAdd();  // replaces the frame's
    EXPECT_EQ(frame->ModifierSizeGrowingGet(), nullptr);
    API::FrameSizeModifierRandom* held = frame->ModifierSizeRandomGet();
    // Must stop here on null: with an empty slot, the later comparison with held would be null
    // against null and prove nothing.
    ASSERT_NE(held, nullptr);
    (void)growing;

    // The same growing call succeeded at 1514; with the limit at 1500 both the frame's and the
    // stream's way of making one must throw.
    s.server.maximumMdl = 1500;
    EXPECT_THROW(frame->ModifierSizeGrowingSet(), API::ConfigError);
    EXPECT_THROW(stream->GrowingSizeModifierAdd(), API::ConfigError);
    // Pointer comparisons, so an equal but newly made modifier would not pass.
    EXPECT_EQ(frame->ModifierSizeGet(), held);
    EXPECT_EQ(stream->ModifierFrameGet(), random);
    // Still the earlier limit: lowering it to 1500 does not alter the modifier already held.
    EXPECT_EQ(random->MaximumGet(), 1514);
}

}  // namespace
