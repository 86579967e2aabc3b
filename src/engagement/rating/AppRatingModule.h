// The module that decides when the player is asked to rate the app, and remembers the answers.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/Describe.h"
#include "base/Handle.h"
#include "engagement/rating/AppRatingConfigData.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/rating/AppRatingConfiguration.h"
#include "framework/contracts/rating/IAppRating.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

class AppRatingController;

namespace Tessora::Modules::AppRating {

class IAppRatingPopup;

class AppRatingModule final : public IAppRating, public Trackable {
public:
    static constexpr std::string_view DataPrefsKey = "AppRatingModuleData";
    /// This many checks pass before the first that may ask.
    static constexpr int MinEvents = 10;
    static constexpr int MinDays = 0;
    /// The pause after "remind me later".
    static constexpr int CooldownDays = 1;

    /// A damaged stored record is reported, and the module starts from a new one.
    AppRatingModule(TessoraCore::Configuration::IConfigurationManager& configurations,
                    TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                    TessoraCore::Mediator::IMediator& mediator);
    ~AppRatingModule() override;

    void TriggerEvent() override;
    void PassGamePromotionPopup(std::function<void()> showPromotion) override;
    bool TryShowFakeAppRating() override;
    void ShowFakeAppRating() override;
    void SaveData() override;
    void ShowNativeRatingPopup() override;
    StoredData& Data() override { return _data; }

private:
    /// Its page runs the rating check and the count by hand.
    friend class AppRatingDebugMenu;

    /// The rating check: counts itself, and says whether it has shown the view.
    bool TryShowAppRatingPopup();
    void IncreaseEventCount();
    bool IsTimeToAsk() const;

    void ApplyRemoteConfig(const AppRatingConfigData& record);

    // These may be called on any thread.
    void CustomPopupOnRated();
    void PopupOnRemindMeLater();
    void PopupOnNeverRemind();
    void RecordOnMainThread(void (*change)(StoredData&));

    const AppRatingConfiguration& _config;
    StoredData _data;
    AppRatingConfigData _appRatingConfigData;
    std::unique_ptr<AppRatingController> _appRatingController;
    std::unique_ptr<IAppRatingPopup> _popup;

    BOOST_DESCRIBE_CLASS(AppRatingModule, (), (), (), (_appRatingConfigData))
};

}  // namespace Tessora::Modules::AppRating
