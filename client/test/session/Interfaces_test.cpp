// The interface tree that a traffic server's interface list builds, the link enumerations, and
// ports created on interfaces.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/InvalidEnumException.h"
#include "support/ObjectTestSupport.h"
#include "session/PhysicalInterface.h"
#include "session/PhysicalInterfaceType.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "support/TrafficServerTestSupport.h"
#include "core/UserIdentity.h"
#include "session/ZephrodyneInterface.h"
#include "port/ZephrodynePort.h"

namespace {

using namespace ServerTest;
using API::LinkStatus;
using API::LinkType;
using API::PhysicalInterface;
using API::PhysicalInterfaceType;
using API::ZephrodyneInterface;
using API::ZephrodynePort;

// Keeps the order of the list, which the tests compare along with the names. The pointers must not
// be null.
std::vector<std::string> Names(const std::vector<PhysicalInterface*>& physicals) {
    std::vector<std::string> names;
    for (PhysicalInterface* p : physicals) names.push_back(p->NameGet());
    return names;
}

// Six descriptors, of which four become physical interfaces. The arguments are type, MAC address,
// interface ids and, where given, the link status. They cover a trunk with and without members, a
// surplus id on a plain interface, and two types that are left out.
ServerOptions MixedServer() {
    ServerOptions options;
    options.interfaces = {
        MakeDescriptor("trunk", "00:01", {RemoteId(11LL), RemoteId(12LL), RemoteId(13LL)}),
        MakeDescriptor("nontrunk", "00:02", {RemoteId(21LL), RemoteId(22LL)}, "Unplugged"),
        MakeDescriptor("router", "00:09", {RemoteId(91LL)}),  // unknown type: left out
        MakeDescriptor("trunk", "00:03", {}),
        MakeDescriptor("USB", "00:04", {RemoteId(41LL)}),  // the name counter needs the exact text
        MakeDescriptor("usb", "00:05", {RemoteId("usb-port")}),
    };
    return options;
}

// Runs in two stages on one session: the tree as built while connecting, then the same tree after
// an update. Pointers taken in the first stage are used again in the second, so the update must
// keep the existing objects.
TEST(PhysicalInterfaces, AreNamedPerTypeAndBuildTheirInterfaces) {
    // Has to exist before the session, since the errors counted below are logged while connecting
    // builds the tree.
    TreeTest::LogCapture log;
    Session session(MixedServer());
    API::ZephrodyneServer& server = *session.api;

    const std::vector<PhysicalInterface*> physicals = server.PhysicalInterfacesGet();
    // Numbers are counted per type, and a descriptor that is left out uses none: the last one is
    // usb-1 although "USB" came before it.
    EXPECT_EQ(Names(physicals), (std::vector<std::string>{"trunk-1", "nontrunk-1", "trunk-2", "usb-1"}));
    // Ids run across the types over what was built, so the skipped router leaves no gap: the
    // second trunk has id 2, not 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(physicals[i]->IdGet(), i);
    // A trunk member adds its own number to the physical name, a plain interface takes that name
    // as it is, and trunk-2 without members adds nothing.
    EXPECT_EQ(server.InterfaceNamesGet(),
              (std::vector<std::string>{"trunk-1-1", "trunk-1-2", "trunk-1-3", "nontrunk-1", "usb-1"}));

    // Trunk members count from 1 in the descriptor's order; other kinds have one interface, on
    // the first id, with port id 0.
    const std::vector<ZephrodyneInterface*> members = physicals[0]->ZephrodyneInterfaceGet();
    ASSERT_EQ(members.size(), 3u);
    // The list counts from 0 and port ids from 1, so index 1 is port 2 with the descriptor's
    // second id, 12.
    EXPECT_EQ(members[1]->PortIdGet(), 2);
    EXPECT_EQ(members[1]->getRemoteId(), RemoteId(12LL));
    EXPECT_EQ(&members[1]->GetPhysicalInterface(), physicals[0]);
    const ZephrodyneInterface* plain = physicals[1]->ZephrodyneInterfaceGet().at(0);
    // The descriptor lists 21 and 22; the second id gets no interface.
    EXPECT_EQ(physicals[1]->ZephrodyneInterfaceCountGet(), 1u);
    EXPECT_EQ(plain->PortIdGet(), 0);
    EXPECT_EQ(plain->getRemoteId(), RemoteId(21LL));
    EXPECT_EQ(physicals[2]->ZephrodyneInterfaceCountGet(), 0u);
    EXPECT_EQ(physicals[0]->getRemoteId(), RemoteId(std::string("phys-00:01")));

    EXPECT_EQ(physicals[1]->LinkStatusGet(), LinkStatus::Unplugged);
    EXPECT_EQ(physicals[3]->LinkTypeGet(), LinkType::USB);
    EXPECT_EQ(physicals[0]->VendorNameGet(), "Vendor");
    EXPECT_EQ(Names(server.PhysicalInterfacesGetByType(PhysicalInterfaceType::Trunk)),
              (std::vector<std::string>{"trunk-1", "trunk-2"}));
    const std::string described = physicals[0]->DescriptionGet();
    EXPECT_NE(described.find("NumberOfInterfaces: 3"), std::string::npos) << described;
    EXPECT_NE(described.find("Type: trunk"), std::string::npos);

    // Counted before the update below, which reads a list with the same unknown types again.
    int errors = 0;
    for (const auto& line : log.lines())
        if (line.first == Quorvane::Logging::ERROR) ++errors;
    EXPECT_EQ(errors, 4);  // two lines each for "router" and "USB"

    // Known MAC addresses update their interface; new ones continue the counters.
    std::vector<Descriptor> next = MixedServer().interfaces;
    // The same MAC address with a third id and another status: the status must be taken over while
    // the interface count stays 1.
    next[1] = MakeDescriptor("nontrunk", "00:02", {RemoteId(21LL), RemoteId(22LL), RemoteId(23LL)}, "Online");
    next.push_back(MakeDescriptor("nontrunk", "00:06", {RemoteId(61LL)}));
    session.server.setInterfaces(next);
    server.Update();
    // The new MAC address takes the next number of its type, nontrunk-2, and stands last although
    // its type appeared earlier.
    EXPECT_EQ(Names(server.PhysicalInterfacesGet()),
              (std::vector<std::string>{"trunk-1", "nontrunk-1", "trunk-2", "usb-1", "nontrunk-2"}));
    EXPECT_EQ(physicals[1]->LinkStatusGet(), LinkStatus::Online);
    EXPECT_EQ(physicals[1]->ZephrodyneInterfaceCountGet(), 1u);
}

// A failure while the tree is built must undo the whole connection and leave no half-made server
// in the root's list.
TEST(PhysicalInterfaces, ADescriptorThatCannotBeBuiltFailsTheConnection) {
    // The first case fails before any interface is built, the second after one has been.
    const std::vector<Descriptor> broken[] = {
        {MakeDescriptor("nontrunk", "00:01", {})},  // no interface id
        {MakeDescriptor("usb", "00:01", {RemoteId(1LL)}), MakeDescriptor("usb", "00:02", {})},
    };
    API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
    for (const std::vector<Descriptor>& interfaces : broken) {
        ServerOptions options;
        options.interfaces = interfaces;
        TrafficServer server(options);
        // Compared with the count before, not with zero, because the root is one shared instance
        // that may hold other servers.
        const std::size_t before = root->ServerCount();
        EXPECT_THROW(root->ServerAdd("127.0.0.1", server.port(), FiveSeconds), std::out_of_range);
        EXPECT_EQ(root->ServerCount(), before);
    }
}

// Parsing forgives case and nothing else that is tried here. The printed text need not be the
// enumerator's name: NonTrunkUSB gives "usb".
TEST(LinkEnumerations, ParseIgnoringCaseAndPrintTheirTexts) {
    EXPECT_EQ(API::ParseLinkStatus("ONLINE"), LinkStatus::Online);
    EXPECT_EQ(API::ParseLinkType("ethernet"), LinkType::Ethernet);
    EXPECT_EQ(API::ParsePhysicalInterfaceType("NonTrunk"), PhysicalInterfaceType::NonTrunk);
    EXPECT_EQ(API::ConvertLinkStatusToString(LinkStatus::Unplugged), "Unplugged");
    EXPECT_EQ(API::ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType::NonTrunkUSB), "usb");
    std::ostringstream text;
    text << LinkType::USB;
    EXPECT_EQ(text.str(), "USB");

