// An image that shows one promoted app at a time.
#pragma once

#include <optional>

#include "engagement/promotion/analytics/Analytics.h"
#include "engine/ui/Image.h"
#include "framework/contracts/crosspromo/GameEntry.h"

namespace Tessora::Modules::CrossPromotion::Ui {

class AFeaturedIconHandler : public Component {
public:
    Handle<Image> image;

    const std::optional<TessoraCore::CrossPromo::GameEntry>& CurrentEntry() const { return _currentEntry; }

    /// Shows the next app and reports the impression. With nothing to promote, the image stays as it is.
    void RefreshIcon();

protected:
    virtual Analytics::CrossPromoMediaTypes CrossPromoMedia() const = 0;

    /// Unless a refresh came first: its app is the one on show, and has been reported.
    void OnStart() override {
        if (!_currentEntry) RefreshIcon();
    }

private:
    std::optional<TessoraCore::CrossPromo::GameEntry> _currentEntry;
};

class SettingsFeaturedIconHandler final : public AFeaturedIconHandler {
    Analytics::CrossPromoMediaTypes CrossPromoMedia() const override {
        return Analytics::CrossPromoMediaTypes::SettingsButtonIcon;
    }
};

}  // namespace Tessora::Modules::CrossPromotion::Ui
