/*
 * Adds the mini store and the strip of icons, and offers them to the game's screens as one
 * IMoreGames. Requests go from the screens through PromotionPanels to the panels, while the
 * store's open and close events come back as events of the interface. If there is nothing to
 * promote, the panels exist but the interface is not wired.
 */
#include "app/MoreGames.h"

#include <memory>
#include <string>

#include "engagement/promotion/ministore/UiMiniStoreIconsPanel.h"
#include "engagement/promotion/strip/UiMoreGamesIconsPanel.h"
#include "engagement/promotion/ui/FeaturedIconHandler.h"
#include "framework/contracts/crosspromo/ICrossPromo.h"
#include "framework/modules/Services.h"
#include "rules/hooks/Wiring.h"
#include "screens/promotion/IMoreGames.h"
#include "screens/windows/WindowFrame.h"

namespace App {

using namespace EuchreGame::UI;
using namespace Tessora::Modules::CrossPromotion::Ui;
using MoreGamesIconsPanel::UiMoreGamesIconsPanel;
using MoreGamesMiniStore::UiMiniStoreIconsPanel;

namespace {

class PromotionPanels final : public IMoreGames, public Trackable {
public:
    PromotionPanels(UiMiniStoreIconsPanel& store, UiMoreGamesIconsPanel& strip) : _store(store), _strip(strip) {
        store.OnOpen.Add(this, [this] { OnMiniStoreOpen.Raise(); });
        store.OnClose.Add(this, [this] { OnMiniStoreClose.Raise(); });
    }

    bool IsAvailable() const override { return true; }
    void OpenMiniStore(const std::string& location) override { _store->Open(location, true); }

    void OpenIconsPanel() override { _strip->Open(true); }
    void CloseIconsPanel() override {
        if (_strip) _strip->Close(true);  // a window that is being destroyed may have outlived it
    }
    // Gives 0 while the strip is closed, so a caller can't tell a closed strip from one whose top
    // is at 0.
    float IconsPanelTop() const override { return _strip->IsOpen() ? _strip->Top() : 0; }

    void RefreshIcon(Image& icon) override {
        // The first refresh of an icon attaches a handler and later ones find it again, so
        // repeated refreshes don't pile up handlers on one object.
        auto* handler = icon.Object().Find<SettingsFeaturedIconHandler>();
        if (!handler) handler = &icon.Object().Add<SettingsFeaturedIconHandler>();
        handler->image = icon;
        handler->RefreshIcon();
    }

private:
    // Handles, not references, so that CloseIconsPanel can see that a panel is gone.
    Handle<UiMiniStoreIconsPanel> _store;
    Handle<UiMoreGamesIconsPanel> _strip;
};

}  // namespace

void AddMoreGames() {
    // Returning here skips the wiring too, so a pair of panels is wired at most once.
    if (UiMiniStoreIconsPanel::Instance()) return;
    auto& store = MoreGamesMiniStore::AddMiniStore();
    auto& strip = MoreGamesIconsPanel::AddMoreGamesStrip(WindowLayers::Results + 1);
    // With nothing to promote, no button leads to an empty panel.
    if (TessoraCore::Services::CrossPromo()->Entries().empty()) return;
    EuchreGame::Wire<IMoreGames>(std::make_shared<PromotionPanels>(store, strip));
}

}  // namespace App
