/*
 * Builds a loading panel with a spinner and a close button that is held back for
 * `LoadingScreenPatience`. `WayOut` hides the button whenever the screen is enabled, waits, logs
 * the silence and then offers the button.
 */
#include "privacy/consent/ui/LoadingScreen.h"

#include "core/localization/LocalizationController.h"
#include "engine/tasks/OutsideWait.h"
#include "kit/Surfaces.h"

namespace Tessora::Modules::Consent::Ui {

using Trelvok::Localization::Core::LocalizationController;

namespace {

constexpr float PanelWidth = 176;

/// The form may never come, and then nobody else would take the screen away.
class WayOut final : public Component {
public:
    explicit WayOut(SceneObject& button) : _button(button) {}

private:
    // Each showing starts a new wait, so a button left visible by the last one is hidden again.
    void OnEnable() override { StartRoutine(OfferLater()); }

    Task<> OfferLater() {
        _button->SetActive(false);
        co_await WaitRealSeconds(LoadingScreenPatience.TotalSeconds());
        OutsideWait::LogSilence("The form behind the loading screen", LoadingScreenPatience);
        _button->SetActive(true);
    }

    Handle<SceneObject> _button;
};

}  // namespace

void BuildLoadingScreen(SceneObject& root) {
    Kit::MakeCanvas(root, Kit::Layers::Consent);
    SceneObject& panel = Kit::AddPanel(Kit::AddBackdrop(root).Object(), "Panel", PanelWidth);
    Kit::AddSpinner(panel);
    Kit::AddText(panel, LocalizationController::Get("misc_loading", "Loading…"), Kit::TextRole::Body,
                 TextAlign::Center);
    const Button& close = Kit::AddSecondaryButton(panel, LocalizationController::Get("misc_close", "Close"),
                                                  {&root, [&root] { root.SetActive(false); }});
    // Sits on the root and not on the button, because it switches the button off itself.
    root.Add<WayOut>(close.Object());
}

}  // namespace Tessora::Modules::Consent::Ui
