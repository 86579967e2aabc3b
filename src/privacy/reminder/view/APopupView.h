// What the reminder needs of its popup.
#pragma once

#include <string>

#include "base/Event.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace Tessora::Modules::PersonalizedAdsReminder::View {

class APopupView : public Component {
public:
    virtual void SetAppInfo(Sprite appIcon, std::string appName) = 0;

    Event<> OnExitClicked;
    Event<> OnGoToSettingsClicked;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::View
