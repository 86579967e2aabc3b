#include "debug/menu/DebugMenuSystem.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/tasks/MainThread.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/modules/ModuleAttribute.h"
#include "framework/typecache/GlobalTypeCache.h"

namespace TessoraCore::DebugSystem {

using Pages::DebugPageRefs;

namespace {

constexpr std::string_view NotInTheMap = "One of its arguments does not exist in the module map.";

/// Stands in for a page that cannot be made, as when it needs a module that has not started, and says why.
class UnavailablePage final : public Pages::DebugMenuPage {
public:
    UnavailablePage(DebugMenuSystem& menu, DebugPageRefs& refs, std::string reason)
        : DebugMenuPage(menu, refs), _reason(std::move(reason)) {}

private:
    // This sets the page's unavailable flag, so each opening builds it again, with the same
    // reason.
    void BuildPage() override { ShowUnavailable(_reason); }

    std::string _reason;
};

}  // namespace

// Meant for a type whose instance has been looked for and not found: a module that has started
// would get the second text too.
std::string WhyMissing(const Initialization::ModuleMap& moduleMap, TypeId type) {
    const auto found = moduleMap.find(type);
    if (found == moduleMap.end()) return fmt::format("{} is not in the module map.", type.Name());
    return fmt::format("{} has not started.", found->second->ConcreteType.Name());
}

void DebugMenuSystem::OnCreate() {
    Object().KeepAcrossScenes();
    CloseButton->OnClick.Add(this, &DebugMenuSystem::CloseMenu);
    TabsButton->OnClick.Add(this, &DebugMenuSystem::SwitchTabs);
    CloseTabs();
}

void DebugMenuSystem::Initialize(Initialization::ModuleMap moduleMap) {
    // Stored first, because `RequireModule` and the building of pages read the member.
    _moduleMap = std::move(moduleMap);
    _isTestDevice = RequireModule<IDebugMenuController>().IsEnabled();
    auto& bus = RequireModule<Mediator::IMediator>();

    if (_isTestDevice) {
        BuildPages();
        // Full from the start, so that the first request opens the menu.
        _openAttemptsCounter = ProductionBuildAttemptsCount;
    }

    _uiSizeAdjuster.emplace(bus, *ParentCanvas, *Content, true, true, true);
    const Handler<> refit(this, [this] { _uiSizeAdjuster->CompensateForNotches(); });
    refit();
    // The adjuster reads the height from the bus's history, which has it only once the delivery is over.
    bus.Listen(this, [refit](const Mediator::FooterHeightChanged&) { MainThread::Post(refit); });
    // Last, so that a menu whose set-up has failed answers no one.
    bus.Listen(this, [this](const DebugMenuOpenEvent& request) { request.Toggle ? OpenMenu() : CloseMenu(); });
}

void DebugMenuSystem::OpenMenu() {
    if (_openAttemptsCounter < ProductionBuildAttemptsCount) {
        // The counter moves before the build and never goes back, so even a build that throws is
        // not run again by later requests.
        if (++_openAttemptsCounter == ProductionBuildAttemptsCount) BuildPages();
        return;
    }
    if (_tabs.empty()) return;
    _uiSizeAdjuster->CompensateForNotches();  // the screen may have turned since
    Content->SetActive(true);
    try {
        SelectFirstAvailableTab();
    } catch (...) {
        TabsContent->SetActive(true);  // so that another page can be chosen
        throw;
    }
}

void DebugMenuSystem::OnTabSelected(int tabIndex) {
    // Changing a toggle below can raise its event, which leads back here; the flag turns such a
    // nested call away.
    if (std::exchange(_selectingTab, true)) return;
    // Runs on success and on an exception alike. If page 3 fails to open while page 1 is current,
    // toggle 3 goes off and toggle 1 on. The flag is cleared last, so that these changes are still
    // ignored.
    const ScopeExit done([this, tabIndex] {
        for (const int index : {tabIndex, _currentSelectedPageIndex}) {
            _tabs[index]->Toggle->SetOn(index == _currentSelectedPageIndex);
        }
        _selectingTab = false;
    });

    const bool isSamePage = tabIndex == _currentSelectedPageIndex;
    // Choosing the current page closes and reopens it, which gives a failed build another try.
    if (isSamePage) _pages[tabIndex]->Close();
    _pages[tabIndex]->Open();  // before the old page closes, which so stays up if this one fails
    if (!isSamePage) _pages[_currentSelectedPageIndex]->Close();
    _tabs[_currentSelectedPageIndex]->Toggle->SetOn(false);
    _currentSelectedPageIndex = tabIndex;
    CloseTabs();
    Title->SetText(_pages[tabIndex]->PageTitle());
}

// Returns to the page selected last, which is page 0 until another has been chosen.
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
    // Throws where the map holds no configuration manager, unlike the lookups around it, which
    // answer false or null.
    return RequireModule<Configuration::IConfigurationManager>().IsConfigurationEnabled(type);
}

