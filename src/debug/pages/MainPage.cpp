#include "debug/pages/MainPage.h"

#include <algorithm>

#include "base/text/Format.h"
#include "core/utilities/text/ColorUtilities.h"

namespace TessoraCore::DebugSystem::Pages {
namespace {

using namespace Initialization;
using namespace TessoraCore::Utilities::ColorUtilities;

std::string StatusText(const ModuleInitInfo& module) {
    const std::string status = EnumName(module.Status);
    switch (module.Status) {
        case ModuleStatus::None: return status;
        case ModuleStatus::Waiting:
        case ModuleStatus::Initializing: return ToCyan(status);
        case ModuleStatus::InitializationError: return ToRed(status);
        case ModuleStatus::Initialized: break;
    }
    const std::string postInit = EnumName(module.PostInitStatus);
    switch (module.PostInitStatus) {
        case PostInitStatus::Done: return ToGreen(status) + " + " + ToGreen(postInit);
        case PostInitStatus::Error: return ToYellow(status) + " + " + ToRed(postInit);
        case PostInitStatus::Waiting: return ToGreen(status) + " + " + ToBlue(postInit);
        case PostInitStatus::None: break;
    }
    return ToGreen(status);
}

std::string TimeText(int milliseconds) {
    const ColorTag& tag = milliseconds < 0 || milliseconds > 50 ? ToRed : milliseconds > 5 ? ToYellow : ToGreen;
    return tag(ToText(milliseconds));
}

std::string TimesLine(const ModuleInitInfo& module) {
    return Format("  |--> DepWait: {0}ms, Init: {1}ms, PostDepWait: {2}ms, PostInit: {3}ms, Total: {4}ms\n",
                  TimeText(module.DependenciesWaitTime), TimeText(module.InitializationTime),
                  TimeText(module.PostInitDepWaitTime), TimeText(module.PostInitMethodTime),
                  TimeText(module.TotalInitializationTime()));
}

std::string DependencyLines(std::string_view heading, const std::vector<TypeId>& types) {
    if (types.empty()) return {};
    std::vector<std::string_view> names;
    for (const TypeId type : types) names.push_back(type.Name());
    return fmt::format("  |--> {}:\n    |--> {}\n", ToGreen(heading), fmt::join(names, ", "));
}

}  // namespace

void MainPage::BuildPage() {
    AddCollapsible("Display Options", false,
                   {
                       AddDualButtons(
                           "Sort by Init Order", [this] { _sortsByInitOrder = true; },  //
                           "Sort by Name", [this] { _sortsByInitOrder = false; }),
                       AddSwitch("Include init status", _initStatusToggle),
                       AddSwitch("Include frame info", _additionalInfoToggle),
                       AddSwitch("Include wait times", _waitTimesToggle),
                       AddSwitch("Include dependencies", _dependenciesToggle),
                       AddSwitch("Show Hidden Modules", _forceShowAllModules),
                   });
    AddLongText("Tessora", [this] { return Report(); });
}

std::string MainPage::Report() const {
    auto modules = DistinctModules(_moduleInfoMap);
    std::ranges::sort(modules, {}, [this](const auto& module) {
        return std::pair(_sortsByInitOrder ? module->InitOrder : 0, module->ConcreteType.Name());
    });

    std::string report;
    for (const auto& module : modules) {
        if (module->ShowInDebugPage || _forceShowAllModules) report += Entry(*module);
    }
    return report;
}

std::string MainPage::Entry(const ModuleInitInfo& module) const {
    std::string entry = Format("<u>{0}</u>", module.ConcreteType.Name());
    if (_sortsByInitOrder) entry += Format(" (Order: {0})", module.InitOrder);
    if (_initStatusToggle) entry += " " + StatusText(module);
    if (_additionalInfoToggle) entry += Format(" (InitFrame: {0})", module.InitFrame);
    entry += '\n';

    if (_waitTimesToggle) entry += TimesLine(module);
    if (_dependenciesToggle) {
        entry += DependencyLines("Init Dependencies", module.Dependencies);
        entry += DependencyLines("PostInit Dependencies", module.PostInitDependencies);
    }
    return entry + WaitingLines(module);
}

std::string MainPage::WaitingLines(const ModuleInitInfo& module) const {
    std::string lines;
    const auto list = [&](std::string_view heading, const std::vector<TypeId>& types, auto isReady) {
        for (const TypeId type : types) {
            const auto found = _moduleInfoMap.find(type);
            if (found == _moduleInfoMap.end() || isReady(*found->second)) continue;
            lines += Format("  |--> {0}: <color=red>{1}</color>\n", heading, type.Name());
        }
    };
    if (module.Status == ModuleStatus::Waiting) {
        list("Waiting for", module.Dependencies, [](auto& other) { return other.Status == ModuleStatus::Initialized; });
    }
    if (module.PostInitStatus == PostInitStatus::Waiting) {
        list("Waiting for Post", module.PostInitDependencies,
             [](auto& other) { return other.PostInitStatus == PostInitStatus::Done; });
    }
    return lines;
}

}  // namespace TessoraCore::DebugSystem::Pages
