/*
 * Shows one promoted app, shares out its height, and reports or acts on a tap. A tap first goes to
 * the handler given to Initialize, then either runs the installed app or sends a store click.
 * Reports use the platform's id, while running an app uses the entry's own.
 */
#include "engagement/promotion/ministore/UiMiniStoreAppIconButton.h"

#include <utility>

#include "core/native/DeviceApps.h"
#include "engagement/promotion/analytics/CrossPromoAnalyticsHelper.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanel.h"
#include "kit/Theme.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

void UiMiniStoreAppIconButton::Initialize(GameEntry entry, Handler<UiMiniStoreAppIconButton&> onClick) {
    OnButtonClicked = std::move(onClick);
    const Handle<UiMiniStoreIconsPanel> panel = Object().FindAbove<UiMiniStoreIconsPanel>();
    // The button must already sit below the panel for the search above to find it. The panel fills
    // the store before it raises OnOpen, so the first opening reaches new buttons too.
    Present(std::move(entry), panel->OnOpen);
}

void UiMiniStoreAppIconButton::ChangeTextSize(float height) {
    // A height of 200 gives the icon 150 and the name 50, with text of size 27.
    LEIcon->Edit().PreferredHeight = 0.75f * height;
    LEText->Edit().PreferredHeight = 0.25f * height;
    LEIcon->Pose().SetLocalScale(Vec3::All(1.1f));

    TextStyle style = appName->Style();
    style.Size = 0.135f * height;
    appName->SetStyle(Kit::OneLine(style));
}

void UiMiniStoreAppIconButton::ReportImpression() const {
    Analytics::CrossPromoAnalyticsHelper::CrossPromotionStoreImpression(PlatformId(), LocationName);
}

void UiMiniStoreAppIconButton::OnClick() {
    // Comes before the check for data, so a tap on an empty tile also counts as a click for the
    // panel.
    OnButtonClicked(*this);
    if (AppData().IsEmpty()) return;
    if (_clickOperationType == ClickOperationType::RunApp) {
        TessoraCore::DeviceApps::DeviceApps::Run(AppData().Id);
    } else {
        Analytics::Analytics::CrossPromotionStoreClick(PlatformId(), LocationName);
    }
}

std::string UiMiniStoreAppIconButton::PlatformId() const {
    return Analytics::Analytics::PlatformId(AppData().Id, AppData().TrackId);
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
