// A button for the tracking prompt. This platform has no such prompt, so the button hides itself.
#pragma once

#include "core/localization/LocalizedString.h"
#include "engine/scene/Component.h"

namespace Tessora::Utilities {

class AtTrackingPopupButton final : public Component {
public:
    LocalizationString alertTitle;
    LocalizationString alertMessage;
    LocalizationString buttonText;

protected:
    void OnStart() override { Object().SetActive(false); }
};

}  // namespace Tessora::Utilities
