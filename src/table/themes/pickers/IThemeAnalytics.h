// What the theme pickers report.
#pragma once

namespace EuchreGame {

/// Reached through `Wired`.
class IThemeAnalytics {
public:
    virtual ~IThemeAnalytics() = default;

    virtual void SendCardBackChange() {}
    virtual void SendCardFrontChange() {}
    virtual void SendBackgroundChange() {}
};

}  // namespace EuchreGame
