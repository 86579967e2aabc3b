// The base of a component that follows the current language for as long as it is enabled.
#pragma once

#include "core/localization/LocalizationController.h"
#include "engine/scene/Component.h"

namespace Trelvok::Localization::Components {

class ALocalizedComponent : public Component {
public:
    /// Shows the content for the current language.
    virtual void OnLocalizationUpdate() = 0;

protected:
    void OnEnable() override {
        Core::LocalizationController::OnLocalizationUpdateEvent().Add(this, &ALocalizedComponent::OnLocalizationUpdate);
        OnLocalizationUpdate();
    }

    void OnDisable() override {
        Core::LocalizationController::OnLocalizationUpdateEvent().Remove(this,
                                                                         &ALocalizedComponent::OnLocalizationUpdate);
    }
};

}  // namespace Trelvok::Localization::Components
