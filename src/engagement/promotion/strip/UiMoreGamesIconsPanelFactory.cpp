/*
 * Makes one button for each promoted app and fits them to the strip. Only the number of entries is
 * used here; the buttons are not given their entries. Sizing covers the buttons that exist at that
 * moment, so Initialize has to come first.
 */
#include "engagement/promotion/strip/UiMoreGamesIconsPanelFactory.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "framework/contracts/crosspromo/ICrossPromo.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {
namespace {

/// The half that is cut off shows that the strip scrolls.
constexpr float MostButtonsInView = 4.5f;

}  // namespace

void UiMoreGamesIconsPanelFactory::Initialize() {
    ClearUi();
    CreateUi();
}

void UiMoreGamesIconsPanelFactory::ClearUi() {
    // Empties the list as it destroys the buttons, because CreateUi fills it only up to the number
    // of entries.
    for (const auto& button : std::exchange(buttons, {})) button->Object().Destroy();
}

void UiMoreGamesIconsPanelFactory::CreateUi() {
    const std::size_t count = TessoraCore::Services::CrossPromo()->Entries().size();
    while (buttons.size() < count) {
        const SceneObject& copy = SceneObject::Instantiate("StripApp", templateIconButton, &*scrollView->Content);
        buttons.emplace_back(copy.Get<UiMoreGamesAppIconButton>())->SetFontColor(fontColor);
    }
}

void UiMoreGamesIconsPanelFactory::CalculateAndSetButtonsSize() {
    if (std::exchange(_hasButtonSizeBeenSet, true)) return;
    Pose().SetLocalScale(Vec3::All(1));
    for (const auto& button : buttons) {
        button->SetSizeScale(HeightFactorBasedOnReferenceResolution());
        button->Box().SetSize({ButtonWidth(), button->Box().Size().Y});
    }
    // Lays the row out again at once with the new widths.
    Layout::Rebuild(*scrollView->Content);
}

// In a strip of 556 by 124, three buttons get 136.4 each, the smaller of 1.1 times the height and
// a third of the width; five get 556 / 4.5, about 123.6, and scroll. It is called once per button,
// so the count is never zero.
float UiMoreGamesIconsPanelFactory::ButtonWidth() const {
    const Vec2 strip = scrollView->Box().Size();
    const auto count = static_cast<float>(buttons.size());
    return count > MostButtonsInView ? strip.X / MostButtonsInView : std::min(1.1f * strip.Y, strip.X / count);
}

float UiMoreGamesIconsPanelFactory::HeightFactorBasedOnReferenceResolution() const {
    const Canvas* canvas = Object().FindAbove<Canvas>();
    // A canvas 2079 units high gives 1.5; without a canvas the text keeps its base size.
    return canvas ? canvas->Root().Box().Size().Y * ReferenceResolutionHeightRatio : 1;
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
