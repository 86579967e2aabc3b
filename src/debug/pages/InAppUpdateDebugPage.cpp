#include "debug/pages/InAppUpdateDebugPage.h"

#include <exception>

#include "base/Maths.h"
#include "base/text/Format.h"
#include "engagement/updates/platforms/MockPlatform.h"
#include "engine/storage/PreferenceStore.h"

namespace Tessora::Modules::InAppUpdates {
namespace {

int LastCheckedVersion() {
    return InAppUpdateController::LastCheckedVersion().value_or(0);
}

}  // namespace

void InAppUpdateDebugPage::BuildPage() {
    DebugMenuPage::BuildPage();
    _platform = _iau.StorePlatform();
    if (!_platform) {
        AddText("InAppUpdates is not initialized.", std::string());
        return;
    }

    AddText("Last Checked Version", [] { return ToText(LastCheckedVersion()); });
    AddText("Days Since New Ver. Detected", [this] { return DaysSinceDetection(); });

    if (_platform->State() == UpdateState::Available) {
        AddDownloadButton();
    } else {
        AddCheckButton();
        _platform->OnCheckIfUpdateAvailable.Add(this, [this](bool isAvailable, int) {
            if (isAvailable && !_downloadButton) AddDownloadButton();
        });
    }
    if (_platform->State() == UpdateState::Downloaded) {
        AddCompleteButton();
    } else {
        _platform->OnUpdateDownloaded.Add(this, [this](UpdateState state) {
            if (state == UpdateState::Downloaded) AddCompleteButton();
        });
    }

    AddText("Current update state", [this] { return ToText(_platform->State()); });
    AddLongText("Info about update", [this] { return _platform->GetAppUpdateInfo(); });
}

std::string InAppUpdateDebugPage::DaysSinceDetection() {
    if (!PreferenceStore::HasKey(InAppUpdateController::LastUpdateDetectedDateKey)) return "Never";
    try {
        if (!_lastCheckedDate) _lastCheckedDate = InAppUpdateController::LastUpdateDetectedDate();
    } catch (const std::exception&) {
        return "Unavailable";  // a stored date that cannot be read takes this row only, not the rest of the page
    }
    return ToText((_iau.TimeProvider().Now() - *_lastCheckedDate).Days());
}

void InAppUpdateDebugPage::AddCheckButton() {
    if (auto* mock = dynamic_cast<Implementations::MockPlatform*>(&*_platform)) {
        AddButton("Create fake update",
                  {mock, [mock] { mock->GenerateFakeUpdate("available", SaturatingAdd(LastCheckedVersion(), 1)); }});
    } else {
        AddButton("Check for update", [this] { _platform->CheckForUpdate(); });
    }
}

void InAppUpdateDebugPage::AddDownloadButton() {
    _downloadButton = AddButton("Download Update", {this, &InAppUpdateDebugPage::DownloadUpdate});
}

void InAppUpdateDebugPage::AddCompleteButton() {
    AddButton("Complete Update", [this] { _platform->TryCompletePendingUpdate(); });
}

void InAppUpdateDebugPage::DownloadUpdate() {
    _downloadButton->Object().SetActive(false);
    _platform->HandleAvailableUpdate();
    if (_downloadProgress) return;
    _downloadProgress =
        AddText("Download Progress", [this] { return Format("{0:F1}%", _platform->DownloadProgress() * 100); });
}

}  // namespace Tessora::Modules::InAppUpdates
