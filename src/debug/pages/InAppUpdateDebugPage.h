// The developer page of in-app updates: the schedule's markers, and each step of an update by hand.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "engagement/updates/InAppUpdateController.h"

namespace Tessora::Modules::InAppUpdates {

class InAppUpdateDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    InAppUpdateDebugPage(InAppUpdateController& iau, TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                         TessoraCore::DebugSystem::Pages::DebugPageRefs& refs)
        : DebugMenuPage(debugSystem, refs), _iau(iau) {}

    static constexpr std::string_view Title = "InAppUpdate";

private:
    void BuildPage() override;
    std::string DaysSinceDetection();

    void AddCheckButton();
    void AddDownloadButton();
    void AddCompleteButton();
    void DownloadUpdate();

    InAppUpdateController& _iau;
    Handle<IPlatform> _platform;
    std::optional<DateTime> _lastCheckedDate;
    Handle<Control> _downloadButton;
    Handle<Control> _downloadProgress;
};

}  // namespace Tessora::Modules::InAppUpdates
