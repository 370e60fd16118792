// The multicast enumerations: texts, parsing and the filter check.
#include <gtest/gtest.h>

#include <string>

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "multicast/MulticastTypes.h"

namespace {

using API::IGMPVersion;
using API::MLDVersion;
using API::MulticastSourceFilter;

// Runs the call and returns the additional info of the enumeration error it raises, so tests can
// compare plain text. InvalidEnumException is a template, so each enumeration needs its own
// handler; an error of another type escapes and fails the test.
template <class F> std::string InfoOf(F call) {
    try {
        call();
    } catch (const API::PrivateExceptions::ParseEnumException& e) {
        return e.GetAdditionalInfo();
    } catch (const API::InvalidEnumException<IGMPVersion>& e) {
        return e.GetAdditionalInfo();
    } catch (const API::InvalidEnumException<MLDVersion>& e) {
        return e.GetAdditionalInfo();
    } catch (const API::InvalidEnumException<MulticastSourceFilter>& e) {
        return e.GetAdditionalInfo();
    }
    // A text that matches no expected info, so a call that wrongly succeeds fails the comparison
    // and says why.
    return "(nothing raised)";
}

TEST(MulticastTypes, EveryValueRoundTripsThroughItsText) {
    for (IGMPVersion v : {IGMPVersion::IGMPv1, IGMPVersion::IGMPv2, IGMPVersion::IGMPv3})
        EXPECT_EQ(API::ParseIGMPVersion(API::IGMPVersionToString(v)), v);
    for (MLDVersion v : {MLDVersion::MLDv1, MLDVersion::MLDv2})
        EXPECT_EQ(API::ParseMLDVersion(API::MLDVersionToString(v)), v);
    for (MulticastSourceFilter f : {MulticastSourceFilter::Exclude, MulticastSourceFilter::Include})
        EXPECT_EQ(API::ParseMulticastFilter(API::MulticastFilterToString(f)), f);
    EXPECT_EQ(API::IGMPVersionToString(IGMPVersion::IGMPv3), "3");
    EXPECT_EQ(API::MulticastFilterToString(MulticastSourceFilter::Include), "include");
}

TEST(MulticastTypes, ParsersTakeExactTextsOnlyTheFilterFoldsCase) {
    EXPECT_EQ(API::ParseMulticastFilter("INCLUDE"), MulticastSourceFilter::Include);
    EXPECT_EQ(API::ParseMulticastFilter("Exclude"), MulticastSourceFilter::Exclude);
    // Versions are matched as whole texts and not parsed as numbers: a blank, a leading zero or a
    // prefix is enough for a refusal, and the message repeats the input unchanged.
    for (const char* text : {" 1", "01", "1 ", "v1", "IGMPv1", ""})
        EXPECT_EQ(InfoOf([&] { API::ParseIGMPVersion(text); }), std::string("Not a valid IGMP version: ") + text);
    EXPECT_EQ(InfoOf([] { API::ParseMLDVersion("3"); }), "Not a valid MLD version: 3");
    // Case is folded but blanks are not trimmed. The info keeps the caller's own spelling, so one
    // of the two blanks after the colon belongs to the input.
    EXPECT_EQ(InfoOf([] { API::ParseMulticastFilter(" InClude"); }), "Not a valid Multicast filter:  InClude");
}

TEST(MulticastTypes, ValuesWithoutTextRaiseInvalidEnumWithTheNumber) {
    // The casts make values that have no enumerator. For the IGMP version, both neighbours of the
    // range 1 to 3 are tried.
    EXPECT_EQ(InfoOf([] { API::IGMPVersionToString(static_cast<IGMPVersion>(0)); }), "API::IGMPVersion: 0");
    EXPECT_EQ(InfoOf([] { API::IGMPVersionToString(static_cast<IGMPVersion>(4)); }), "API::IGMPVersion: 4");
    EXPECT_EQ(InfoOf([] { API::MLDVersionToString(static_cast<MLDVersion>(3)); }), "API::MLDVersion: 3");
    EXPECT_EQ(InfoOf([] { API::MulticastFilterToString(static_cast<MulticastSourceFilter>(255)); }),
              "API::MulticastSourceFilter: 255");
    // This check reports the bare number, whereas the text conversions above put the enumeration's
    // name in front of it.
    EXPECT_EQ(InfoOf([] { API::RequireSourceFilter(static_cast<MulticastSourceFilter>(2)); }), "2");
    EXPECT_NO_THROW(API::RequireSourceFilter(MulticastSourceFilter::Include));
}

}  // namespace
