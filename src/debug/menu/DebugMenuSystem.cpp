#include "debug/menu/DebugMenuSystem.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/text/Strings.h"
#include "engine/tasks/MainThread.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/configuration/IConfigurationManager.h"

namespace TessoraCore::DebugSystem {

using Pages::DebugPageRefs;

void DebugMenuSystem::OnCreate() {
    Object().KeepAcrossScenes();
    CloseButton->OnClick.Add(this, &DebugMenuSystem::CloseMenu);
    TabsButton->OnClick.Add(this, &DebugMenuSystem::SwitchTabs);
    CloseTabs();
}

void DebugMenuSystem::Initialize(Initialization::ModuleMap moduleMap) {
    _moduleMap = std::move(moduleMap);
    _isTestDevice = FindModule<IDebugMenuController>()->IsEnabled();
    auto& bus = *FindModule<Mediator::IMediator>();
    bus.Listen(this, [this](const DebugMenuOpenEvent& request) { request.Toggle ? OpenMenu() : CloseMenu(); });

    if (_isTestDevice) {
        BuildPages();
        _openAttemptsCounter = ProductionBuildAttemptsCount;
    }

    _uiSizeAdjuster.emplace(bus, *ParentCanvas, *Content, true, true, true);
    const Handler<> refit(this, [this] { _uiSizeAdjuster->CompensateForNotches(); });
    refit();
    // The adjuster reads the height from the bus's history, which has it only once the delivery is over.
    bus.Listen(this, [refit](const Mediator::FooterHeightChanged&) { MainThread::Post(refit); });
}

void DebugMenuSystem::OpenMenu() {
    if (_openAttemptsCounter < ProductionBuildAttemptsCount) {
        if (++_openAttemptsCounter == ProductionBuildAttemptsCount) BuildPages();
    } else if (SelectFirstAvailableTab() >= 0) {
        _uiSizeAdjuster->CompensateForNotches();  // the screen may have turned since
        Content->SetActive(true);
    }
}

void DebugMenuSystem::OnTabSelected(int tabIndex) {
    if (std::exchange(_selectingTab, true)) return;
    const ScopeExit done([this, tabIndex] {
        for (const int index : {tabIndex, _currentSelectedPageIndex}) {
            _tabs[index]->Toggle->SetOn(index == _currentSelectedPageIndex);
        }
        _selectingTab = false;
    });

    const bool isSamePage = tabIndex == _currentSelectedPageIndex;
    if (isSamePage) _pages[tabIndex]->Close();
    _pages[tabIndex]->Open();  // before the old page closes, which so stays up if this one fails
    if (!isSamePage) _pages[_currentSelectedPageIndex]->Close();
    _tabs[_currentSelectedPageIndex]->Toggle->SetOn(false);
    _currentSelectedPageIndex = tabIndex;
    CloseTabs();
    Title->SetText(_pages[tabIndex]->PageTitle());
}

int DebugMenuSystem::SelectFirstAvailableTab() {
    if (_tabs.empty()) return -1;
    OnTabSelected(_currentSelectedPageIndex);
    return _currentSelectedPageIndex;
}

std::vector<std::string> DebugMenuSystem::PageTitles() const {
    std::vector<std::string> titles;
    for (const auto& page : _pages) titles.push_back(page->PageTitle());
    return titles;
}

bool DebugMenuSystem::IsModulePostInitialized(TypeId moduleType) const {
    const auto* record = FindRecord(moduleType);
    return record && record->PostInitStatus == Initialization::PostInitStatus::Done;
}

bool DebugMenuSystem::IsConfigurationEnabled(TypeId type) const {
    return FindModule<Configuration::IConfigurationManager>()->IsConfigurationEnabled(type);
}

const Initialization::ModuleInitInfo* DebugMenuSystem::FindRecord(TypeId type) const {
    const auto found = _moduleMap.find(type);
    return found == _moduleMap.end() ? nullptr : found->second.get();
}

void DebugMenuSystem::BuildPages() {
    std::ranges::sort(_catalogue, {}, [](const auto& page) { return std::pair(page.Order, page.Type.Name()); });
    for (const DebugPageDeclaration& page : _catalogue) {
        const bool hasItsModule = !page.TargetType || DoesModuleExist(*page.TargetType);
        if (hasItsModule && (_isTestDevice || page.IsProduction)) CreatePage(page);
    }
}

void DebugMenuSystem::CreatePage(const DebugPageDeclaration& declaration) {
    SceneObject& view = SceneObject::Instantiate("Page", PageTemplate, PagesRoot.Get());
    view.SetActive(false);
    auto& refs = view.Get<DebugPageRefs>();
    refs.RcViewKeys = declaration.RcViewKeys;

    std::vector<void*> arguments;
    for (const TypeId parameter : declaration.Parameters) arguments.push_back(Resolve(parameter, refs));
    if (std::ranges::count(arguments, nullptr) > 0) {
        Log::Error("Error while creating page {}. One of its arguments does not exist in the module map.",
                   declaration.Type.Name());
        view.Destroy();
        return;
    }

    auto page = declaration.Create(arguments);
    page->_defaultTitle = Replace(declaration.Type.Name(), "DebugPage", "");
    view.SetName(page->PageTitle() + " debug page");
    AddTab(page->PageTitle(), declaration.TabColor);
    _pages.push_back(std::move(page));
}

void* DebugMenuSystem::Resolve(TypeId parameter, DebugPageRefs& refs) {
    if (parameter == TypeId::Of<DebugMenuSystem>()) return this;
    if (parameter == TypeId::Of<DebugPageRefs>()) return &refs;
    const auto* record = FindRecord(parameter);
    return record ? record->InstanceAs(parameter) : nullptr;
}

void DebugMenuSystem::AddTab(const std::string& title, Color color) {
    auto& tab = SceneObject::Instantiate(title + " tab", TabTemplate, TabsRoot.Get()).Get<DebugMenuTab>();
    tab.Text->SetText(title);
    tab.Text->SetTint(color);
    tab.Toggle->OnValueChanged.Add(this,
                                   [this, index = static_cast<int>(_tabs.size())](bool) { OnTabSelected(index); });
    _tabs.emplace_back(tab);
}

}  // namespace TessoraCore::DebugSystem
