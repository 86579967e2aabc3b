// The first developer page: how the start-up of each module went.
#pragma once

#include <string>
#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "framework/modules/InitializerModule.h"

namespace TessoraCore::DebugSystem::Pages {

// Pairs the module map obtained at construction with switches for the report. Report, Entry and
// WaitingLines are const, so building the text can't flip a switch.
class MainPage final : public DebugMenuPage {
public:
    MainPage(Initialization::InitializerModule& initModule, DebugMenuSystem& debugSystem, DebugPageRefs& refs)
        : DebugMenuPage(debugSystem, refs), _moduleInfoMap(initModule.ModuleMap()) {}

    static constexpr std::string_view Title = "Main";

private:
    void BuildPage() override;

    std::string Report() const;
    std::string Entry(const Initialization::ModuleInitInfo& module) const;
    std::string WaitingLines(const Initialization::ModuleInitInfo& module) const;

    Initialization::ModuleMap _moduleInfoMap;
    bool _sortsByInitOrder = false;
    // The one switch that starts on; sorting by init order, additional info, wait times,
    // dependencies and showing all modules start off.
    bool _initStatusToggle = true;
    bool _additionalInfoToggle = false;
    bool _waitTimesToggle = false;
    bool _dependenciesToggle = false;
    bool _forceShowAllModules = false;
};

}  // namespace TessoraCore::DebugSystem::Pages