    // Near misses: a leading blank is not trimmed, hence the two blanks after the colon in the
    // expected text, and "trunk2" is not accepted for beginning with a known name.
    const struct {
        std::function<void()> parse;
        std::string info;
    } refused[] = {
        {[] { API::ParseLinkStatus(" Online"); }, "LinkStatus:  Online"},
        {[] { API::ParseLinkType("Wifi"); }, "LinkType: Wifi"},
        {[] { API::ParsePhysicalInterfaceType("trunk2"); }, "PhysicalInterfaceType: trunk2"},
    };
    for (const auto& r : refused) {
        try {
            r.parse();
            // Reached when parse returns normally; without it the test would pass with no
            // exception at all.
            ADD_FAILURE() << r.info;
        } catch (const API::PrivateExceptions::ParseEnumException& e) {
            EXPECT_EQ(e.getInfo(), r.info);
        }
    }
    try {
        API::ConvertLinkStatusToString(static_cast<LinkStatus>(4));
        ADD_FAILURE();
    } catch (const API::InvalidEnumException<LinkStatus>& e) {
        EXPECT_EQ(e.GetAdditionalInfo(), "API::LinkStatus: 4");
    }
    EXPECT_THROW(API::ConvertLinkTypeToString(static_cast<LinkType>(-1)), API::InvalidEnumException<LinkType>);
}

