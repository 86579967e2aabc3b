/*
 * Waits for the remote settings, then builds the schedule and the store platform and starts one
 * check. The platform answers through events: an available update is put to the schedule, which
 * decides whether the store's flow starts today, and a downloaded one is queued as a distraction
 * that installs it. The date and version of the find are kept in PreferenceStore, so the count of
 * days carries on from one run to the next.
 */
#include "engagement/updates/InAppUpdateController.h"

#include <limits>

#include "engagement/updates/platforms/AndroidPlatform.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace Tessora::Modules::InAppUpdates {
namespace {

using TessoraCore::Firebase::RemoteConfig::RemoteConfigExtensions;
using TessoraCore::UserDistractions::DistractionAction;

constexpr int DistractionPriority = std::numeric_limits<int>::max();

// The object is kept across scenes because it hosts the platform's routines, which have to carry
// on when the scene changes.
InAppUpdatesRunner& CreateRunner() {
    SceneObject& object = SceneObject::Create("InAppUpdates");
    object.KeepAcrossScenes();
    return object.Add<InAppUpdatesRunner>();
}

}  // namespace

std::unique_ptr<IPlatform> InAppUpdateImplFactory::CreateImplementation(Component& runner, IMediator& mediator) {
    return std::make_unique<Implementations::AndroidPlatform>(runner, mediator);
}

InAppUpdateController::InAppUpdateController(IRemoteConfig& remoteConfig, IUserDistractions& distractionsModule,
                                             IMediator& mediator, PlatformFactory createPlatform)
    : _distractionsModule(distractionsModule),
      _mediator(mediator),
      _createPlatform(createPlatform),
      _timeProvider(std::make_unique<TimeProviders::SystemDateTimeProvider>()),
      _runner(CreateRunner()) {
    // This comes last because ApplyRemoteConfig needs the runner and the factory, should it be
    // called before the constructor returns.
    RemoteConfigExtensions::ExecuteAndHook<InAppUpdateConfigData>(
        remoteConfig, InAppUpdateConfigData::RemoteConfigKey, {this, &InAppUpdateController::ApplyRemoteConfig}, "IAU");
}

std::optional<DateTime> InAppUpdateController::LastUpdateDetectedDate() {
    if (!PreferenceStore::HasKey(LastUpdateDetectedDateKey)) return std::nullopt;
    return DateTime::Parse(PreferenceStore::GetString(LastUpdateDetectedDateKey)).ToUniversalTime();
}

std::optional<int> InAppUpdateController::LastCheckedVersion() {
    return PreferenceStore::FindInt(LastCheckedVersionKey, {.Min = 0});
}

void InAppUpdateController::ApplyRemoteConfig(const InAppUpdateConfigData& config) {
    // The strategy doubles as the mark that the module has started. Later settings are ignored
    // then, while settings that keep the module off leave the way open for later ones to start it.
    if (_inAppUpdateStrategy || !config.ShouldInitialize) return;

    _inAppUpdateStrategy = std::make_unique<InAppUpdateStrategy>(
        [](std::string_view key) { return PreferenceStore::GetInt(key, 0, InAppUpdateStrategy::RangeOf(key)); },
        PreferenceStore::SetInt, PreferenceStore::HasKey, PreferenceStore::DeleteKey, config.DaysToShow);
    _inAppUpdateStrategy->SetupData();

    _platform = _createPlatform(*_runner, _mediator);
    // The handlers are added before the check starts, so no answer can be missed. The strategy
    // already exists by now, which DeleteData relies on.
    _platform->OnUpdateApplied.Add(this, &InAppUpdateController::DeleteData);
    _platform->OnCheckIfUpdateAvailable.Add(this, &InAppUpdateController::OnCheckIfUpdateAvailable);
    _platform->OnUpdateDownloaded.Add(this, &InAppUpdateController::OnUpdateDownloaded);
    _platform->CheckForUpdate();
}

void InAppUpdateController::OnCheckIfUpdateAvailable(bool isAvailable, int newVersion) {
    if (!isAvailable) return DeleteData();
    // A missing version falls back to the new one, compares as equal and deletes nothing. With 41
    // stored, a find of 42 deletes the markers, and a second find of 42 keeps them.
    if (LastCheckedVersion().value_or(newVersion) < newVersion) DeleteData();

    PreferenceStore::SetInt(LastCheckedVersionKey, newVersion);
    const DateTime now = _timeProvider->Now();
    // Read after the possible deletion, so the days of a newer version count from now. With no
    // date, the difference below is now minus now, or 0 days.
    const std::optional<DateTime> detected = LastUpdateDetectedDate();
    if (!detected) PreferenceStore::SetString(LastUpdateDetectedDateKey, now.ToString("o"));

    // A true answer has already used up the offer, whatever becomes of the store's flow
    // afterwards.
    if (_inAppUpdateStrategy->TryShowPopup((now - detected.value_or(now)).Days())) _platform->HandleAvailableUpdate();
}

void InAppUpdateController::OnUpdateDownloaded(UpdateState state) {
    // The flow also reports failed and cancelled downloads here, and those have nothing to
    // install.
    if (state != UpdateState::Downloaded) return;
    const DistractionAction install(_platform.get(), &IPlatform::TryCompletePendingUpdate, "TryCompletePendingUpdate");
    // Taking the action out first is meant to keep one entry in the queue when the event comes
    // again.
    _distractionsModule.DequeueDistraction(install);
    _distractionsModule.EnqueueDistraction(install, DistractionPriority);
}

void InAppUpdateController::DeleteData() {
    PreferenceStore::DeleteKey(LastUpdateDetectedDateKey);
    PreferenceStore::DeleteKey(LastCheckedVersionKey);
    _inAppUpdateStrategy->DeleteData();
}

}  // namespace Tessora::Modules::InAppUpdates
