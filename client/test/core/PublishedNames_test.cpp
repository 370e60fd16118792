// The names of the API core that programs written against its published C++ interface call:
// each is called or named here with the signature it is published with, so that renaming one,
// or changing what it takes or returns, fails the build (docs/CONVENTIONS.md, Names).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Capability.h"
#include "core/CapabilityValue.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/CountedInstance.h"
#include "core/FileLogChannel.h"
#include "core/LeakChecker.h"
#include "core/LogChannel.h"
#include "core/MetaData.h"
#include "core/PublicExceptions.h"
#include "core/Schedule.h"
#include "core/TimeConvertor.h"
#include "core/WithBackReference.h"
#include "core/ZephrodyneLogger.h"
#include "frame/FrameResultData.h"
#include "http/HTTPResultData.h"
#include "latency/LatencyBasicResultData.h"
#include "latency/LatencyDistributionResultData.h"
#include "stream/StreamResultData.h"
#include "support/ObjectTestSupport.h"
#include "support/TrafficServerTestSupport.h"
#include "tcp/TCPPortNumber.h"
#include "tcp/TCPResultData.h"
#include "tcp/TCPResultSnapshot.h"
#include "trigger/OutOfSequenceResultData.h"
#include "trigger/TriggerBasicResultData.h"

namespace PublishedCoreNames {

using API::Logging::ZephrodyneLogger;
using API::Logging::Channel::FileLogChannel;
using API::Logging::Channel::LogChannel;
using TreeTest::Journal;
using TreeTest::Node;
using Level = ZephrodyneLogger::LogLevel;

// Compares the exact type, so a changed const, reference, noexcept or return type fails the build.
// It needs a name that is not overloaded, because decltype(&X::f) has to find a single function.
template <class A, class B> constexpr bool Same = std::is_same_v<A, B>;
// True when `member`, an overloaded name, has an overload of type T.
template <class T> constexpr bool Has(T member) { return member != nullptr; }

// Object tree, attributes, leak report.
static_assert(std::is_base_of_v<API::WithBackReference, API::AbstractObject>);
// A pointer to member carries the class that declares the function. This line therefore also fails
// if RefreshImpl moves to a base class, even though calls to it would still compile.
static_assert(Same<decltype(&API::AbstractObject::RefreshImpl), void (API::AbstractObject::*)()>);
static_assert(Same<decltype(&API::MetaData::RegisterAttributeImpl),
                   void (API::MetaData::*)(const std::string&, std::function<std::string()>)>);
// The explicit template argument of Has gives the conversion a target type, which lets the
// compiler pick one overload out of several. The Identity<int> parameter is a tag that carries
// only the type to convert.
static_assert(Has<std::string (*)(const int&, API::MetaData::Identity<int>)>(&API::MetaData::ToStringImpl<int>));
static_assert(Same<decltype(&API::ChildObject<Node>::Get), Node* (API::ChildObject<Node>::*)() const>);
static_assert(Same<decltype(&API::ChildObjects<Node>::Add), Node* (API::ChildObjects<Node>::*)(Node*)>);
static_assert(Same<decltype(&API::ChildObjects<Node>::Remove), void (API::ChildObjects<Node>::*)(Node&)>);
static_assert(Same<decltype(&API::ChildObjects<Node>::Get), std::vector<Node*> (API::ChildObjects<Node>::*)() const>);
static_assert(Same<decltype(&API::LeakChecker::Instance), API::LeakChecker& (*)()>);
static_assert(Same<decltype(&API::LeakChecker::Push), void (API::LeakChecker::*)(API::CountedInstance*) const>);
// Since C++17 noexcept is part of a function's type, so Pop must keep it and Push, one line up,
// must stay without it for these exact comparisons to hold.
static_assert(Same<decltype(&API::LeakChecker::Pop), void (API::LeakChecker::*)(API::CountedInstance*) const noexcept>);
static_assert(Same<decltype(&API::LeakChecker::ReportLeaks), void (API::LeakChecker::*)() const>);

// Schedules and capabilities.
static_assert(Has<API::SchedulableObject& (API::Schedule::*)()>(&API::Schedule::GetSchedulableObject));
// The const and non-const forms are checked separately: losing either one would break callers that
// hold the schedule that way, and a check of the other would not notice.
static_assert(Has<const API::SchedulableObject& (API::Schedule::*)() const>(&API::Schedule::GetSchedulableObject));
static_assert(Has<void (API::Capability::*)(const Quorvane::Communication::Capability<long long>&)>(
    &API::Capability::Update));
static_assert(Has<void (API::CapabilityValue::*)(long long)>(&API::CapabilityValue::Update));

// Time conversion.
static_assert(Same<decltype(&API::TimeConvertor::GetNanoseconds), long long (API::TimeConvertor::*)() const>);
static_assert(Same<decltype(&API::TimeConvertor::ToMillisecondsLong), long long (API::TimeConvertor::*)() const>);
static_assert(Same<decltype(&API::TimeConvertor::ToMillisecondsInt), unsigned int (API::TimeConvertor::*)() const>);
// A static member function has a plain function pointer type. Making this one non-static, so that
// callers need an object, would fail here.
static_assert(Same<decltype(&API::TimeConvertor::MillisecondsIntToNanoseconds), long long (*)(int)>);
static_assert(Same<decltype(&API::TimeConvertor::MillisecondsLongToNanoseconds), long long (*)(long long)>);

// The logger and its channels.
static_assert(Same<decltype(&ZephrodyneLogger::GetInstance), ZephrodyneLogger& (*)()>);
static_assert(Same<decltype(&ZephrodyneLogger::AddLogChannel), void (ZephrodyneLogger::*)(LogChannel&)>);
static_assert(Same<decltype(&ZephrodyneLogger::RemoveLogChannel), void (ZephrodyneLogger::*)(LogChannel&)>);
static_assert(Same<decltype(&ZephrodyneLogger::Log), void (ZephrodyneLogger::*)(Level, const std::string&)>);
static_assert(Same<decltype(&ZephrodyneLogger::LogLevelName), const std::string& (*)(Level)>);
static_assert(Same<decltype(&ZephrodyneLogger::Enable), void (ZephrodyneLogger::*)(Level)>);
static_assert(Same<decltype(&ZephrodyneLogger::Disable), void (ZephrodyneLogger::*)(Level)>);
static_assert(Same<decltype(&ZephrodyneLogger::IsEnabled), bool (ZephrodyneLogger::*)(Level) const>);
static_assert(Same<decltype(&LogChannel::Log), void (LogChannel::*)(const std::string&)>);
static_assert(Same<decltype(&LogChannel::EnableTimestamp), void (LogChannel::*)()>);
static_assert(Same<decltype(&LogChannel::DisableTimestamp), void (LogChannel::*)()>);
static_assert(Same<decltype(&FileLogChannel::OpenLogFile), void (FileLogChannel::*)(const std::string&)>);
// The string is taken by value here and by const reference in OpenLogFile. The exact comparison
// keeps the two apart, although a call would look the same with either.
static_assert(Same<decltype(&FileLogChannel::SetFileName), void (FileLogChannel::*)(std::string)>);
static_assert(Same<decltype(&FileLogChannel::GetFileName), const std::string& (FileLogChannel::*)() const>);
static_assert(Same<decltype(&FileLogChannel::Close), void (FileLogChannel::*)()>);
static_assert(Same<decltype(&FileLogChannel::CloseLogFile), void (FileLogChannel::*)()>);
static_assert(Same<decltype(&FileLogChannel::IsOpen), bool (FileLogChannel::*)() const>);
static_assert(Same<decltype(&FileLogChannel::LogToChannel), void (FileLogChannel::*)(const std::string&)>);

// The samples of the result histories (and the TCP snapshot) take a newer reading with `update`.
namespace Wire = Quorvane::Communication;
using TcpCounters = std::map<Wire::TCP::SessionInfo::CounterId, long long>;
// (An update that a sample inherits from the template of its kind is named through its class.)
template <class Member, class Published> constexpr bool Inherited = std::is_convertible_v<Member, Published>;
// A pointer to a base class member converts implicitly to a pointer to a derived class member, but
// not the other way round. Inherited thus accepts an update declared in a base template where Same
// would refuse it, while the parameter and return types still have to match.
static_assert(Inherited<decltype(&API::StreamResultData::update),
                        void (API::StreamResultData::*)(Wire::Stream::Counters)>);
static_assert(Inherited<decltype(&API::FrameResultData::update), void (API::FrameResultData::*)(Wire::Frame::Counters)>);
// Same is used here because update is declared by the class itself; the counters come by const
// reference, unlike the by-value ones around it.
static_assert(Same<decltype(&API::TriggerBasicResultData::update),
                   void (API::TriggerBasicResultData::*)(const Wire::Trigger::Counters&)>);
static_assert(Inherited<decltype(&API::OutOfSequenceResultData::update),
                        void (API::OutOfSequenceResultData::*)(Wire::OutOfSequence::Counters)>);
static_assert(Inherited<decltype(&API::LatencyBasicResultData::update),
                        void (API::LatencyBasicResultData::*)(Wire::Latency::Basic::Counters)>);
static_assert(Same<decltype(&API::LatencyDistributionResultData::update),
                   void (API::LatencyDistributionResultData::*)(const Wire::Latency::Tracker::Counters&,
                                                                const std::vector<long long>&)>);
static_assert(Same<decltype(&API::TCPResultData::update), void (API::TCPResultData::*)(TcpCounters)>);
static_assert(Same<decltype(&API::TCPResultSnapshot::update), void (API::TCPResultSnapshot::*)(TcpCounters)>);
static_assert(Same<decltype(&API::HTTPResultData::update),
                   void (API::HTTPResultData::*)(Wire::HTTP::SessionInfo::Counters)>);

class Partner : public API::WithBackReference::AbstractBackReference {
public:
    void ObjectDestroyed(API::WithBackReference& object) override {
        // The address is stored as a number, since the object is on its way out and must not be
        // used after this call.
        told.push_back(reinterpret_cast<std::uintptr_t>(&object));
    }
    std::vector<std::uintptr_t> told;
};

// Compares addresses only and never follows the pointer, so it can be asked about an object
// whatever its state. The register is read anew on each call.
bool Live(const API::CountedInstance* object) {
    const auto live = API::CountedInstance::LiveInstances();
    return std::find(live.begin(), live.end(), object) != live.end();
}

TEST(PublishedNames, OfTheApiCoreAreCalledAsPublished) {
    Journal journal;
    Partner partner;
    std::uintptr_t told = 0;
    {
        // Declared before list, so it is destroyed after it: the nodes a and b, which have root as
        // their parent, go before the parent does. Swapping the two declarations would turn that
        // order round.
        API::ChildObject<Node> root(new Node(nullptr, "root", journal));
        API::ChildObjects<Node> list;
        Node* a = list.Add(new Node(root.Get(), "a", journal));
        Node* b = list.Add(new Node(root.Get(), "b", journal));
        EXPECT_EQ(list.Find([](const Node& n) { return n.GetMetaDataName() == "b"; }), b);
        // The list owns its nodes, so b must not be used after this line; only a is left to
        // compare.
        list.Remove(*b);
        EXPECT_EQ(list.Get(), (std::vector<Node*>{a}));

        // The leak report's register, entered and left by hand.
        EXPECT_TRUE(Live(a));
        // Pop and Push change the register alone. The node stays alive and is used again below,
        // and it is entered again so that its later destruction starts from the usual state.
        API::LeakChecker::Instance().Pop(a);
        EXPECT_FALSE(Live(a));
        API::LeakChecker::Instance().Push(a);
        EXPECT_TRUE(Live(a));

        // An API object tells the partner attached to it when it dies.
        a->SetBackReference(&partner);
        EXPECT_EQ(&a->GetAbstractBackReference(), &partner);
        // The cast picks the WithBackReference part of the node, whose address can differ from
        // that of the Node. The partner is handed a reference to that part, so this is the number
        // it will record.
        told = reinterpret_cast<std::uintptr_t>(static_cast<API::WithBackReference*>(a));
    }
    // The list destroyed a at the end of the block. partner and journal are declared outside it
    // and outlive the nodes; exactly one entry shows that the partner was told once.
    EXPECT_EQ(partner.told, (std::vector<std::uintptr_t>{told}));
    EXPECT_EQ(API::MetaData::ToStringImpl(42, API::MetaData::Identity<int>()), "42");

    const API::TimeConvertor twoSeconds("2s");
    // Two seconds are 2 x 1,000,000,000 ns, and dividing by 1,000,000 gives the 2000 ms that both
    // forms below return, one as long long and one as unsigned int.
    EXPECT_EQ(twoSeconds.GetNanoseconds(), 2000000000LL);
    EXPECT_EQ(twoSeconds.ToMillisecondsLong(), 2000LL);
    EXPECT_EQ(twoSeconds.ToMillisecondsInt(), 2000u);
    EXPECT_EQ(API::TimeConvertor::MillisecondsIntToNanoseconds(3), 3000000LL);
    EXPECT_EQ(API::TimeConvertor::MillisecondsLongToNanoseconds(4), 4000000LL);

    // The port-number check, by the ranged value it makes.
    ServerTest::Session session;
    const auto port = [&session](int value) {
        // The wanted type and its argument type are given explicitly, and the server object of the
        // session comes along as the first argument, so a session has to exist even for this plain
        // value check.
        return API::try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(*session.api, value);
    };
    EXPECT_EQ(port(80).get(), 80);
    // Zero is outside the accepted range, and the caller sees the refusal as a ConfigError.
    EXPECT_THROW(port(0), API::ConfigError);
}

}  // namespace PublishedCoreNames
