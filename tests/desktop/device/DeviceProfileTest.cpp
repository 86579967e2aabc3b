/*
 * Checks that a broken device profile is refused with a message that points at the fault, and that
 * a locale fills in what a profile leaves open. The first test loads JSON from a file; the second
 * works on a profile in memory.
 */
#include "base/Files.h"
#include "desktop/device/DeviceProfile.h"
#include "desktop/device/SetupError.h"
#include "support/DesktopTest.h"

using namespace Desktop;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DeviceProfiles = DesktopTest;

TEST_F(DeviceProfiles, AMalformedOneIsRefusedWithWhatIsWrong) {
    // The texts on the right are fragments of the expected message. The run of 300 W's must not be
    // repeated whole: the message cuts it short and gives its length, 301 bytes.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Screen": {")" + std::string(300, 'W') + "\n\": 1}}", "WW\"... (301 bytes)"},
        {"[]", "expected an object"},
        {R"({"ApiLevel": "new"})", "ApiLevel"},
        {R"({"Screen": {"Widht": 720}})", "unknown member \"Widht\""},
        {R"({"Screen": {"Dpi": 0}})", "Screen.Dpi"},
        {R"({"Screen": {"Cutouts": [{"X": 1000, "Y": 0, "Width": 200, "Height": 50}]}})", "Screen.Cutouts"},
        {R"({"Country": "de"})", "Country"},
        {R"({"Platform": "Other"})", "Platform must be Android or IPhone"},
        {R"({"Platform": 7})", "Expected the name of a member of the enumeration at Platform"},
        {R"({"Network": "99"})", "Expected a member of the enumeration at Network"},
        {R"({"Services": {"RemoteConfig": {"Fetch": {"Kind": 2}}}})", "Services.RemoteConfig: Expected the name"},
        {R"({"Services": {"Weather": {}}})", "unknown service \"Weather\""},
        {R"({"Services": {"NativeRating": {"HasShop": false}}})", "Services.NativeRating: unknown member"},
    };
    const std::string file = Folder.Path() / "profile.json";
    for (const auto& [text, complaint] : cases) {
        WriteFile(file, text);
        EXPECT_THAT([&] { LoadDeviceProfile(file, Options.App.AssetsPath); },
                    ThrowsMessage<SetupError>(HasSubstr(complaint)));
    }
}

TEST_F(DeviceProfiles, TheLocaleFillsOnlyWhatTheProfileLeavesOpen) {
    // The encoding after the dot and the modifier after "@" are ignored. "fr" names no country, so
    // US stays, and "C" changes neither default. With CA in the profile, "de_DE" supplies just the
    // language.
    const struct {
        const char *Country, *Locale, *Expected;
    } cases[] = {
        {"", "de_AT.UTF-8", "de AT"}, {"", "ca_ES@valencia", "ca ES"}, {"", "C.UTF-8", "en US"},
        {"", "fr", "fr US"},          {"CA", "de_DE", "de CA"},
    };
    for (const auto& c : cases) {
        DeviceProfile profile{.Country = c.Country};
        ApplyLocale(profile, c.Locale);
        EXPECT_EQ(profile.Language + " " + profile.Country, c.Expected) << c.Locale;
    }
}
