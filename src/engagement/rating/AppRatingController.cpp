/*
 * Keeps two stored records in step with the rating view: the player's last answer with the time of
 * the last showing, and feedback that support has not filed yet. View events update and save the
 * first. Submitted text goes into the second before it goes to support, and is erased once support
 * confirms it. Construction loads both, and waiting feedback is tried again later, with one flag
 * keeping a single send on its way at a time.
 */
#include "engagement/rating/AppRatingController.h"

#include <exception>

#include "base/Errors.h"
#include "base/HandledException.h"
#include "base/Log.h"
#include "core/storage/DataCache.h"
#include "engagement/rating/RatingTextChecker.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Clock.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/contracts/support/ICustomerSupport.h"
#include "framework/modules/Services.h"

using TessoraCore::Services;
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

    LoadPendingFeedback();
    // Support may not exist yet at this point, so feedback left from an earlier run waits for it
    // in a task.
    if (_pendingFeedback) _tasks.Start(SendPendingFeedbackOnceSupportExists());
    mediator.Listen(this, &AppRatingController::OnNetworkReachabilityChanged);
}

bool AppRatingController::IsAllowedToReshowAppRating() const {
    if (_controllerData.HasSubmittedAFakeReview || _pendingFeedback) return false;
    const std::int64_t shownAt = _controllerData.LastTimeUserTriedToRate;
    // Tested before FromTicks sees the number, so a value out of range lets the view be shown and
    // is never converted.
    const bool isDate = shownAt >= 0 && shownAt <= DateTime::MaxValue().Ticks();
    if (shownAt == AppRatingControllerSaveData::Never || !isDate) return true;
    // With the default of 7, a showing exactly seven days ago is long enough. If the clock was set
    // back, the difference is negative and the view stays away.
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
        // The old entry wins over a current record. If a run stopped between saving and removing,
        // the next one repeats the migration with the same result.
        if (DataCache::HasData(AppRatingControllerPreMigration)) return MigrateLegacyData();
        _controllerData = DataCache::LoadData<AppRatingControllerSaveData>(AppRatingControllerSaveKey)
                              .value_or(AppRatingControllerSaveData());
    } catch (const std::exception&) {
        _controllerData = {.HasSubmittedAFakeReview = true};  // better never to ask than to pester
        MediatorExtensions::LogException(_mediator, HandledException(std::current_exception(), ""));
    }
}

void AppRatingController::LoadPendingFeedback() {
    if (!DataCache::HasData(PendingFeedbackKey)) return;
    try {
        _pendingFeedback = DataCache::LoadString(PendingFeedbackKey).value_or("");  // an empty text is read as none
    } catch (const FormatError& error) {
        Log::Error("The waiting rating feedback is unreadable and is dropped: {}", error.what());
        DataCache::RemoveData(PendingFeedbackKey);
    }
}

void AppRatingController::MigrateLegacyData() {
    // The old entry is read as a time alone. Its presence is taken as feedback already given, so
    // migrated players are not asked again.
    _controllerData = {.HasSubmittedAFakeReview = true,
                       .LastTimeUserTriedToRate = DataCache::GetLong(AppRatingControllerPreMigration, {.Min = 0})};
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
    // Saved before the store opens, since the player then leaves the app.
    SaveData();
    _setUserRatedFlagAction();
    _view->HideAppRating();
    _fiveStarsRatingLogic->UserRatedFiveStars();
}

void AppRatingController::UserSubmittedReview(const std::string& text) {
    // Kept and stored before any attempt to send, so the text outlasts a missing support or a
    // failed send. It replaces older feedback that still waits.
    _pendingFeedback = text;
    DataCache::SaveString(PendingFeedbackKey, text);
    // Nothing in the record has changed; the call also writes the preferences to the disk, and the
    // feedback is to be there before the send.
    SaveData();
    const bool mentionsAds = RatingTextChecker::CheckText(text);
    _view->HideAppRating(mentionsAds ? Handler<>(this, &AppRatingController::DoPromotionCallback) : Handler<>());
    if (const auto support = StartSendingFeedback()) support->SendAppRatingMessage(text, OnFiled());
}

void AppRatingController::SendPendingFeedback() {
    if (const auto support = StartSendingFeedback()) support->SendWaitingAppRatingMessage(*_pendingFeedback, OnFiled());
}

Handle<TessoraCore::CustomerSupport::ICustomerSupport> AppRatingController::StartSendingFeedback() {
    auto support = Services::CustomerSupport();
    // All the tests come before the flag goes up, for only OnFeedbackFiled takes it down, and
    // without a send that call never comes.
    if (!_pendingFeedback || _isSendingFeedback || !support) return {};
    _isSendingFeedback = true;
    return support;
}

Handler<bool> AppRatingController::OnFiled() {
    // Carries its own copy of the text, because _pendingFeedback may hold newer words when the
    // answer arrives.
    return Handler<bool>(this, [this, text = *_pendingFeedback](bool isFiled) { OnFeedbackFiled(text, isFiled); });
}

Task<> AppRatingController::SendPendingFeedbackOnceSupportExists() {
    co_await WaitUntil([] { return static_cast<bool>(Services::CustomerSupport()); });
    SendPendingFeedback();
}

void AppRatingController::OnFeedbackFiled(const std::string& text, bool isFiled) {
    _isSendingFeedback = false;
    if (!isFiled) return Log::Warning("The rating feedback waits for another chance to reach support.");
    _controllerData.HasSubmittedAFakeReview = true;
    // If the player sent one text and then wrote another, the answer for the first finds the
    // second here and leaves it stored, and the call below sends it.
    if (_pendingFeedback == text) {
        _pendingFeedback.reset();
        DataCache::RemoveData(PendingFeedbackKey);
    }
    SaveData();
    SendPendingFeedback();  // feedback that the player wrote in the meantime
}

void AppRatingController::OnNetworkReachabilityChanged(
    const TessoraCore::GlobalEvents::OnNetworkReachabilityChanged& change) {
    if (change.Reachability != NetworkReachability::NotReachable) SendPendingFeedback();
}
