// Acts on what the player does in the rating view, and decides whether the view may be shown again.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Describe.h"
#include "engagement/rating/AppRatingConfigData.h"
#include "engagement/rating/RatingLogicFiveStars.h"
#include "engagement/rating/view/AppRatingView.h"
#include "engine/tasks/TaskScope.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/contracts/support/ICustomerSupport.h"

enum class FakeAppRatingLastButtonPressed { None, OneToFourStars, FiveStars };
BOOST_DESCRIBE_ENUM(FakeAppRatingLastButtonPressed, None, OneToFourStars, FiveStars)

class AppRatingController final : public Trackable {
public:
    using AppRatingConfigData = Tessora::Modules::AppRating::AppRatingConfigData;
    using AppRatingView = Tessora::Modules::AppRating::AppRatingView;

    static constexpr std::string_view AppRatingControllerSaveKey = "AppRatingControllerDataV2";
    static constexpr std::string_view AppRatingControllerPreMigration = "AppRatingControllerData";
    /// The player's feedback, as a text, while support does not have it yet. The entry's being there is what tells that
    /// feedback waits, for its text may be empty.
    static constexpr std::string_view PendingFeedbackKey = "AppRatingPendingFeedback";

    struct AppRatingControllerSaveData {
        static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::min();

        FakeAppRatingLastButtonPressed LastButtonPressed = FakeAppRatingLastButtonPressed::None;
        /// Support has the player's feedback, and the player is not asked again.
        bool HasSubmittedAFakeReview = false;
        /// When the view was last shown, in ticks of local time.
        std::int64_t LastTimeUserTriedToRate = Never;

        BOOST_DESCRIBE_CLASS(AppRatingControllerSaveData, (),
                             (LastButtonPressed, HasSubmittedAFakeReview, LastTimeUserTriedToRate), (), ())
    };

    AppRatingController(AppRatingView& view, Handler<> setUserRatedFlag,
                        const TessoraCore::CoreConfigurations::CoreConfiguration& core,
                        TessoraCore::Mediator::IMediator& mediator);

    /// Never while feedback waits to be filed.
    bool IsAllowedToReshowAppRating() const;
    void ShowInGameFakeAppRating() const { _view->ShowRatingPopup(); }
    /// Also writes all preferences to the disk.
    void SaveData() const;
    void ApplyRemoteConfig(const AppRatingConfigData& record) { _appRatingConfigData = record; }

    /// The promotion follows feedback that mentions advertising.
    void PassAction(std::function<void()> showPromotion) { _showPromotionAction = std::move(showPromotion); }
    void DoPromotionCallback() const;

private:
    void LoadData();
    /// A damaged entry is logged and dropped.
    void LoadPendingFeedback();
    void MigrateLegacyData();

    void SetLastTimeUserRatedToNow();
    void SetLastStarsClickedToOneToFour();
    void UserSelectedFiveStars();
    void UserSubmittedReview(const std::string& text);

    /// Tried at once, at each launch, and when the network comes back, until support has the feedback. Only the send
    /// that the player has just asked for shows support starting; the others are quiet.
    void SendPendingFeedback();
    /// Support, when there is feedback to send and none on its way; it is then on its way.
    Handle<TessoraCore::CustomerSupport::ICustomerSupport> StartSendingFeedback();
    Handler<bool> OnFiled();
    Task<> SendPendingFeedbackOnceSupportExists();
    void OnFeedbackFiled(const std::string& text, bool isFiled);
    void OnNetworkReachabilityChanged(const TessoraCore::GlobalEvents::OnNetworkReachabilityChanged& change);

    Handle<AppRatingView> _view;
    TessoraCore::Mediator::IMediator& _mediator;
    std::unique_ptr<IRatingLogicOfFiveStars> _fiveStarsRatingLogic;
    std::function<void()> _showPromotionAction;
    Handler<> _setUserRatedFlagAction;
    AppRatingConfigData _appRatingConfigData;
    AppRatingControllerSaveData _controllerData;
    std::optional<std::string> _pendingFeedback;
    bool _isSendingFeedback = false;
    TaskScope _tasks;
};
