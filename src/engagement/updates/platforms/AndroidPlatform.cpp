/*
 * Runs the store's update flows as routines on the runner and reports back through the events of
 * IPlatform. A check keeps its result in _updateCheckResult, and HandleAvailableUpdate later picks
 * the immediate or the flexible flow from that result. _isUpdateInProgress ties the steps
 * together: a check sets it, a find leaves it set, and it is cleared by a check without a find or
 * by Complete. While it is set, CheckForUpdate does nothing.
 */
#include "engagement/updates/platforms/AndroidPlatform.h"

#include <exception>

#include "base/HandledException.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/bus/MediatorExtensions.h"
#include "platform/Platform.h"

namespace Tessora::Modules::InAppUpdates::Implementations {
namespace {

using namespace Platform;
using TessoraCore::Mediator::MediatorExtensions;

std::optional<UpdateState> StateFor(StoreUpdateStatus status) {
    switch (status) {
        case StoreUpdateStatus::Pending: return UpdateState::Pending;
        case StoreUpdateStatus::Downloading: return UpdateState::Downloading;
        case StoreUpdateStatus::Downloaded: return UpdateState::Downloaded;
        case StoreUpdateStatus::Installing: return UpdateState::Installing;
        case StoreUpdateStatus::Installed: return UpdateState::Installed;
        case StoreUpdateStatus::Failed: return UpdateState::Failed;
        case StoreUpdateStatus::Canceled: return UpdateState::Cancelled;
        case StoreUpdateStatus::Unknown: break;
    }
    // An unknown status has no state of its own, and AdjustState then keeps the state it had.
    return std::nullopt;
}

}  // namespace

AndroidPlatform::AndroidPlatform(Component& runner, TessoraCore::Mediator::IMediator& mediator)
    : _appUpdateManager(Platform::Get<IStoreUpdates>()), _runner(runner), _mediator(mediator) {}

std::string AndroidPlatform::GetAppUpdateInfo() const {
    constexpr std::string_view Pattern = "Availability: {0} \nLatest version: {1}";
    if (!_updateCheckResult) return Format(Pattern, "N/A", "N/A");
    return Format(Pattern, _updateCheckResult->Availability, _updateCheckResult->VersionCode);
}

void AndroidPlatform::CheckForUpdate() {
    if (!_isUpdateInProgress) _runner->StartRoutine(Check());
}

void AndroidPlatform::HandleAvailableUpdate() {
    // Throws std::bad_optional_access when no check has brought a result yet, so call this only
    // after an update was announced.
    const StoreUpdateInfo& update = _updateCheckResult.value();
    // With the threshold at 4, priority 4 gets the immediate flow and priority 3 the flexible one.
    _runner->StartRoutine(update.Priority >= ForceUpdateThreshold ? UpdateImmediately(update) : UpdateFlexibly(update));
}

bool AndroidPlatform::TryCompletePendingUpdate() {
    if (!_isUpdateInProgress) return false;
    _runner->StartRoutine(Complete());
    return true;
}

Task<> AndroidPlatform::Check() {
    Log::Info("[IAU] Checking for update");
    _isUpdateInProgress = true;
    const std::optional<StoreUpdateCheck> check = co_await OutsideWait::Within(
        _appUpdateManager.GetUpdateInfo(), "The store's update service", OutsideWait::Limit, OutsideWait::Late::Drop);
    // A check that failed or was not answered is told as no update, which starts the schedule over. One that was not
    // answered is logged by the wait.
    if (!check || check->Error != StoreError::None) {
        if (check) Log::Error(EnumName(check->Error));
    } else {
        _updateCheckResult = check->Info;
        try {
            // Returning here leaves the flag set, because the update that was found is still to be
            // handled.
            if (TryAnnounceUpdate()) co_return;
        } catch (const std::exception& error) {
            // Whatever was thrown during the announcement is logged, and the routine goes on below
            // as if there were no update, so the flag does not stay set.
            MediatorExtensions::LogException(_mediator, HandledException(error, TypeId::Of<AndroidPlatform>(), {}));
        }
    }
    // Cleared before the event, so that a handler which asks for a new check is not turned away.
    _isUpdateInProgress = false;
    OnCheckIfUpdateAvailable.Raise(false, -1);
}

bool AndroidPlatform::TryAnnounceUpdate() {
    Log::Info("[IAU] Update availability: {0}", _updateCheckResult ? EnumName(_updateCheckResult->Availability) : "");
    switch (_updateCheckResult.value_or(StoreUpdateInfo()).Availability) {
        case StoreAvailability::InProgress:
            // An update that the store already has in progress is treated as downloaded. It goes
            // straight to the download event, without asking the schedule or using up an offer.
            _state = UpdateState::Downloaded;
            OnUpdateDownloaded.Raise(_state);
            return true;
        case StoreAvailability::Available:
            _state = UpdateState::Available;
            OnCheckIfUpdateAvailable.Raise(true, _updateCheckResult->VersionCode);
            return true;
        case StoreAvailability::Unknown:
        case StoreAvailability::NotAvailable: break;
    }
    return false;
}

// The update is taken by value because the routine lives on after HandleAvailableUpdate returns,
// and a later check may replace the stored result.
Task<> AndroidPlatform::UpdateFlexibly(StoreUpdateInfo update) {
    const auto request = _appUpdateManager.StartUpdate(update, {.Kind = StoreUpdateKind::Flexible});
    _downloadProgress = 0;
    while (!request->IsDone) {
        _downloadProgress = request->DownloadProgress;
        AdjustState(*request);
        co_await NextFrame();
    }
    // The loop ends without looking at the final status, so it is read once more. Otherwise the
    // event could carry the state of the frame before.
    AdjustState(*request);
    OnUpdateDownloaded.Raise(_state);
}

Task<> AndroidPlatform::UpdateImmediately(StoreUpdateInfo update) {
    const auto request = _appUpdateManager.StartUpdate(update, {.Kind = StoreUpdateKind::Immediate});
    // Raised before the wait, since the immediate flow can replace the running app and nothing
    // after the wait is then reached. The controller deletes its markers on this event.
    OnUpdateApplied.Raise();
    co_await WaitUntil([request] { return request->IsDone; });
}

Task<> AndroidPlatform::Complete() {
    const Task<StoreError> installation = _appUpdateManager.CompleteUpdate();
    // The flag and the event come before the wait for the same reason: a successful installation
    // restarts the app. A further TryCompletePendingUpdate finds the flag cleared and returns
    // false.
    _isUpdateInProgress = false;
    OnUpdateApplied.Raise();
    const StoreError error = co_await installation;
    Log::Error("Update failed with error: {0}", error);
}

void AndroidPlatform::AdjustState(const StoreUpdateRequest& request) {
    const UpdateState state = StateFor(request.Status).value_or(_state);
    // UpdateFlexibly calls this every frame, so without this return the log would get a line per
    // frame.
    if (state == _state) return;
    _state = state;
    Log::Info("[IAU] Update state changed to: {0}", state);
}

}  // namespace Tessora::Modules::InAppUpdates::Implementations
