// The two faces of the consent panel. Their buttons answer on the bus.
#pragma once

#include "core/localization/components/LocalizedText.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"

namespace Tessora::Modules::Consent::Ui {

using Trelvok::Localization::Components::LocalizedText;

class AConsentView : public Component {};

class ASingleButtonCountryView : public AConsentView {
public:
    /// Accepts the terms and targeted ads.
    void AcceptButtonClicked();

    Handle<Button> _acceptButton;

protected:
    void OnCreate() override;
};

/// Asks about the terms and about targeted ads.
class OptInCountryView final : public ASingleButtonCountryView {
public:
    /// Accepts the terms alone.
    void NonRelevantAdsClicked();

    Handle<LocalizedText> _disclaimerText;
    Handle<Button> _nonRelevantAdsButton;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Asks about the terms alone: its one button starts the game.
class OptOutCountryView final : public ASingleButtonCountryView {
public:
    Handle<LocalizedText> _promptText;
    Handle<LocalizedText> _disclaimerText;

private:
    void OnStart() override;
};

}  // namespace Tessora::Modules::Consent::Ui
