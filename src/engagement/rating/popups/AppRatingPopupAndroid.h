// Android's dialog of stars, and the notices that follow it.
#pragma once

#include "base/Handle.h"
#include "engagement/rating/popups/IAppRatingPopup.h"
#include "framework/configuration/CoreConfiguration.h"

namespace Tessora::Modules::AppRating {

/// The events are raised on the Java thread on which the dialog answers.
class AppRatingPopupAndroid final : public IAppRatingCustomPopup, public Trackable {
public:
    explicit AppRatingPopupAndroid(const TessoraCore::CoreConfigurations::CoreConfiguration& config)
        : _config(config) {}

    void ShowRatingPopup() override { Post(&AppRatingPopupAndroid::ShowDialog); }

private:
    /// Runs a step on the main thread, the only one that may read localized texts.
    void Post(void (AppRatingPopupAndroid::*step)());

    void ShowDialog();
    void PopupOnStarsRateNow(int stars);
    void NotifyToSelectStars();
    void WriteEmailNotify();
    void WriteAReviewConfirmation();
    void OpenStore();

    const TessoraCore::CoreConfigurations::CoreConfiguration& _config;
};

}  // namespace Tessora::Modules::AppRating
