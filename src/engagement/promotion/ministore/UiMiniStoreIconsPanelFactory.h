// Makes the mini store's buttons, in the holder that suits their number.
#pragma once

#include <vector>

#include "engagement/promotion/ministore/UiMiniStoreAppIconButton.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

/// A row in landscape holds so many icons. With more it scrolls, or else expands to a second row.
inline constexpr int IconsInARow = 9;

class UiMiniStoreIconsPanelFactory final : public Component {
public:
    ObjectTemplate templateIconButton;
    Handle<SceneObject> content;
    Handle<SceneObject> contentLandscape;
    Handle<SceneObject> contentPortrait;
    bool useExpandMethod = false;

    /// Replaces the buttons.
    void Initialize(int count);
    const std::vector<Handle<UiMiniStoreAppIconButton>>& Buttons() const { return buttons; }

private:
    SceneObject& HolderFor(int count) const;
    void CreateUi(int count);

    std::vector<Handle<UiMiniStoreAppIconButton>> buttons;
};

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
