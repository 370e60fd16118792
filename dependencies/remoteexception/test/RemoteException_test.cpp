/*
 * Pins down how an exception's fields and its displayed text relate. The tests cover splitting a
 * single message, passing the fields separately, joining them directly, catching through the
 * standard base class and copying. The last test uses a derived class to change protected members
 * after construction, which shows that the text is stored rather than computed on demand.
 */
#include "RemoteException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One message with the code, information and text expected from it; the server is "s" in every
// case.
struct SplitCase {
    const char* message;
    const char* code;
    const char* info;
    const char* text;
};

TEST(RemoteException, MessageIsSplitAtTheFirstTab) {
    const SplitCase cases[] = {
        {"abc", "abc", "", "s\tabc"},
        {"x\ty", "x", "y", "s\tx\ty"},
        {"\trest", "", "rest", "s\trest"},
        {"a\tb\tc", "a", "b\tc", "s\ta\tb\tc"},
        {"a\t", "a", "", "s\ta"},
        {"", "", "", "s"},
    };
    for (const SplitCase& c : cases) {
        // Names the message in a failure report, since all rows share the same expectations.
        SCOPED_TRACE(c.message);
        const RemoteException e("s", c.message);
        EXPECT_EQ(e.GetServer(), "s");
        EXPECT_EQ(e.GetCode(), c.code);
        EXPECT_EQ(e.GetAdditionalInfo(), c.info);
        EXPECT_STREQ(e.what(), c.text);
    }
}

TEST(RemoteException, ThreeArgumentFormKeepsFieldsAndSkipsEmptyOnes) {
    EXPECT_STREQ(RemoteException("s", "", "").what(), "s");
    EXPECT_STREQ(RemoteException("s", "", "i").what(), "s\ti");
    EXPECT_STREQ(RemoteException("s", "c", "").what(), "s\tc");
    // With all three fields present both tabs appear; the lines above lose one tab for each empty
    // field.
    EXPECT_STREQ(RemoteException("s", "c", "i").what(), "s\tc\ti");

    // No splitting here: a tab inside the code stays in the code.
    const RemoteException e("s", "a\tb", "i");
    EXPECT_EQ(e.GetCode(), "a\tb");
    EXPECT_EQ(e.GetAdditionalInfo(), "i");
}

TEST(RemoteException, CreateExceptionStringMatchesTheText) {
    // With nothing to join, the result is empty and has no stray tab.
    EXPECT_EQ(RemoteException::CreateExceptionString("", "", ""), "");
    EXPECT_EQ(RemoteException::CreateExceptionString("", "c", "i"), "\tc\ti");
    EXPECT_EQ(RemoteException::CreateExceptionString("host", "code", "info"), "host\tcode\tinfo");
}

TEST(RemoteException, IsARuntimeErrorShowingItsOwnText) {
    try {
        throw RemoteException("srv", "Code\tInfo");
    } catch (const std::runtime_error& e) {
        // The catch is by reference to the base, so this reaches the overriding what() and not the
        // base's own fixed text.
        EXPECT_STREQ(e.what(), "srv\tCode\tInfo");
    }
}

TEST(RemoteException, CopyKeepsEveryMember) {
    const RemoteException original("s", "c", "i");
    const RemoteException copy(original);
    EXPECT_EQ(copy.GetServer(), "s");
    EXPECT_EQ(copy.GetCode(), "c");
    EXPECT_EQ(copy.GetAdditionalInfo(), "i");
    EXPECT_STREQ(copy.what(), original.what());
    EXPECT_NE(copy.what(), original.what());  // its own storage, not a pointer into the original
}

// A derived class that learns its server later, as the API's exceptions do.
class LateServerException : public RemoteException {
public:
    LateServerException() : RemoteException(LocalHost, "Key", "info") {}
    void setServer(const std::string& name) { server = name; }
    void setText(const std::string& value) { text = value; }
};

TEST(RemoteException, AssigningAMemberDoesNotRebuildTheText) {
    LateServerException e;
    EXPECT_EQ(e.what(), std::string(RemoteException::LocalHost) + "\tKey\tinfo");

    e.setServer("remote");
    EXPECT_EQ(e.GetServer(), "remote");
    // The server is now "remote", yet the text still begins with the one given at construction.
    EXPECT_EQ(e.what(), std::string(RemoteException::LocalHost) + "\tKey\tinfo");

    e.setText("replaced");
    EXPECT_STREQ(e.what(), "replaced");
    // A copy takes the stored text as it is; rebuilding it from the fields would give
    // "remote\tKey\tinfo" instead.
    EXPECT_STREQ(LateServerException(e).what(), "replaced");
}

}  // namespace
