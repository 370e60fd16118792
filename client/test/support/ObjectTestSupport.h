#pragma once
// Test objects for the object core: a node that records every step of its life in a journal
// shared by the test, and a capture of log lines.

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/AbstractObject.h"
#include "core/ChildObjects.h"
#include "core/Proxy.h"
#include "Quorvane/Logging/Logger.h"
#include "Quorvane/Logging/Logging.h"

namespace TreeTest {

using Journal = std::vector<std::string>;

// An object named `name` that writes "init <name>", "refresh <name>", "finalize <name>" and
// "delete <name>" into the journal, and owns the children made with AddChild.
class Node : public API::AbstractObject, public proxy::Proxiable<Node> {
public:
    enum class Failure { None, Initialize, FinalizeStd, FinalizeOther };

    Node(API::AbstractObject* parent, const std::string& name, Journal& journal, Failure failure = Failure::None)
        : AbstractObject(parent, name), journal_(journal), failure_(failure) {}
    ~Node() override { journal_.push_back("delete " + GetMetaDataName()); }

    void Initialize() override {
        journal_.push_back("init " + GetMetaDataName());
        if (failure_ == Failure::Initialize) throw std::invalid_argument("no init");
        AbstractObject::Initialize();
    }
    void Finalize() override {
        journal_.push_back("finalize " + GetMetaDataName());
        children_.clear();
        if (failure_ == Failure::FinalizeStd) throw std::runtime_error("x");
        if (failure_ == Failure::FinalizeOther) throw 42;
        AbstractObject::Finalize();
    }
    void RefreshImpl() override { journal_.push_back("refresh " + GetMetaDataName()); }

    Node* AddChild(const std::string& name) { return children_.Add(new Node(this, name, journal_)); }

private:
    Journal& journal_;
    Failure failure_;
    API::ChildObjects<Node> children_;
};

// A second kind of object, for searches by type.
class Leaf : public Node {
public:
    using Node::Node;
};

// Collects log lines from the process-wide logger, with the threshold at TRACE, for its lifetime.
// The lines live in state shared with the sink, so a line that another thread (the I/O thread
// completing a late reply) logs while the capture is being removed lands in it harmlessly.
class LogCapture {
public:
    LogCapture() : state_(std::make_shared<State>()) {
        auto& logger = Quorvane::Logging::Logger::Instance();
        saved_ = logger.getTreshold();
        logger.setTreshold(Quorvane::Logging::TRACE);
        logger.setFlushFunction([state = state_](const Quorvane::Logging::LogLine& line) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->lines.push_back(line);
        });
    }
    ~LogCapture() {
        auto& logger = Quorvane::Logging::Logger::Instance();
        logger.setFlushFunction(Quorvane::Logging::FlushFunction());
        logger.setTreshold(saved_);
    }
    std::vector<Quorvane::Logging::LogLine> lines() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->lines;
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<Quorvane::Logging::LogLine> lines;
    };
    Quorvane::Logging::LogLevel saved_;
    std::shared_ptr<State> state_;
};

}  // namespace TreeTest
