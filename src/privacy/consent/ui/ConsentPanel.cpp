/*
 * Builds the objects of the consent panel: a root that fills its parent, with an opt-in and an
 * opt-out view inside it, both switched off. Each builder adds a view component first and then
 * fills its handles with the texts and buttons that it creates. The views set their disclaimers
 * and the prompt when they start, and `ConsentPanelView` switches on the one that fits the user.
 */
#include "privacy/consent/ui/ConsentPanel.h"

#include <string>
#include <utility>

#include "core/utilities/ui/OpenHyperlinks.h"
#include "engine/app/Screen.h"
#include "kit/Surfaces.h"

namespace Tessora::Modules::Consent::Ui {

using Trelvok::Localization::Components::LocalizedRichText;

namespace {

/// On a screen that lies on its side, the panel makes up in width for the height that it cannot have.
class PanelShape final : public Component {
public:
    explicit PanelShape(float wideWidth) : _wideWidth(wideWidth) {}

private:
    // Sets the width at once, without waiting for the first frame.
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        // A square screen counts as upright: 1920 by 1080 takes the wide width, 1000 by 1000 takes
        // `Kit::PanelWidth`. The test runs again every frame, so a turned screen is followed.
        const bool isWide = Screen::Size().X > Screen::Size().Y;
        Box().SetSizeDelta({isWide ? _wideWidth : Kit::PanelWidth, Box().SizeDelta().Y});
    }

    float _wideWidth;
};

template <class View>
View& AddView(SceneObject& parent, std::string name) {
    SceneObject& view = parent.AddChild(std::move(name));
    // Switched off before the component is added: the view's `OnCreate` uses buttons that the
    // caller sets only after this function has returned.
    view.SetActive(false);
    view.Box().Fill();
    return view.Add<View>();
}

SceneObject& AddPanelWithLogo(const AConsentView& view, float logoSize, float wideWidth) {
    SceneObject& panel = Kit::AddPanel(view.Object());
    SceneObject& logo = panel.AddChild("Logo");
    logo.Add<Image>(Sprite::Load("icon"));
    Kit::FixHeight(logo, logoSize);
    panel.Add<PanelShape>(wideWidth);
    return panel;
}

LocalizedText& AddDisclaimer(SceneObject& panel) {
    Label& label = Kit::AddText(panel, "", Kit::TextRole::Caption, TextAlign::Center);
    label.SetTint(Kit::Colors::Text);
    // The text carries links, so the label has to take part in input.
    label.SetCatchesInput(true);
    label.Object().SetName("Disclaimer");
    label.Object().Add<TessoraCore::Utilities::OpenHyperlinks>().hoverColor = Kit::Colors::Accent;
    return label.Object().Add<LocalizedRichText>();
}

Button& Localize(Button& button, std::string name, std::string key) {
    Label& caption = Kit::CaptionOf(button);
    // The caption that the button was built with goes along with the key, as "Play" does with
    // "ts_consent_play".
    caption.Object().Add<LocalizedText>(std::move(key), caption.Text());
    button.Object().SetName(std::move(name));
    return button;
}

AConsentView& AddOptInView(SceneObject& parent) {
    auto& view = AddView<OptInCountryView>(parent, "OptInCountryView");
    SceneObject& panel = AddPanelWithLogo(view, 64, Kit::PageWidth);
    view._disclaimerText = AddDisclaimer(panel);
    SceneObject& buttons = Kit::AddColumn(panel, "Buttons");
    view._acceptButton = Localize(Kit::AddPrimaryButton(buttons, "Accept"), "AcceptConsent", "ts_consent_accept");
    view._nonRelevantAdsButton = Localize(Kit::AddSecondaryButton(buttons, "Play with non-relevant ads"),
                                          "NonRelevantAds", "ts_consent_non_relevant_ads");
    return view;
}

AConsentView& AddOptOutView(SceneObject& parent) {
    auto& view = AddView<OptOutCountryView>(parent, "OptOutCountryView");
    SceneObject& panel = AddPanelWithLogo(view, 112, 490);
    view._promptText = Kit::AddText(panel, "", Kit::TextRole::Title, TextAlign::Center).Object().Add<LocalizedText>();
    view._acceptButton = Localize(Kit::AddPrimaryButton(panel, "Play"), "AcceptConsent", "ts_consent_play");
    // The text breaks its own line: in a narrower column, what comes before the break wraps into two even halves.
    view._disclaimerText = AddDisclaimer(Kit::AddColumn(panel, "SmallPrint", 0, Insets::Symmetric(28, 0)));
    return view;
}

}  // namespace

ConsentPanelView& AddConsentPanel(SceneObject& parent) {
    SceneObject& object = parent.AddChild("ConsentPanel");
    object.Box().Fill();
    auto& panel = object.Add<ConsentPanelView>();
    // `OnStart` of the panel uses both handles without a check, so they have to be set before it
    // runs.
    panel._optInCountryConsentView = AddOptInView(object);
    panel._optOutCountryConsentView = AddOptOutView(object);
    return panel;
}

}  // namespace Tessora::Modules::Consent::Ui