// The same text passes one getter and fails the other: TypeGet ignores case, while LinkTypeGet
// accepts "usb" but not "USB".
TEST(PhysicalInterfaces, TypeIgnoresCaseWhileLinkTypeDoesNot) {
    // A capitalized type is no known name: the server leaves it out, so build the object here.
    Session session;
    PhysicalInterface physical(*session.api, MakeDescriptor("USB", "00:01", {RemoteId(1LL)}), "odd");
    EXPECT_EQ(physical.TypeGet(), PhysicalInterfaceType::NonTrunkUSB);
    try {
        physical.LinkTypeGet();
        ADD_FAILURE();
    } catch (const API::PrivateExceptions::ParseEnumException& e) {
        EXPECT_EQ(e.getInfo(), "Invalid InterfaceType: USB");
    }
}

// Two servers with the same interface, one without and one with the commands, so the client has to
// decide per connection whether to ask.
TEST(Interfaces, SpeedAndSwitchIdAskTheServerWhenItListsTheCommands) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    Session old(options);
    ZephrodyneInterface* plain = old.api->InterfaceGetByName("nontrunk-1");
    // Fixed answers for a server without the commands; the count below shows that nothing was
    // requested for them.
    EXPECT_EQ(plain->SpeedGet(), 1000000000LL);
    EXPECT_EQ(plain->SwitchIdGet(), 1);
    EXPECT_EQ(old.server.count("Interface."), 0u);

    options.speedAndSwitch = true;
    Session current(options);
    ZephrodyneInterface* fast = current.api->InterfaceGetByName("nontrunk-1");
    EXPECT_EQ(fast->SpeedGet(), 10000000000LL);
    EXPECT_EQ(fast->SpeedGet(), 10000000000LL);
    // Two calls, two requests: the speed is not remembered between calls.
    EXPECT_EQ(current.server.count("Interface.GetSpeed 5"), 2u);
    // The answer is read as a signed 32-bit number.
    const struct {
        // The low 32 bits of the reply remain, and the highest of them is the sign: 0x123456789A
        // gives 0x3456789A, while 0x180000000 leaves 0x80000000, which is -2147483648.
        long long reply, id;
    } switchIds[] = {{0x123456789ALL, 0x3456789ALL}, {0x180000000LL, -2147483648LL}, {-1, -1}, {7, 7}};
    for (const auto& c : switchIds) {
        current.server.switchIdReply = c.reply;
        EXPECT_EQ(fast->SwitchIdGet(), c.id) << c.reply;
    }
}

