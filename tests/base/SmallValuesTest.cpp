/*
 * Exercises the small value types and helpers of the base library, mostly at their edges: numbers
 * with no exact conversion, digits out of range, malformed versions and a union that holds
 * nothing. The tests are independent of each other. The exception test also listens to the log,
 * because constructing a HandledException is enough to write an entry, without a throw.
 */
#include <gmock/gmock.h>

#include "base/Guid.h"
#include "base/HandledException.h"
#include "base/Log.h"
#include "base/MathUtilities.h"
#include "base/Maths.h"
#include "base/OneOf.h"
#include "base/OrderedMap.h"
#include "base/Version.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::ThrowsMessage;

TEST(Maths, ConversionsAreDefinedForEveryInput) {
    // Ties go to the even neighbour: 2.5 becomes 2 and -3.5 becomes -4. The same holds at two
    // decimals, where 0.125 becomes 0.12.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(RoundHalfToEven(0.125, 2), 0.12);
    // NaN converts to 0 and values beyond the type stop at its nearest limit. 0x1p63 is one more
    // than the largest 64-bit integer, so a plain cast would be undefined.
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(CeilToInt<std::int64_t>(0x1p63), std::numeric_limits<std::int64_t>::max());
    // A NaN position counts as the start, and a range of no width gives 0 where a division would
    // have no answer.
    EXPECT_EQ(Lerp(1.0f, 3.0f, NAN), 1.0f);
    EXPECT_EQ(InverseLerp(2, 2, 5), 0.0f);
}

TEST(MathUtilities, PrintsBitsAndHexadecimal) {
    using namespace MathUtilities;
    // Eight bits come with a leading space, while the full 32 have spaces only between the groups.
    EXPECT_EQ(IntToBinary(5, 8), " 00000101");
    EXPECT_EQ(IntToBinary(-2, 32), "11111111 11111111 11111111 11111110");
    // Digits past the end are held at the last one: 'g' reads as 15, and 16 prints as F.
    EXPECT_THAT((std::array{HexToDecimal('7'), HexToDecimal('b'), HexToDecimal('g')}), ElementsAre(7, 11, 15));
    EXPECT_EQ((std::string{DecimalToHexChar(9), DecimalToHexChar(10), DecimalToHexChar(16)}), "9AF");
    // Only the low bits are kept: 256 in 8 bits is 00, -1 in 24 bits is FFFFFF and -2 in 32 bits
    // is FFFFFFFE.
    EXPECT_EQ(DecimalToHex8(256) + DecimalToHex24(-1) + DecimalToHex32(-2), "00FFFFFFFFFFFFFE");
}

TEST(Version, KeepsItsComponentsAndComparesThemAsNumbers) {
    for (const char* text : {"1.2", "0.0.1", "1.2.3.4"}) EXPECT_EQ(Version::Parse(text).ToString(), text);
    for (const char* text : {"1", "1.", "1.-2", "1.2b", "1.2.3.4.5"}) EXPECT_FALSE(Version::TryParse(text)) << text;
    EXPECT_LT(Version::Parse("1.9"), Version::Parse("1.10"));
    // An absent component sorts before a zero, so 1.2 and 1.2.0 are different versions.
    EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
}

TEST(Guid, HasTheStandardForm) {
    EXPECT_THAT(Guid::NewGuid().ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(OrderedMap, AKeyKeepsItsFirstPlace) {
    OrderedMap<std::string, int> map{{"z", 1}, {"m", 2}};
    map["a"] = 3;
    // Assigning to an existing key changes the value in place, so "z" still comes before "a",
    // which was added later.
    map.insert_or_assign("z", 4);
    map.erase("m");
    EXPECT_THAT(map, ElementsAre(Pair("z", 4), Pair("a", 3)));
    EXPECT_THROW(map.at("m"), std::out_of_range);
}

TEST(HandledException, LogsAMessageMadeOfThePartsItWasGiven) {
    struct : Trackable {
        std::vector<std::string> Lines;
    } log;
    Log::OnWritten().Add(&log, [&](const LogEntry& entry) { log.Lines.push_back(entry.Text); });

    // Parts that are null or empty leave out their whole line, so this message is just the
    // heading.
    const HandledException bare(nullptr, "");
    const HandledException full(std::runtime_error("Disk full"), TypeId::Of<Version>(), "Cannot save");

    EXPECT_STREQ(bare.what(), "Handled Exception: ");
    EXPECT_STREQ(full.what(), "Handled Exception: Version\nMessage: Cannot save\nInnerException: Disk full");
    // The log keeps each entry on its line.
    EXPECT_THAT(
        log.Lines,
        ElementsAre(bare.what(), R"(Handled Exception: Version\nMessage: Cannot save\nInnerException: Disk full)"));
}

TEST(OneOf, ActsOnWhicheverItHolds) {
    const auto onNumber = [](int number) { return number; };
    const auto onVersion = [](Version version) { return version.Major; };
    // A default-constructed OneOf holds neither type: Is is false for int, the text is "null" and
    // Match throws.
    const OneOf<int, Version> number = 5, version = Version{2, 1}, neither;

    EXPECT_EQ(number.As<int>(), 5);
    EXPECT_THAT([&] { number.As<Version>(); }, ThrowsMessage<InvalidOperation>("Value is not of type Version."));
    EXPECT_EQ(version.Match(onNumber, onVersion), 2);
    EXPECT_EQ(version.ToString(), "2.1");

    EXPECT_FALSE(neither.Is<int>());
    EXPECT_EQ(neither.ToString(), "null");
    EXPECT_THROW(neither.Match(onNumber, onVersion), InvalidOperation);
}

}  // namespace
