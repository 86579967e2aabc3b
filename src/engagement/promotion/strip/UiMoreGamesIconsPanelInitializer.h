// Fills the more-games strip with the promoted apps, once.
#pragma once

#include "engagement/promotion/strip/UiMoreGamesIconsPanelAnimations.h"
#include "engagement/promotion/strip/UiMoreGamesIconsPanelFactory.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

/// The strip's settings, for diagnostics.
class IMoreGamesIconsDebug {
public:
    virtual bool IconsWithShadow() const = 0;
    virtual MoreGamesIconsPanel::ClickOperationType ClickOperationType() const = 0;

protected:
    // Protected and not virtual, so nobody can delete a strip through this interface.
    ~IMoreGamesIconsDebug() = default;
};

class UiMoreGamesIconsPanelInitializer final : public Component, public IMoreGamesIconsDebug {
public:
    using Operation = MoreGamesIconsPanel::ClickOperationType;

    Handle<UiMoreGamesIconsPanelAnimations> PanelAnimations;
    Handle<UiMoreGamesIconsPanelFactory> PanelFactory;
    // Read by Initialize for each button. A later change shows in IconsWithShadow but does not
    // reach the buttons already set up.
    bool iconsWithShadow = true;
    /// For the apps that are not installed.
    Operation defaultOperationType = Operation::ExternalStore;

    bool IsInitialized() const { return _isInitialized; }
    void Initialize();
    void UpdateView() { PanelFactory->CalculateAndSetButtonsSize(); }

    bool IconsWithShadow() const override { return iconsWithShadow; }
    Operation ClickOperationType() const override { return defaultOperationType; }

private:
    // PanelAnimations has to be assigned by the time this runs; PanelFactory is not needed before
    // Initialize or UpdateView.
    void OnCreate() override { PanelAnimations->CloseImmediately(); }

    // Turns true only after the last button is set up, and nothing here turns it back.
    bool _isInitialized = false;
};

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
