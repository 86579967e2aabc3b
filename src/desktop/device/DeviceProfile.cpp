/*
 * Turns a name or a path into a checked profile: the file is found, read, parsed strictly, then
 * held against the value rules and those of the services. A FormatError from parsing or checking
 * reaches the caller as a SetupError that names the profile. Country and language may still be
 * empty after loading; ApplyLocale fills them from a locale string, such as the one that
 * UserLocale takes from the environment.
 */
#include "desktop/device/DeviceProfile.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/Files.h"
#include "desktop/StandIns.h"
#include "desktop/device/SetupError.h"
#include "desktop/device/StrictJson.h"

namespace Desktop {
namespace {

namespace fs = std::filesystem;

// Compares with a fixed range of characters, not through the C locale: for 'A' to 'Z', "DE"
// passes, while "De" and "DEU" fail.
bool IsCode(std::string_view text, char first, char last) {
    return text.size() == 2 && std::ranges::all_of(text, [=](char c) { return c >= first && c <= last; });
}

bool IsCountry(std::string_view text) {
    return IsCode(text, 'A', 'Z');
}

bool IsLanguage(std::string_view text) {
    return IsCode(text, 'a', 'z');
}

void CheckValues(const DeviceProfile& profile) {
    const ScreenShape& screen = profile.Screen;
    const auto isSide = [](int pixels) { return pixels >= 200 && pixels <= 8192; };
    // Touching the edge is allowed: on a screen 1080 wide, a cutout whose right edge is at 1080
    // passes.
    const auto isOnScreen = [&](const Rect& cutout) {
        return !cutout.IsEmpty() && cutout.X >= 0 && cutout.Y >= 0 &&
               cutout.Max().X <= static_cast<float>(screen.Width) &&
               cutout.Max().Y <= static_cast<float>(screen.Height);
    };
    const std::pair<bool, const char*> rules[] = {
        {isSide(screen.Width) && isSide(screen.Height), "Screen.Width and Screen.Height must be from 200 to 8192"},
        {screen.Dpi >= 60 && screen.Dpi <= 1000, "Screen.Dpi must be from 60 to 1000"},
        {std::ranges::all_of(screen.Cutouts, isOnScreen), "Screen.Cutouts must lie on the screen"},
        {profile.ApiLevel > 0, "ApiLevel must be positive"},
        {profile.MemoryMegabytes > 0, "MemoryMegabytes must be positive"},
        {profile.ProcessorCount > 0, "ProcessorCount must be positive"},
        {profile.Country.empty() || IsCountry(profile.Country), "Country must be two upper-case letters"},
        {profile.Language.empty() || IsLanguage(profile.Language), "Language must be two lower-case letters"},
        {profile.Platform != RuntimePlatform::Other, "Platform must be Android or IPhone"},
        {profile.Services.is_object(), "Services must be an object"},
    };
    // The rules are tested in the table's order, and only the first broken one is reported.
    for (const auto& [holds, rule] : rules) {
        if (!holds) throw FormatError(rule);
    }
}

// A shipped profile wins over a file of the same name in the working directory. The match is on
// the name without its extension.
fs::path FindProfile(const std::string& nameOrFile, const fs::path& assets) {
    // When the devices folder cannot be opened the loop has no entries, so a path to a file still
    // works.
    std::error_code ignored;
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(assets / "devices", ignored)) {
        if (entry.path().stem() == nameOrFile) return entry.path();
        shipped.insert(entry.path().stem());
    }
    if (fs::is_regular_file(nameOrFile, ignored)) return nameOrFile;
    throw SetupError(
        fmt::format("unknown device {:?}: name a file or one of {}", nameOrFile, fmt::join(shipped, ", ")));
}

}  // namespace

DeviceProfile LoadDeviceProfile(const std::string& nameOrFile, const fs::path& assets) {
    const auto text = TryReadFile(FindProfile(nameOrFile, assets), MaxFileBytes, Links::Follow);
    if (!text) throw SetupError(fmt::format("cannot read the device profile {:?}", nameOrFile));
    try {
        DeviceProfile profile = FromStrictJson<DeviceProfile>(ParseJson(*text));
        // Comes before the services are checked, since it establishes that Services is an object.
        CheckValues(profile);
        CheckServices(profile.Services);
        return profile;
    } catch (const FormatError& error) {
        throw SetupError(fmt::format("malformed device profile {:?}: {}", nameOrFile, error.what()));
    }
}

// "de_AT.UTF-8" is cut to "de_AT", which gives "de" and "AT". "C.UTF-8" leaves "C", which is
// neither, so "en" and "US" are used.
void ApplyLocale(DeviceProfile& profile, std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto separator = locale.find('_');
    const std::string_view language = locale.substr(0, separator);
    const std::string_view country = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
    if (profile.Language.empty()) profile.Language = IsLanguage(language) ? language : "en";
    if (profile.Country.empty()) profile.Country = IsCountry(country) ? country : "US";
}

std::string UserLocale() {
    // In the order of precedence that POSIX gives them; a variable set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace Desktop