TEST(Interfaces, AreFoundByTheirExactName) {
    Session session(MixedServer());
    EXPECT_EQ(session.api->InterfaceGetByName("trunk-1-2")->NameGet(), "trunk-1-2");
    try {
        // Unlike the parsing of types, the lookup respects case, and the exception carries the
        // name as it was asked for.
        session.api->InterfaceGetByName("TRUNK-1-2");
        ADD_FAILURE();
    } catch (const API::PrivateExceptions::UnknownZephrodyneInterface& e) {
        EXPECT_EQ(e.getInfo(), "TRUNK-1-2");
    }
    EXPECT_THROW(session.api->PortCreate("trunk-1-4"), API::ConfigError);
}

// The steps build on one another: three ways to create a port, a destroy at the wrong interface, a
// real destroy, and a refused creation. The counts include ports made in earlier steps.
TEST(Ports, AreCreatedOnTheirInterfaceAndDestroyedThroughIt) {
    Session session(MixedServer());
    API::ZephrodyneServer& server = *session.api;
    PhysicalInterface* trunk = server.PhysicalInterfacesGet()[0];
    PhysicalInterface* plain = server.PhysicalInterfacesGet()[1];
    ZephrodyneInterface* third = server.InterfaceGetByName("trunk-1-3");

    // The index is the member's port id, counted from 1: 3 leads to trunk-1-3, whose remote id is
    // 13.
    ZephrodynePort* byIndex = server.PortCreate(*trunk, 3);
    ZephrodynePort* byObject = server.PortCreate(*third);
    // A plain interface has no members to choose from, so the 7 has no effect.
    ZephrodynePort* ignoredIndex = server.PortCreate(*plain, 7);
    EXPECT_EQ(&byIndex->GetZephrodyneInterface(), third);
    EXPECT_EQ(byIndex->ParentGet(), third);
    EXPECT_EQ(byIndex->ServerGet(), &server);
    EXPECT_EQ(byIndex->InterfaceNameGet(), "trunk-1-3");
    EXPECT_EQ(ignoredIndex->InterfaceNameGet(), "nontrunk-1");
    EXPECT_EQ(session.server.count("Port.Create 13"), 2u);
    EXPECT_EQ(session.server.lastUser, API::IdentifyUser());
    EXPECT_NE(byIndex->getRemoteId(), byObject->getRemoteId());
    EXPECT_EQ(server.PortGet(), (std::vector<ZephrodynePort*>{byIndex, byObject, ignoredIndex}));

    // A port of another interface is ignored there.
    ZephrodyneInterface* first = server.InterfaceGetByName("trunk-1-1");
    // The call neither throws nor removes anything: the third member still has its two ports.
    first->PortDestroy(*byIndex);
    EXPECT_EQ(third->PortCountGet(), 2u);

    // Copied before the destroy, since byIndex must not be used afterwards.
    const RemoteId gone = byIndex->getRemoteId();
    proxy::Proxy<ZephrodynePort> ref(byIndex);
    server.PortDestroy(*byIndex);
    EXPECT_FALSE(ref);
    EXPECT_EQ(third->PortGet(), std::vector<ZephrodynePort*>{byObject});
    EXPECT_TRUE(session.server.received("Port.Destroy " + gone.toString()));

    // A refused creation keeps nothing and destroys nothing.
    session.server.failPortCreate = true;
    // Clears away the Port.Destroy of the step before, so that the count of 0 at the end belongs
    // to the refused creation.
    session.server.clearRequests();
    EXPECT_THROW(first->PortCreate(), API::PrivateExceptions::UnsupportedConfig);
    EXPECT_EQ(first->PortCountGet(), 0u);
    EXPECT_EQ(first->GetMetaDataChildren().size(), 0u);
    // The server made no port, so there is none to destroy there; the local side must have dropped
    // its object as well, from the ports and from the children.
    EXPECT_EQ(session.server.count("Port.Destroy"), 0u);
}

}  // namespace
