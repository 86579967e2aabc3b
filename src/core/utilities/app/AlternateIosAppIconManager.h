// Changing the home-screen icon, which only iOS can do: this build has the one icon.
#pragma once

#include <string>
#include <string_view>

namespace Tessora {

class AlternateIosAppIconManager {
public:
    static bool SupportsAlternateIcons() { return false; }
    static std::string AlternateIconName() { return {}; }
    static std::string AppIconName() { return {}; }
    static void SetAlternateIconName(std::string_view /*iconName*/) {}
    static void ResetToDefaultIcon() {}
};

}  // namespace Tessora
