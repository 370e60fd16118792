// Which API object a pointer handed to scripts names, and which objects a script may delete.
#include <gtest/gtest.h>

#include <new>
#include <type_traits>
#include <vector>

#include "core/CountedInstance.h"
#include "runtime/Identity.h"
#include "runtime/Ownership.h"

namespace {

struct Whole : API::CountedInstance {};
struct Owned : API::CountedInstance {};
struct Plain {};
// A part of a Whole, with no place of its own in the register of live objects.
struct Part {
    // A null whole is allowed and stands for a part that belongs to no object.
    Whole* whole = nullptr;
};

}  // namespace

// A specialization cannot be declared inside the unnamed namespace, which does not enclose
// Zephrodyne::Python, so that namespace is closed here and opened again below. It must also come
// before the first use of the trait with this type.
template <> struct Zephrodyne::Python::PartOfObject<Part> : std::true_type {
    // A part answers with the serial of its whole, so it stops naming a live object when the whole
    // dies.
    static unsigned long long SerialOf(const Part* part) { return Zephrodyne::Python::SerialOf(part->whole); }
};
// Allows scripts to delete Owned objects although they are counted; Whole has no such entry and is
// refused.
template <> struct Zephrodyne::Python::ScriptOwned<Owned> : std::true_type {};

namespace {

using Zephrodyne::Python::MayDelete;
using Zephrodyne::Python::NoObject;
using Zephrodyne::Python::SerialOf;

TEST(Identity, APointerCarriesTheSerialOfTheObjectLivingThereOnly) {
    // Storage the test controls lets two objects live at the same address one after the other, so
    // only the serial can tell them apart.
    alignas(Whole) unsigned char memory[sizeof(Whole)];
    auto* first = new (memory) Whole;
    const unsigned long long serial = first->InstanceSerial();
    EXPECT_EQ(SerialOf(first), serial);
    EXPECT_EQ(SerialOf(static_cast<const Whole*>(first)), serial);
    EXPECT_TRUE(Zephrodyne::Python::SerialIsLive(serial));
    first->~Whole();
    EXPECT_EQ(SerialOf(first), NoObject) << "a dangling pointer is answered from the register alone";
    EXPECT_FALSE(Zephrodyne::Python::SerialIsLive(serial));
    auto* second = new (memory) Whole;
    EXPECT_NE(SerialOf(second), serial) << "a new object in the dead one's memory is another object";
    EXPECT_FALSE(Zephrodyne::Python::SerialIsLive(serial));
    second->~Whole();

    Plain plain;
    // Zero is the answer both for a type that is not counted and for a null pointer.
    EXPECT_EQ(SerialOf(&plain), 0u);
    EXPECT_EQ(SerialOf(static_cast<Whole*>(nullptr)), 0u);
    auto* whole = new (memory) Whole;
    Part part{whole};
    EXPECT_EQ(SerialOf(&part), whole->InstanceSerial());
    const std::vector<Whole*> objects{whole, nullptr};
    // One serial for each element in list order, with 0 holding the place of the null.
    EXPECT_EQ(Zephrodyne::Python::SerialsOf(objects), (std::vector<unsigned long long>{whole->InstanceSerial(), 0}));
    whole->~Whole();
    EXPECT_EQ(SerialOf(&part), NoObject);
}

TEST(Identity, ADestructorFunctionDeletesOnlyWhatTheScriptOwns) {
    Whole object;
    Owned owned;
    Plain plain;
    Part part;
    EXPECT_FALSE(MayDelete(&object));
    // Null is accepted even for a type whose objects are refused, since deleting null does
    // nothing.
    EXPECT_TRUE(MayDelete(static_cast<const Whole*>(nullptr)));
    EXPECT_FALSE(MayDelete(&part));
    EXPECT_TRUE(MayDelete(&owned));
    EXPECT_TRUE(MayDelete(&plain));
}

}  // namespace
