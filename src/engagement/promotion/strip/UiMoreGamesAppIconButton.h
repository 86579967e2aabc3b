// One promoted app in the more-games strip.
#pragma once

#include "base/Color.h"
#include "engagement/promotion/ui/AppIconButton.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

enum class ClickOperationType { None, ExternalStore, RunApp, MiniStore };

class UiMoreGamesAppIconButton final : public AppIconButton {
public:
    static constexpr const char* LocationName = "MoreGamesPanelIcons";

    // May be unset; SetShadow then does nothing.
    Handle<Image> shadow;
    // Holds the icon and its shadow. SetSizeScale raises its lower edge to make room for the name.
    Handle<SceneObject> GameIconParent;
    /// Of the name, on a canvas of the reference height.
    Vec2 MinMaxFontSize;

    void Initialize(GameEntry entry);
    // The type is read at each tap, so a change applies from the next one.
    void SetOpenMethod(ClickOperationType type) { _clickOperationType = type; }
    void SetShadow(bool on);
    void SetSizeScale(float factor);
    void SetFontColor(Color color) { appName->SetTint(color); }

private:
    void ReportImpression() const override;
    void OnClick() override;
    void ReportClick(bool openStore) const;

    // With None a tap has no effect, so the button stays inert until SetOpenMethod is called.
    ClickOperationType _clickOperationType = ClickOperationType::None;
};

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
