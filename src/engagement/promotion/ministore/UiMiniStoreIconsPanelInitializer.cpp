/*
 * Starts the store closed, and at the first opening fills it with the promoted apps. It sets the
 * number of buttons, lets the factory make them and the layout note the count, then pairs buttons
 * with entries in order.
 */
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelInitializer.h"

#include <algorithm>
#include <vector>

#include "core/native/DeviceApps.h"
#include "engine/app/Screen.h"
#include "engine/ui/UiGroup.h"
#include "framework/contracts/crosspromo/ICrossPromo.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

void UiMiniStoreIconsPanelInitializer::OnCreate() {
    // A closed store must not swallow taps meant for what lies below it.
    Object().Get<UiGroup>().SetBlocksInput(false);
    PanelAnimations->CloseImmediately();
}

void UiMiniStoreIconsPanelInitializer::Initialize() {
    if (_isInitialized) return;
    const std::vector<GameEntry> entries = TessoraCore::Services::CrossPromo()->Entries();
    int count = static_cast<int>(entries.size());
    // Eight entries give 6 buttons in portrait and 8 in landscape. The screen's shape at the first
    // opening decides, since the fill is not repeated.
    if (Screen::Height() > Screen::Width()) count = std::min(count, MaxApps);
    PanelFactory->Initialize(count);
    PanelLayout->Initialize(count);

    // Both lists are walked in step. The count never exceeds the entries, so the iterator stays in
    // range.
    for (auto entry = entries.begin(); const auto& button : PanelFactory->Buttons()) {
        const bool isInstalled = TessoraCore::DeviceApps::DeviceApps::IsInstalled(entry->Id);
        button->SetOpenMethod(isInstalled ? ClickOperationType::RunApp : ClickOperationType::ExternalStore);
        button->Initialize(*entry++, OnIconClicked);
    }
    _isInitialized = true;
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
