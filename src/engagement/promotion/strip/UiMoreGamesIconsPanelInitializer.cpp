/*
 * Walks the factory's buttons and the promoted entries side by side, giving each button its entry,
 * its shadow and what a click does. The factory goes first, since the buttons are taken from it.
 */
#include "engagement/promotion/strip/UiMoreGamesIconsPanelInitializer.h"

#include <vector>

#include "core/native/DeviceApps.h"
#include "framework/contracts/crosspromo/ICrossPromo.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

void UiMoreGamesIconsPanelInitializer::Initialize() {
    if (_isInitialized) return;
    PanelFactory->Initialize();
    const std::vector<GameEntry> entries = TessoraCore::Services::CrossPromo()->Entries();
    for (auto entry = entries.begin(); const auto& button : PanelFactory->Buttons()) {
        // Asked before the iterator moves on: the next line steps past this button's entry.
        const bool isInstalled = TessoraCore::DeviceApps::DeviceApps::IsInstalled(entry->Id);
        button->Initialize(*entry++);
        button->SetShadow(iconsWithShadow);
        // An installed app is started whatever the default is.
        button->SetOpenMethod(isInstalled ? Operation::RunApp : defaultOperationType);
    }
    _isInitialized = true;
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
