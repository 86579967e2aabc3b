/*
 * Plays a store's part with timed delays and raises the same events as a real platform.
 * GenerateFakeUpdate sets the answer and starts a check, which announces an available update, a
 * downloaded one or none. HandleAvailableUpdate then runs a pretend download, and
 * CompleteFlexibleUpdate ends the update. As long as a find is not completed, _isUpdateInProgress
 * stays set and no new check starts.
 */
#include "engagement/updates/platforms/MockPlatform.h"

#include <chrono>
#include <utility>

#include "base/text/Format.h"
#include "engine/tasks/Wait.h"

namespace Tessora::Modules::InAppUpdates::Implementations {

using namespace std::chrono_literals;

auto MockPlatform::FakeUpdateManager::GetUpdateInfo() const -> Task<const FakeUpdateResult*> {
    co_await Delay(500ms);
    co_return &_result;
}

void MockPlatform::FakeUpdateManager::CreateFakeUpdateResult(std::string availability, int version) {
    _result = {std::move(availability), version};
}

std::string MockPlatform::GetAppUpdateInfo() const {
    constexpr std::string_view Pattern = "Availability: {0}\nVersion to download: {1}";
    if (!_updateResult) return Format(Pattern, "N/A", "N/A");
    return Format(Pattern, _updateResult->UpdateAvailability, _updateResult->Version);
}

void MockPlatform::CheckForUpdate() {
    if (!_isUpdateInProgress) _tasks.Start(Check());
}

bool MockPlatform::TryCompletePendingUpdate() {
    if (!_isUpdateInProgress) return false;
    CompleteFlexibleUpdate();
    return true;
}

void MockPlatform::GenerateFakeUpdate(std::string availability, int version) {
    _updateManager.CreateFakeUpdateResult(std::move(availability), version);
    // During a running check this starts nothing, but that check still reports the new values,
    // because it reads the manager's one result after its delay.
    CheckForUpdate();
}

Task<> MockPlatform::FlexiblyUpdate() {
    _downloadProgress = 0;
    _state = UpdateState::Downloading;
    co_await Delay(1000ms);
    // Ten steps of 0.1 at half a second each, after the first second, make a download of about six
    // seconds.
    while (_downloadProgress < 1) {
        co_await Delay(500ms);
        _downloadProgress += 0.1f;
    }
    _state = UpdateState::Downloaded;
    OnUpdateDownloaded.Raise(_state);
}

void MockPlatform::CompleteFlexibleUpdate() {
    _state = UpdateState::Installed;
    _isUpdateInProgress = false;
    OnUpdateApplied.Raise();
}

Task<> MockPlatform::Check() {
    _isUpdateInProgress = true;
    _updateResult = co_await _updateManager.GetUpdateInfo();
    if (_updateResult->UpdateAvailability == "available") {
        _state = UpdateState::Available;
        OnCheckIfUpdateAvailable.Raise(true, _updateResult->Version);
    } else if (_updateResult->UpdateAvailability == "downloaded") {
        _state = UpdateState::Downloaded;
        // The flag is still set here, so TryCompletePendingUpdate will accept this update without
        // a download in this run.
        OnUpdateDownloaded.Raise(_state);
    } else {
        _isUpdateInProgress = false;
        OnCheckIfUpdateAvailable.Raise(false, -1);
    }
}

}  // namespace Tessora::Modules::InAppUpdates::Implementations
