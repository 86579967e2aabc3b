#include "engagement/rating/AppRatingController.h"

#include <exception>

#include "base/HandledException.h"
#include "core/storage/DataCache.h"
#include "engagement/rating/RatingTextChecker.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "framework/bus/MediatorExtensions.h"

using TessoraCore::Mediator::MediatorExtensions;

AppRatingController::AppRatingController(AppRatingView& view, Handler<> setUserRatedFlag,
                                         const TessoraCore::CoreConfigurations::CoreConfiguration& core,
                                         TessoraCore::Mediator::IMediator& mediator)
    : _view(view),
      _mediator(mediator),
      _fiveStarsRatingLogic(std::make_unique<RatingLogicFiveStarsAndroid>(core.BundleId)),
      _setUserRatedFlagAction(std::move(setUserRatedFlag)) {
    view.Setup({this, &AppRatingController::SetLastTimeUserRatedToNow});
    LoadData();
    view.OnUserClickedFiveStars.Add(this, &AppRatingController::UserSelectedFiveStars);
    view.OnUserClickedSubmitReview.Add(this, &AppRatingController::UserSubmittedReview);
    view.OnUserClickedOneToFourStars.Add(this, &AppRatingController::SetLastStarsClickedToOneToFour);
}

bool AppRatingController::IsAllowedToReshowAppRating() const {
    if (_controllerData.HasSubmittedAFakeReview) return false;
    const std::int64_t shownAt = _controllerData.LastTimeUserTriedToRate;
    const bool isDate = shownAt >= 0 && shownAt <= DateTime::MaxValue().Ticks();
    if (shownAt == AppRatingControllerSaveData::Never || !isDate) return true;
    return (Clock::LocalNow() - DateTime::FromTicks(shownAt)).TotalDays() >= _appRatingConfigData.AppRatingDaysInterval;
}

void AppRatingController::SaveData() const {
    DataCache::SaveData(AppRatingControllerSaveKey, _controllerData);
    PreferenceStore::Save();
}

void AppRatingController::DoPromotionCallback() const {
    if (_showPromotionAction) _showPromotionAction();
}

void AppRatingController::LoadData() {
    try {
        if (DataCache::HasData(AppRatingControllerPreMigration)) return MigrateLegacyData();
        _controllerData = DataCache::LoadData<AppRatingControllerSaveData>(AppRatingControllerSaveKey)
                              .value_or(AppRatingControllerSaveData());
    } catch (const std::exception&) {
        _controllerData = {.HasSubmittedAFakeReview = true};  // better never to ask than to pester
        MediatorExtensions::LogException(_mediator, HandledException(std::current_exception(), ""));
    }
}

void AppRatingController::MigrateLegacyData() {
    _controllerData = {.HasSubmittedAFakeReview = true,
                       .LastTimeUserTriedToRate = DataCache::GetLong(AppRatingControllerPreMigration)};
    SaveData();  // first, so that no moment is without either record
    DataCache::RemoveData(AppRatingControllerPreMigration);
}

void AppRatingController::SetLastTimeUserRatedToNow() {
    _controllerData.LastTimeUserTriedToRate = Clock::LocalNow().Ticks();
    SaveData();
}

void AppRatingController::SetLastStarsClickedToOneToFour() {
    _controllerData.LastButtonPressed = FakeAppRatingLastButtonPressed::OneToFourStars;
    SaveData();
}

void AppRatingController::UserSelectedFiveStars() {
    _controllerData.LastButtonPressed = FakeAppRatingLastButtonPressed::FiveStars;
    SaveData();
    _setUserRatedFlagAction();
    _view->HideAppRating();
    _fiveStarsRatingLogic->UserRatedFiveStars();
}

void AppRatingController::UserSubmittedReview(const std::string& text) {
    _controllerData.HasSubmittedAFakeReview = true;
    SaveData();
    const bool mentionsAds = RatingTextChecker::CheckText(text);
    _view->HideAppRating(mentionsAds ? Handler<>(this, &AppRatingController::DoPromotionCallback) : Handler<>());
}
