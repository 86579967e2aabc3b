// The popup's picture of the app's page in the system's settings.
#pragma once

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation {

class SettingsView final : public Component {
public:
    void SetAppInfo(Sprite appIcon, std::string appName) {
        _appIconImage->SetSprite(std::move(appIcon));
        _appName->SetText(std::move(appName));
    }

    Handle<Image> _appIconImage;
    Handle<Label> _appName;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation
