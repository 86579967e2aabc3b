// Makes and sizes the buttons of the more-games strip.
#pragma once

#include <vector>

#include "base/Color.h"
#include "engagement/promotion/strip/UiMoreGamesAppIconButton.h"
#include "engine/ui/controls/ScrollView.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

class UiMoreGamesIconsPanelFactory final : public Component {
public:
    static constexpr float ReferenceResolutionHeight = 1386;
    static constexpr float ReferenceResolutionHeightRatio = 1 / ReferenceResolutionHeight;

    ObjectTemplate templateIconButton;
    Handle<ScrollView> scrollView;
    Color fontColor = Color::Hex(0);

    /// Replaces the buttons with one for each promoted app.
    void Initialize();
    const std::vector<Handle<UiMoreGamesAppIconButton>>& Buttons() const { return buttons; }

    /// Only the first call does anything.
    void CalculateAndSetButtonsSize();
    float HeightFactorBasedOnReferenceResolution() const;

private:
    void ClearUi();
    void CreateUi();
    float ButtonWidth() const;

    std::vector<Handle<UiMoreGamesAppIconButton>> buttons;
    bool _hasButtonSizeBeenSet = false;
};

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
