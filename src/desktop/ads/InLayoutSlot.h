// The banner or the medium rectangle: a test ad above the game, refreshed for as long as it shows.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "desktop/ads/AdSlot.h"
#include "engine/tasks/TaskScope.h"

class SceneObject;

namespace Desktop {

class InLayoutSlot final : public AdSlot {
public:
    enum class Format { Banner, Mrec };

    /// In dp: 50 on a phone and 90 on a tablet.
    static int UsualBannerHeight();

    /// Defines the format's methods.
    InLayoutSlot(AdNetwork& network, Platform::JavaMembers& plugin, Format format);

    /// With a period of 0 the first ad stays.
    void StartLoading(double refreshSeconds);

private:
    void DefinePlacing(Platform::JavaMembers& plugin);
    Task<> Serve(double refreshSeconds);
    void SetShown(bool isShown);
    /// Makes the screen match: there is a view while an ad is both loaded and asked for.
    void Present();
    void ShowLandingPage();
    Vec2 SizeInPixels() const;
    Rect ScreenRect() const;

    const Format _format;
    bool _isShown = false;
    bool _isOnTop = false;
    /// In pixels from the screen's top left. It holds over the side.
    std::optional<Vec2> _corner;
    std::string _paidCreative;
    Handle<SceneObject> _view;
    TaskScope _tasks;
};

}  // namespace Desktop