const Initialization::ModuleInitInfo* DebugMenuSystem::FindRecord(TypeId type) const {
    const auto found = _moduleMap.find(type);
    return found == _moduleMap.end() ? nullptr : found->second.get();
}

// Checks the whole catalogue before it makes a page, even declarations that this device would
// leave out, so a wrong one throws with no page made.
void DebugMenuSystem::BuildPages() {
    const auto modules = RuntimeTypeCache::GlobalTypeCache::GetTypesWithAttribute<Attributes::ModuleAttribute>();
    for (const DebugPageDeclaration& page : _catalogue) {
        // The map may also hold a type that a stand-in module is found under.
        const auto& target = page.TargetType;
        const bool isModule =
            !target || DoesModuleExist(*target) || std::ranges::find(modules, *target) != modules.end();
        if (!isModule) {
            throw std::invalid_argument(
                fmt::format("The type {0} must be marked with the {1} attribute.", target->FullName(), "Module"));
        }
    }

    // By order, then by name; equal keys keep the catalogue's order.
    std::vector<std::size_t> sorted(_catalogue.size());
    std::iota(sorted.begin(), sorted.end(), std::size_t{0});
    // Sorts indexes and leaves the catalogue as it is. Zed with order 1, Abc with order 2 and Mid
    // with order 1 give 2, 0, 1.
    std::ranges::sort(sorted, {},
                      [this](std::size_t i) { return std::tuple(_catalogue[i].Order, _catalogue[i].Type.Name(), i); });
    for (const std::size_t i : sorted) {
        const DebugPageDeclaration& page = _catalogue[i];
        // A target missing from the map means no tab at all. One that is there but has not started
        // passes, and `CreatePage` gives the reason if the page needs it as an argument.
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
    std::vector<std::string> lacks;
    for (const TypeId parameter : declaration.Parameters) {
        // Arguments keep the order of `Parameters`. Each null leaves a reason in `lacks`, and with
        // any reason `Create` is not called.
        arguments.push_back(Resolve(parameter, refs));
        if (arguments.back()) continue;
        std::string lack = FindRecord(parameter) ? WhyMissing(parameter) : std::string(NotInTheMap);
        // Two parameters that are both absent from the map give the same sentence, which is kept
        // once.
        if (std::ranges::find(lacks, lack) == lacks.end()) lacks.push_back(std::move(lack));
    }

    // Whatever keeps the page from being made, it is told once and the page says so, as for a module not started.
    std::string reason = Join(" ", lacks);
    std::unique_ptr<Pages::DebugMenuPage> page;
    if (reason.empty()) {
        try {
            page = declaration.Create(arguments);
        } catch (...) {
            reason = MessageOf(std::current_exception());
        }
    }
    // Tests the page and not the reason, since an exception's message may be empty.
    if (!page) {
        Pages::DebugMenuPage::LogUnavailable(declaration.Type.Name(), reason);
        page = std::make_unique<UnavailablePage>(*this, refs, reason);
    }
    // A stand-in is named after the page that it stands in for.
    page->_typeName = declaration.Type.Name();
    // Set after construction, so a page's constructor cannot rely on its default title. Without a
    // `Title`, ShopDebugPage becomes "Shop".
    page->_defaultTitle =
        declaration.Title.empty() ? Replace(declaration.Type.Name(), "DebugPage", "") : declaration.Title;
    view.SetName(page->PageTitle() + " debug page");
    AddTab(page->PageTitle(), declaration.TabColor);
    // One tab and one page are added for each declaration, in step, which keeps their indexes
    // equal.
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
    tab.Toggle->Shades.Normal = color;
    // The index is taken before the tab is listed, so the first gets 0. The toggle's new value is
    // ignored: switching the current tab off selects it again.
    tab.Toggle->OnValueChanged.Add(this,
                                   [this, index = static_cast<int>(_tabs.size())](bool) { OnTabSelected(index); });
    _tabs.emplace_back(tab);
}

}  // namespace TessoraCore::DebugSystem
