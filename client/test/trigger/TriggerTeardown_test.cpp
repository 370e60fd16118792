// Tear-down of the port's receive analysers against the test server: what each one releases, in
// which order, and the one command it sends. An out-of-sequence analyser releases its snapshot and
// history, destroys its server object, and only then its tag view (with the view's kept format and
// metrics objects); a size distribution trigger releases its snapshot, then destroys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "frame/FrameTagRx.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Logging/Logger.h"
#include "Quorvane/Logging/Logging.h"
#include "support/TrafficServerTestSupport.h"
#include "trigger/OutOfSequence.h"
#include "trigger/OutOfSequenceResultHistory.h"
#include "trigger/OutOfSequenceResultSnapshot.h"
#include "trigger/TriggerSizeDistribution.h"
#include "trigger/TriggerSizeDistributionResultSnapshot.h"

namespace {

using namespace ServerTest;
using Lines = std::vector<std::string>;

struct TeardownSession : Session {
    TeardownSession() : Session(Options()), port(api->PortCreate("nontrunk-1")) {}
    static ServerOptions Options() {
        ServerOptions options;
        options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
        return options;
    }
    // A request after a removal: whatever the removal sent has arrived before its answer.
    Lines SentUpToNow() {
        port->MDLGet();
        Lines sent = server.requests();
        sent.pop_back();
        return sent;
    }
    API::ZephrodynePort* port;
};

// The child handles of API classes finalized while it exists, in order. When `hook` names a handle, its
// line is followed by what `check` answered at that moment, on the releasing thread.
class Finalizing {
public:
    Finalizing(std::string hook, std::function<std::string()> check) : state_(std::make_shared<State>()) {
        state_->hook = std::move(hook);
        state_->check = std::move(check);
        auto& logger = Quorvane::Logging::Logger::Instance();
        saved_ = logger.getTreshold();
        logger.setTreshold(Quorvane::Logging::TRACE);
        logger.setFlushFunction([state = state_](const Quorvane::Logging::LogLine& line) {
            const std::string& text = line.second;
            // The API's own classes only (a snapshot's counter views are an inner detail).
            if (text.rfind("Finalizing ", 0) != 0 || text.find("<API::Detail::") != std::string::npos) return;
            std::lock_guard<std::mutex> lock(state->mutex);
            state->handles.push_back(text.substr(11));
            if (state->handles.back() == state->hook) state->handles.push_back(state->check());
        });
    }
    ~Finalizing() {
        auto& logger = Quorvane::Logging::Logger::Instance();
        logger.setFlushFunction(Quorvane::Logging::FlushFunction());
        logger.setTreshold(saved_);
    }
    Lines handles() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->handles;
    }

private:
    struct State {
        std::mutex mutex;
        Lines handles;
        std::string hook;
        std::function<std::string()> check;
    };
    std::shared_ptr<State> state_;
    Quorvane::Logging::LogLevel saved_;
};

TEST(TriggerTeardown, OutOfSequenceReleasesItsResultsThenDestroysThenReleasesItsTagView) {
    TeardownSession s;
    API::OutOfSequence* analyser = s.port->RxOutOfSequenceBasicAdd();
    const std::string destroy = "OutOfSequence.Destroy " + analyser->getRemoteId().toString();
    analyser->ResultGet();
    analyser->ResultHistoryGet();
    API::FrameTagRx* view = analyser->FrameTagGet();
    EXPECT_EQ(analyser->FrameTagGet(), view);
    EXPECT_EQ(view->GetZephrodyneTaggedRx(), analyser);
    view->FormatGet();
    view->MetricsGet();
    s.server.clearRequests();

    Lines handles;
    {
        // The Destroy is one-way: when the view goes, it must have been sent already, so it
        // arrives while the client waits here (bounded).
        Finalizing log("API::ChildObject<API::FrameTagRx>*",
                       [&] { return s.server.received(destroy) ? "(Destroy arrived)" : "(no Destroy yet)"; });
        s.port->RxOutOfSequenceBasicRemove(*analyser);
        handles = log.handles();
    }
    EXPECT_EQ(handles, (Lines{"API::ChildObject<API::OutOfSequence>*",
                              "API::ChildObject<API::OutOfSequenceResultSnapshot>*",
                              "API::ChildObject<API::OutOfSequenceResultHistory>*", "API::ChildObject<API::FrameTagRx>*",
                              "(Destroy arrived)", "API::ChildObject<API::FrameTagMetrics>*",
                              "API::ChildObject<API::FrameTagFormat>*"}));
    EXPECT_EQ(s.SentUpToNow(), Lines{destroy});
    EXPECT_TRUE(s.port->RxOutOfSequenceBasicGet().empty());
}

TEST(TriggerTeardown, SizeDistributionReleasesItsSnapshotThenDestroys) {
    TeardownSession s;
    API::TriggerSizeDistribution* trigger = s.port->RxTriggerSizeDistributionAdd();
    const std::string destroy = "SizeDistribution.Destroy " + trigger->getRemoteId().toString();
    trigger->ResultGet();
    s.server.clearRequests();

    Lines handles;
    {
        Finalizing log("API::ChildObject<API::TriggerSizeDistributionResultSnapshot>*",
                       [&] { return s.server.count("SizeDistribution.") == 0 ? "(nothing sent yet)" : "(sent)"; });
        s.port->RxTriggerSizeDistributionRemove(*trigger);
        handles = log.handles();
    }
    EXPECT_EQ(handles, (Lines{"API::ChildObject<API::TriggerSizeDistribution>*",
                              "API::ChildObject<API::TriggerSizeDistributionResultSnapshot>*", "(nothing sent yet)"}));
    EXPECT_EQ(s.SentUpToNow(), Lines{destroy});
    EXPECT_TRUE(s.port->RxTriggerSizeDistributionGet().empty());
}

}  // namespace
