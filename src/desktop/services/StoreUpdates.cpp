/*
 * Plays through a store update with dialogs, a timed wait and a small saved record of versions.
 * GetUpdateInfo reports what Availability makes of that record and the profile. StartUpdate hands
 * out a request at once, while Run asks the player and then moves the request through its states.
 * A flexible update stops once it is downloaded and needs CompleteUpdate to install it; the other
 * kind installs straight after the download. Both ways end in Install, which accepts only a
 * version that the record shows as downloaded.
 */
#include "desktop/services/StoreUpdates.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "desktop/services/Reply.h"
#include "engine/app/Application.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Clock.h"
#include "kit/Content.h"

namespace Desktop {
namespace {

using namespace Platform;

constexpr std::string_view JournalName = "store_updates";
constexpr const char* NothingIsInstalled =
    "Nothing is downloaded or installed on this computer: the update is only noted in device/updates.json, in "
    "the game's data folder.";

// The bar's task shares ownership of the request, so the progress stays readable even if the
// caller of StartUpdate drops its pointer.
void AddDownloadBar(SceneObject& column, std::shared_ptr<const StoreUpdateRequest> request) {
    Image& bar = Kit::AddProgressBar(column);
    bar.StartTask([&bar, request = std::move(request)]() -> Task<> {
        // The loop has no exit of its own and uses the bar by reference, so the task must not
        // outlive the bar.
        for (;;) {
            bar.SetFillAmount(request->DownloadProgress);
            co_await NextFrame();
        }
    });
}

}  // namespace

StoreUpdates::StoreUpdates(const Device& device, Behaviour behaviour)
    : _device(device), _behaviour(behaviour), _progress(device.Folder, "updates.json") {}

Task<StoreUpdateCheck> StoreUpdates::GetUpdateInfo() {
    _device.Journal.Record(JournalName, "check");
    co_await NextFrame();
    // Later causes replace earlier ones: the profile's error holds first, a failing reply turns it
    // into Internal, and being offline when the reply is in turns either into Offline.
    StoreError error = _behaviour.CheckError;
    try {
        co_await Await(_behaviour.Check);
    } catch (const ServiceError&) {
        error = StoreError::Internal;
    }
    if (IsOffline()) error = StoreError::Offline;
    if (error != StoreError::None) co_return StoreUpdateCheck{.Error = error};
    co_return StoreUpdateCheck{.Info = StoreUpdateInfo{Availability(), _behaviour.VersionCode, _behaviour.Priority}};
}

// Returns without waiting for the player; the caller watches Status, DownloadProgress and IsDone
// on the shared request. The info is only noted in the journal: the version that gets downloaded
// is the profile's.
std::shared_ptr<const StoreUpdateRequest> StoreUpdates::StartUpdate(const StoreUpdateInfo& info,
                                                                    StoreUpdateOptions options) {
    _device.Journal.Record(JournalName, "start",
                           {{"version", info.VersionCode},
                            {"kind", EnumName(options.Kind)},
                            {"may_delete_asset_packs", options.MayDeleteAssetPacks}});
    const auto request = std::make_shared<StoreUpdateRequest>();
    _tasks.Start(Run(request, options.Kind));
    return request;
}

Task<StoreError> StoreUpdates::CompleteUpdate() {
    _device.Journal.Record(JournalName, "complete");
    co_await NextFrame();
    const StoreError error = Install();
    // Nothing sets this completion, so after a successful install the caller's wait does not end.
    // Only errors are returned.
    if (error == StoreError::None) co_await Completion<>().AsTask();  // on a phone, the app would be gone
    co_return error;
}

// The saved record comes before the profile. With version 12 in the profile, an installed 12 or 13
// gives NotAvailable and a downloaded 12 gives InProgress, while a downloaded 11 is passed over
// and the profile's availability counts. An empty optional compares as less than any number, so a
// missing installed version fails the first test.
StoreAvailability StoreUpdates::Availability() const {
    if (_progress->InstalledVersion >= _behaviour.VersionCode) return StoreAvailability::NotAvailable;
    if (_progress->DownloadedVersion == _behaviour.VersionCode) return StoreAvailability::InProgress;
    return _behaviour.Availability;
}

Task<> StoreUpdates::Run(Request request, StoreUpdateKind kind) {
    if (co_await Offer(kind)) {
        request->Status =
            co_await (kind == StoreUpdateKind::Flexible ? Download(request) : DownloadAndInstall(request));
    } else {
        request->Status = StoreUpdateStatus::Canceled;
    }
    // Set last, so that whoever sees IsDone also finds the final status.
    request->IsDone = true;
}

// Not a coroutine itself: the dialog is requested during the call, and the returned task ends with
// the player's answer. Going back counts as skipping.
Task<bool> StoreUpdates::Offer(StoreUpdateKind kind) const {
    const Completion<bool> answer;
    const auto decline = [answer] { answer.Set(false); };
    _device.Dialogs.Show({
        .Title = fmt::format("Update {}?", Application::Facts().ProductName),
        .Message = fmt::format("Version {} is in the store. {}", _behaviour.VersionCode,
                               kind == StoreUpdateKind::Flexible ? "You can go on playing while it downloads."
                                                                 : "It is important, and is installed at once."),
        .Footnote = NothingIsInstalled,
        .Buttons = {{"Update", [answer] { answer.Set(true); }}, {"Skip update", decline}},
        .OnBack = decline,
    });
    return answer.AsTask();
}

Task<StoreUpdateStatus> StoreUpdates::Download(Request request) {
    request->Status = StoreUpdateStatus::Pending;
    co_await NextFrame();

    request->Status = StoreUpdateStatus::Downloading;
    const Stopwatch stopwatch;
    // At least 1, so that a duration of zero does not divide by zero. With 4000, a download that
    // has run for 1000 ms stands at 0.25.
    const double duration = std::max(_behaviour.DownloadMilliseconds, 1);
    while (request->DownloadProgress < 1) {
        // The cap lets the progress end at exactly 1, which is what stops the loop.
        request->DownloadProgress =
            static_cast<float>(std::min(stopwatch.Elapsed().TotalMilliseconds() / duration, 1.0));
        co_await NextFrame();
        // Comes after each step, the last one included, so a failed download never reaches the
        // saved record. FailsToDownload therefore ends the download after its first step, whatever
        // its duration.
        if (_behaviour.FailsToDownload || IsOffline()) co_return StoreUpdateStatus::Failed;
    }
    // From here on Availability gives InProgress for this version, which is what Install asks for.
    _progress.Change([this](Progress& progress) { progress.DownloadedVersion = _behaviour.VersionCode; });
    co_return StoreUpdateStatus::Downloaded;
}

Task<StoreUpdateStatus> StoreUpdates::DownloadAndInstall(Request request) {
    // The cover has no buttons and cannot be cancelled, so it stays until the Close below.
    // Download reports its failures as a status, which lets control reach that line.
    const DialogQueue::Ticket cover = _device.Dialogs.Show({
        .Title = "Downloading the update",
        .AddContent = [request](SceneObject& column) { AddDownloadBar(column, request); },
        .Footnote = NothingIsInstalled,
        .IsCancellable = false,
    });
    const StoreUpdateStatus download = co_await Download(request);
    _device.Dialogs.Close(cover);
    // Install runs only after a complete download. If it then fails, the downloaded version stays
    // on record and the next check gives InProgress.
    const bool isInstalled = download == StoreUpdateStatus::Downloaded && Install() == StoreError::None;
    co_return isInstalled ? StoreUpdateStatus::Installed : StoreUpdateStatus::Failed;
}

StoreError StoreUpdates::Install() {
    if (Availability() != StoreAvailability::InProgress) return StoreError::NothingDownloaded;
    if (_behaviour.InstallError != StoreError::None) return _behaviour.InstallError;

    // Replaces the whole record, which also clears DownloadedVersion. A second Install then finds
    // NotAvailable and returns NothingDownloaded.
    _progress.Change([this](Progress& progress) { progress = {.InstalledVersion = _behaviour.VersionCode}; });
    _device.Dialogs.Show({
        .Title = "The update is ready",
        .Message =
            fmt::format("A phone would now install version {} and start the game again.", _behaviour.VersionCode),
        .Footnote = NothingIsInstalled,
        .Buttons = {{"Carry on"}},
    });
    return StoreError::None;
}

}  // namespace Desktop
