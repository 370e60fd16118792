// What a wrapper does, read from its name.
#include <gtest/gtest.h>

#include "runtime/WrapperNames.h"

namespace {

using Zephrodyne::Python::IsDestructor;
using Zephrodyne::Python::ListUse;
using Zephrodyne::Python::UseOf;

// Answered by the compiler, as the typemaps ask.
static_assert(UseOf("ZephrodynePortList_append") == ListUse::Appends);
// A wrong answer stops the build, and the call has to be usable in a constant expression to
// compile at all.
static_assert(IsDestructor("delete_ZephrodynePortList"));

// A name that matches no known operation counts as Changes, the cautious answer, because it does
// not claim that the list is left alone. "ProbeList_reappend" ends in "append" but not in
// "_append", and a bare "append" has no underscore before it, so both fall back to Changes.
TEST(WrapperNames, AListOperationIsKnownByTheEndOfItsName) {
    const struct {
        const char* name;
        ListUse use;
    } cases[] = {
        {"ProbeList_push_back", ListUse::Appends},
        {"ProbeList_append", ListUse::Appends},
        {"ProbeList_pop_back", ListUse::TakesLast},  // not "back", which reads
        {"ProbeList_pop", ListUse::TakesLast},
        {"ProbeList_back", ListUse::Reads},
        {"ProbeList_swap", ListUse::ChangesOthers},
        {"ProbeList___getitem__", ListUse::Reads},
        {"ProbeList___len__", ListUse::Reads},
        {"ProbeList_get_allocator", ListUse::Reads},
        {"ProbeList___setitem__", ListUse::Changes},
        {"ProbeList___delslice__", ListUse::Changes},
        {"ProbeList_erase", ListUse::Changes},
        {"ProbeList_resize", ListUse::Changes},
        {"ProbeList_reappend", ListUse::Changes},  // a name ends with "_" and the operation
        {"append", ListUse::Changes},
        {"delete_ProbeList", ListUse::Changes},
        {"", ListUse::Changes},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UseOf(c.name), c.use) << c.name;
    }
}

// The whole prefix "delete_" must stand at the very start. "delete" lacks the underscore,
// "deleted_Port" has another letter in its place, and "ProbeList_delete_" has the word at the
// wrong end.
TEST(WrapperNames, ADestructorFunctionIsNamedDeleteFirst) {
    EXPECT_TRUE(IsDestructor("delete_ProbeList"));
    EXPECT_FALSE(IsDestructor("ProbeList_delete_"));
    EXPECT_FALSE(IsDestructor("delete"));
    EXPECT_FALSE(IsDestructor("deleted_Port"));
    EXPECT_FALSE(IsDestructor(""));
}

}  // namespace
