// One promoted app in the mini store.
#pragma once

#include <string>

#include "base/Handler.h"
#include "engagement/promotion/ui/AppIconButton.h"
#include "engine/ui/layout/LayoutItem.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

// What a tap does. The initializer chooses it by whether the app is installed when the store is
// filled, and does not look again later.
enum class ClickOperationType { ExternalStore, RunApp };

// BuildAppButton makes the object and sets the two layout items, which ChangeTextSize needs. The
// initializer then sets the open method and the entry, and the layout sets the size at each
// opening.
class UiMiniStoreAppIconButton final : public AppIconButton {
public:
    static constexpr const char* LocationName = "MiniStorePanelIcons";

    Handle<LayoutItem> LEIcon;
    Handle<LayoutItem> LEText;
    // Initialize replaces it. In the store it is the panel's note that an icon was clicked.
    Handler<UiMiniStoreAppIconButton&> OnButtonClicked;

    void Initialize(GameEntry entry, Handler<UiMiniStoreAppIconButton&> onClick);
    void SetOpenMethod(ClickOperationType type) { _clickOperationType = type; }
    /// Shares the button's height between the icon and the name.
    void ChangeTextSize(float height);

private:
    void ReportImpression() const override;
    void OnClick() override;
    std::string PlatformId() const;

    ClickOperationType _clickOperationType = ClickOperationType::ExternalStore;
};

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
