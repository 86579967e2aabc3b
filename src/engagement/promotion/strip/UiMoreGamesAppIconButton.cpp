/*
 * Shows one app in the strip, fits its name and icon to the canvas, and answers taps. Initialize
 * presents the entry together with the panel's open event, while a tap is handled by the click
 * type chosen beforehand. Impressions and clicks are reported under the same media type.
 */
#include "engagement/promotion/strip/UiMoreGamesAppIconButton.h"

#include <utility>

#include "core/native/DeviceApps.h"
#include "engagement/promotion/analytics/CrossPromoAnalyticsHelper.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanel.h"
#include "engagement/promotion/strip/UiMoreGamesIconsPanel.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

using Analytics::CrossPromoAnalyticsHelper;

namespace {

constexpr auto Media = Analytics::CrossPromoMediaTypes::MoreGamesPanelIcons;

}  // namespace

void UiMoreGamesAppIconButton::Initialize(GameEntry entry) {
    // The button must already be somewhere below the panel, as the result is used without a check.
    const Handle<UiMoreGamesIconsPanel> panel = Object().FindAbove<UiMoreGamesIconsPanel>();
    Present(std::move(entry), panel->OnOpen);
}

void UiMoreGamesAppIconButton::SetShadow(bool on) {
    if (shadow) shadow->Object().SetActive(on);
}

// Starts from MinMaxFontSize each time and never changes it, so repeated calls do not compound.
void UiMoreGamesAppIconButton::SetSizeScale(float factor) {
    TextStyle style = appName->Style();
    style.MinSize = MinMaxFontSize.X * factor;
    style.Size = MinMaxFontSize.Y * factor;
    appName->SetStyle(style);

    // At factor 1 the text size is 19, the name is 28.5 high and the icon holder starts at 22.8,
    // so the two overlap by 5.7 units.
    const float nameHeight = style.Size * 1.5f;
    appName->Box().SetSizeDelta({0, nameHeight});
    UiRect& holder = GameIconParent->Box();
    holder.SetOffsets({holder.OffsetMin().X, nameHeight * 0.8f}, {holder.OffsetMax().X, 0});
}

void UiMoreGamesAppIconButton::ReportImpression() const {
    CrossPromoAnalyticsHelper::DispatchResourceImpression(Media, AppData().Id, AppData().TrackId);
}

void UiMoreGamesAppIconButton::OnClick() {
    if (AppData().IsEmpty()) return;
    switch (_clickOperationType) {
        case ClickOperationType::None: break;
        case ClickOperationType::ExternalStore: ReportClick(/*openStore=*/true); break;
        // Starts the app without reporting a click from here.
        case ClickOperationType::RunApp: TessoraCore::DeviceApps::DeviceApps::Run(AppData().Id); break;
        case ClickOperationType::MiniStore:
            if (const auto store = MoreGamesMiniStore::UiMiniStoreIconsPanel::Instance())
                store->Open(LocationName, true);
            // The mini store takes the place of the external one, so the click is reported with
            // openStore off, even if no mini store exists.
            ReportClick(/*openStore=*/false);
            break;
    }
}

void UiMoreGamesAppIconButton::ReportClick(bool openStore) const {
    CrossPromoAnalyticsHelper::DispatchResourceClick(Media, AppData().Id, AppData().TrackId, openStore);
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
