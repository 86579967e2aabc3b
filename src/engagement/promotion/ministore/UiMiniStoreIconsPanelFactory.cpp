/*
 * Replaces the store's buttons with copies of the template, all placed in one holder chosen by
 * their number, the expand setting and the screen's shape.
 */
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelFactory.h"

#include <utility>

#include "base/Log.h"
#include "base/TypeId.h"
#include "engine/app/Screen.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

void UiMiniStoreIconsPanelFactory::Initialize(int count) {
    if (!templateIconButton) {
        return Log::Error("{0}: Invalid Template Object", TypeId::Of<UiMiniStoreIconsPanelFactory>().FullName());
    }
    // The list is emptied before the old objects go, so it never holds handles to destroyed
    // buttons.
    for (const auto& button : std::exchange(buttons, {})) button->Object().Destroy();
    CreateUi(count);
}

SceneObject& UiMiniStoreIconsPanelFactory::HolderFor(int count) const {
    // Nine apps go into the grid on any screen. Ten go into the scrolling row in landscape, unless
    // the store expands, which keeps them in the grid.
    if (count <= IconsInARow || useExpandMethod) return *content;
    return Screen::Width() > Screen::Height() ? *contentLandscape : *contentPortrait;
}

void UiMiniStoreIconsPanelFactory::CreateUi(int count) {
    for (int i = 0; i < count; ++i) {
        const SceneObject& copy = SceneObject::Instantiate("StoreApp", templateIconButton, &HolderFor(count));
        buttons.emplace_back(copy.Get<UiMiniStoreAppIconButton>());
    }
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
