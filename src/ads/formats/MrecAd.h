// The medium rectangle, at a side of the screen or over a point of the layout. While it shows, the footer is banned.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ads/formats/Vocabulary.h"
#include "ads/visibility/AVisibilityControl.h"
#include "base/Geometry.h"

class SceneObject;

namespace Tessora::Modules::Advertisement::Types {

class MrecAd final : public Visibility::AVisibilityControl {
public:
    MrecAd(IMediator& mediator, BanManager& banManager);
    ~MrecAd() override { Cleanup(); }

    /// Carries out a request that came earlier.
    void Initialize(MediationMrec& mrec, std::string adUnitId);

    // True when the rectangle was shown now. Points are in screen pixels from the bottom left.
    bool Show();
    bool ShowOnTop() { return ShowOnSide(true); }
    bool ShowOnBottom() { return ShowOnSide(false); }
    bool Show(const SceneObject& element, bool isCanvasOverlay);
    bool Show(Vec2 point, bool pivotOnTopLeft);
    bool Show(int x, int y, bool shouldTransposePivotToTopLeft);
    void Hide();
    bool SetVisibility(bool isVisible) override;

    bool IsLoaded() const { return _isLoaded; }
    Vec2 SizeInPixels() const { return _sizeInPixels; }
    std::string LoadedAdapterName() const { return _mediationMrec ? _mediationMrec->LoadedAdapterName() : ""; }

private:
    bool ShowOnSide(bool isOnTop);
    void OnAdLoaded();
    void OnPaidEvent(std::int64_t micros, const std::string& currency, const std::string& adapter);

    IMediator& _mediator;
    MediationMrec* _mediationMrec = nullptr;
    std::string _adUnitId;
    Vec2 _sizeInPixels;
    bool _isLoaded = false;
    std::optional<bool> _isTopBeforeInitializing;
    std::optional<Vec2> _offsetBeforeInitializing;
    bool _shouldTransposePivotBeforeInitializing = false;
};

}  // namespace Tessora::Modules::Advertisement::Types
