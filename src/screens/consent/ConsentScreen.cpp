/*
 * Builds the consent screen on a canvas of its own: two alternative backgrounds, the consent panel
 * and a foreground that hides them at first. The arranger on the panel later picks the background
 * and fits the panel to the device. GDPRWindow on the holder removes the foreground and, in the
 * end, the panel.
 */
#include "screens/consent/ConsentScreen.h"

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "kit/Theme.h"
#include "privacy/consent/ui/ConsentPanel.h"
#include "screens/consent/ConsentScreenArranger.h"
#include "screens/consent/GDPRWindow.h"

namespace EuchreGame::UI {
namespace {

SceneObject& AddCover(SceneObject& parent, std::string name, Color tint) {
    SceneObject& cover = parent.AddChild(std::move(name));
    cover.Add<Image>(Sprite::Load("backgrounds/default"), SpriteFit::Stretch, tint).Box().Fill();
    return cover;
}

}  // namespace

void AddConsentScreen(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("ConsentScreen");
    auto& canvas =
        holder.Add<Canvas>(CanvasSettings{.SortOrder = Kit::Layers::Consent, .Units = CanvasUnits::Reference});
    SceneObject& background = AddCover(holder, "Background", Color::White());
    SceneObject& backgroundDark = AddCover(holder, "BackgroundDark", Color::Hex(0xB8B8B8));
    // Both start hidden, and the arranger's OnStart shows the one that suits the user.
    background.SetActive(false);
    backgroundDark.SetActive(false);

    auto& panel = Tessora::Modules::Consent::Ui::AddConsentPanel(holder);
    auto& arranger = panel.Object().Add<ConsentScreenArranger>();
    arranger._background = background;
    arranger._backgroundDark = backgroundDark;
    arranger._optOutParent = panel._optOutCountryConsentView->Object();
    arranger._optInParent = panel._optInCountryConsentView->Object();
    arranger._consentViewCanvasScaler = canvas;

    auto& window = holder.Add<GDPRWindow>();
    window.consentPanel = panel;
    // Added last, so that it lies in front of the backgrounds and the panel until GDPRWindow
    // starts.
    window.foreground = AddCover(holder, "Foreground", Color::White());
}

}  // namespace EuchreGame::UI
