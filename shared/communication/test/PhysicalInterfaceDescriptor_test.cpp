/*
 * Checks how a physical interface descriptor is read from and written to a list of attribute
 * nodes, where position alone decides which field a node fills. The tests build that list with
 * shared helpers, vary the interface id node or the list's length, and unpack it. They cover
 * extra, missing and empty input, packing back to nodes, and a reply holding several descriptors.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Quorvane/Communication/Server/PhysicalInterfaceDescriptor.h"

namespace {

using Quorvane::Communication::Server::PhysicalInterfaceDescriptor;
using Quorvane::RPC::Pack;
using Quorvane::RPC::RecursiveAttribute;
using Quorvane::RPC::RemoteId;
using Quorvane::RPC::Unpack;

RecursiveAttribute Text(const std::string& s) { return RecursiveAttribute(std::vector<std::string>{s}); }

// The eight fields as a server sends them, with `interfaceIds` as the third node.
std::vector<RecursiveAttribute> DescriptorNodes(RecursiveAttribute interfaceIds) {
    // The order here is the wire order, so the interface ids sit at index 2 and the product name
    // at index 7.
    return {RecursiveAttribute(std::vector<long long>{1}),
            Text("port-0/1"),
            std::move(interfaceIds),
            Text("ethernet"),
            Text("Up"),
            Text("00:ff:10:20:30:40"),
            Text("Vendor"),
            Text("Card 10G")};
}

TEST(PhysicalInterfaceDescriptorTest, ReadsTheEightFieldsInOrder) {
    std::vector<RecursiveAttribute> nodes = DescriptorNodes(RecursiveAttribute(std::vector<long long>{11, 12}));
    // A ninth node must be ignored: reading still succeeds, and packing later yields eight nodes,
    // not nine.
    nodes.push_back(Text("a later field"));
    PhysicalInterfaceDescriptor d;
    Unpack(RecursiveAttribute(nodes), d);

    EXPECT_EQ(d.getServerId(), RemoteId(1));
    EXPECT_EQ(d.getPhysicalInterfaceId(), RemoteId("port-0/1"));
    EXPECT_EQ(d.getInterfaceIds(), (std::vector<RemoteId>{RemoteId(11), RemoteId(12)}));
    EXPECT_EQ(d.getInterfaceType(), "ethernet");
    EXPECT_EQ(d.getLinkStatus(), "Up");
    EXPECT_EQ(d.getMACAddress(), "00:ff:10:20:30:40");
    EXPECT_EQ(d.getVendorName(), "Vendor");
    EXPECT_EQ(d.getProductName(), "Card 10G");

    // Packing gives the same eight nodes back.
    const RecursiveAttribute packed = Pack(d);
    const auto& children = packed.getVector<RecursiveAttribute>();
    // Stops the test on a wrong size, since the lines below index up to children[7].
    ASSERT_EQ(children.size(), 8u);
    EXPECT_EQ(children[0].getVector<long long>(), std::vector<long long>{1});
    EXPECT_EQ(children[1].getVector<std::string>(), std::vector<std::string>{"port-0/1"});
    EXPECT_EQ(children[2].getVector<long long>(), (std::vector<long long>{11, 12}));
    EXPECT_EQ(children[7].getVector<std::string>(), std::vector<std::string>{"Card 10G"});
}

TEST(PhysicalInterfaceDescriptorTest, AnEmptyInterfaceListTravelsAsTheDefaultNode) {
    PhysicalInterfaceDescriptor d;
    Unpack(RecursiveAttribute(DescriptorNodes(RecursiveAttribute())), d);
    EXPECT_TRUE(d.getInterfaceIds().empty());
    EXPECT_EQ(d.getProductName(), "Card 10G");

    // Taken as a copy, because the packed node it comes from is a temporary that ends with this
    // statement.
    const RecursiveAttribute ids = Pack(d).getVector<RecursiveAttribute>()[2];
    // An empty id list is packed as an INT32 node of size zero, although filled lists of numbers
    // travel as long long.
    EXPECT_EQ(ids.kind(), RecursiveAttribute::Kind::INT32);
    EXPECT_EQ(ids.size(), 0u);
}

TEST(PhysicalInterfaceDescriptorTest, AShortListFailsAndLeavesTheTargetAlone) {
    std::vector<RecursiveAttribute> nodes = DescriptorNodes(RecursiveAttribute(std::vector<long long>{11}));
    // Drops the product name and leaves seven nodes, so the first seven fields could still be
    // read.
    nodes.pop_back();
    PhysicalInterfaceDescriptor d;
    // Set beforehand so that a partial write would show. The server id, the first field on the
    // wire, must also stay empty although its node was present.
    d.setProductName("kept");
    EXPECT_THROW(Unpack(RecursiveAttribute(nodes), d), std::out_of_range);
    EXPECT_EQ(d.getProductName(), "kept");
    EXPECT_TRUE(d.getServerId().isEmpty());
}

TEST(PhysicalInterfaceDescriptorTest, ReadsAReplyListingSeveralInterfaces) {
    // The outer list holds one node list per interface. Ids may be numbers in one descriptor and
    // texts in the next, and both become RemoteId values.
    const RecursiveAttribute reply(std::vector<RecursiveAttribute>{
        RecursiveAttribute(DescriptorNodes(RecursiveAttribute(std::vector<long long>{11}))),
        RecursiveAttribute(DescriptorNodes(RecursiveAttribute(std::vector<std::string>{"if-a", "if-b"})))});
    std::vector<PhysicalInterfaceDescriptor> all;
    Unpack(reply, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].getInterfaceIds(), std::vector<RemoteId>{RemoteId(11)});
    EXPECT_EQ(all[1].getInterfaceIds(), (std::vector<RemoteId>{RemoteId("if-a"), RemoteId("if-b")}));
}

}  // namespace
