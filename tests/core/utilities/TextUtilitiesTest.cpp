/*
 * Compares text, hash, time and clipboard helpers with exact expected values. Most cases are plain
 * calls without an engine. The clipboard test starts a real X server as a child process, because
 * the text goes to the desktop if there is one and to the app's own store if not.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/ScopeExit.h"
#include "base/text/Strings.h"
#include "core/utilities/app/EnumHelpers.h"
#include "core/utilities/app/Hashes.h"
#include "core/utilities/app/TimeHelper.h"
#include "core/utilities/text/StringExtensions.h"
#include "core/utilities/text/ValueLines.h"
#include "engine/window/Clipboard.h"
#include "engine/window/Video.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"

namespace {

// Only Android gets a JSON name below; Other shows the fallback to the enumerator's own name.
enum class System { Android, Other };
BOOST_DESCRIBE_ENUM(System, Android, Other)

}  // namespace

// A specialization must stand in a namespace that encloses the template, so the unnamed one is
// closed before it and opened again after.
template <>
inline constexpr std::array Tessora::MemberAttributes<System, Tessora::JsonProperty>{
    std::pair(System::Android, JsonProperty{"os_android"})};

namespace {

using namespace Tessora;
using namespace TessoraCore::Utilities::ColorUtilities;
using namespace TessoraCore::Utilities::UiUtilities;
namespace UiUtilities = TessoraCore::Utilities::UiUtilities;

TEST(TextUtilities, GiveTheirExactTexts) {
    // Unreadable digits such as Fz take the fallback, here 1 or FF, and alphas are clamped to 0
    // and 1. Halves round to the even number: 12.5 gives 12 and 37.5 gives 38. Whole days drop out
    // of a time, so 90000 - 86400 = 3600 seconds reads as one hour, and 124.1 seconds are 2
    // minutes and 4.1 seconds, which count as 5. Replace changes only the first match, and an
    // empty search text puts the new text in front.
    const std::pair<std::string, std::string_view> cases[] = {
        {ToYellow("x"), "<color=#FFFF62FF>x</color>"},
        {Encode(Yellow.WithAlpha(0.5f)), "FFFF62"},
        {Encode32(White.WithAlpha(0.5f)), "FFFFFF80"},
        {Encode32(ParseColor32("#3C78Fz80", 1)), "3C78FF80"},
        {EncodeAlpha(1.2f) + EncodeAlpha(-0.1f) + EncodeAlpha(ParseAlpha("#7F", 0)), "FF007F"},
        {HyperlinkUnderlined("Terms", "a b"), "<link=\"a b\"><u>Terms</u></link>"},
        {SizedText("x", 0.8f) + SizedText("y", 12), "<size=80%>x</size><size=12>y</size>"},
        {Percent(0.125f) + Percent(0.375f), "12%38%"},
        {SecondsToString(3725, "00"), "01:02:05"},
        {SecondsToString(90000, "00"), "01:00:00"},
        {SecondsToStringFloat(124.1f, "0"), "2:5"},
        {SecondsToString(-1, "00"), "0"},
        {SecondsToFormat(61.5f), "01:01:0500"},
        {ValidateText("   Ann  @@home </B>"), "Ann @home <b>"},
        {UiUtilities::Replace("Été, été", "éTÉ", "x", StringComparison::OrdinalIgnoreCase), "x, été"},
        {UiUtilities::Replace("ab", "", "x", StringComparison::Ordinal), "xab"},
        {AttributesHelper::GetName(System::Android) + AttributesHelper::GetName(System::Other), "os_androidOther"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Five digits leave half a pair, which throws instead of taking the fallback.
    EXPECT_THROW(ParseColor("#FFFFF", 1), std::out_of_range);
}

TEST(TextUtilities, ValuesAreColouredByKindAndSecretsHidden) {
    const DateTime date(2026, 3, 1);
    EXPECT_EQ(ToColoredString(std::optional<int>()), Bold(ToYellow("NULL")));
    EXPECT_EQ(ToColoredString(""), Bold(ToYellow("Empty")));
    EXPECT_EQ(ToColoredString(std::optional(false)), Bold(ToCyan("False")));
    // The member's name makes this 64-bit number a date. Updates also contains the letters of
    // date, but its value stays a number.
    EXPECT_EQ(ToColoredString(date.ToBinary(), {.Member = "DateFirstLaunched"}), Bold(ToWhite(date.ToString())));
    EXPECT_EQ(ToColoredString(std::int64_t{5}, {.Member = "Updates"}), Bold(ToWhite("5")));

    std::string lines;
    // The line must show that a value exists without giving any of it away.
    AppendValue(lines, FieldNote{.Member = "Key", .IsSecret = true}, std::string("hunter2"));
    AppendNonEmptyStr(lines, "Name", "");
    EXPECT_EQ(lines, "Key: " + Bold(ToGray("Hidden")) + "\nName: " + Bold(ToRed("EMPTY")) + "\n");
}

TEST(Hashes, MatchTheStandardCheckValues) {
    EXPECT_EQ(MD5::Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A character outside ASCII is hashed as one question mark, whatever its length in UTF-8.
    EXPECT_EQ(MD5::Hash("café"), MD5::Hash("caf?"));
    EXPECT_EQ(Crc32Helper::ComputeHexHash("123456789"), "cbf43926");
    // The checksum of nothing is 0, and the text isn't padded to eight digits.
    EXPECT_EQ(Crc32Helper::ComputeHexHash(""), "0");
    EXPECT_EQ(Crc32Helper::ParseUint(" CBF43926 "), 0xCBF43926);
    // The last text is 2 to the power of 32, one more than 32 bits hold.
    for (const char* bad : {"", "0x1", "100000000"}) EXPECT_THROW(Crc32Helper::ParseUint(bad), FormatError) << bad;
}

TEST(TimeHelper, TruncatesTowardZero) {
    EXPECT_EQ(TimeHelper::ToUnixTime(TimeHelper::ToDateTime(0).AddSeconds(1.9)), 1);
    // Rounding down would give -2 here.
    EXPECT_EQ(TimeHelper::ToUnixTime(TimeHelper::ToDateTime(0).AddSeconds(-1.9)), -1);
}

using StringExtensionsTest = EngineTest;

TEST_F(StringExtensionsTest, CopyToClipboardReplacesTheDesktopsTextOrElseTheAppsOwn) {
    using TessoraCore::Utilities::Extensions::StringExtensions::CopyToClipboard;
    CopyToClipboard("the app's own");
    EXPECT_EQ(Clipboard::Text(), "the app's own");

    // A display of the test's own, with nothing else on it.
    ChildProcess server({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset"});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);  // a real process, in real time
    // The server writes its display number and then a line break, so the number is complete only
    // when the break has arrived.
    while (!server.Output().ends_with('\n')) {
        ASSERT_TRUE(server.IsRunning()) << server.Errors();
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "no display came: " << server.Errors();
        std::this_thread::yield();
    }
    // Set up before the variable, so that a failed ASSERT, which returns at once, clears it too.
    const ScopeExit forget([] { unsetenv("DISPLAY"); });
    setenv("DISPLAY", (":" + Trim(server.Output())).c_str(), 1);
    {
        // The block ends the desktop connection before the last check, which must find the app's
        // own text untouched.
        const Video desktop(Video::Need::Display);
        ASSERT_TRUE(Video::HasDesktop());
        CopyToClipboard("Grüße\n♠");
        EXPECT_EQ(Clipboard::Text(), "Grüße\n♠");
    }
    EXPECT_EQ(Clipboard::Text(), "the app's own") << "the desktop had it";
}

}  // namespace
