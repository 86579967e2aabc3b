// The developer menu: a title bar, a list of tabs, and one page at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "core/utilities/screen/RectSafeAreaBehavior.h"
#include "debug/menu/DebugPage.h"
#include "engine/ui/Canvas.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/modules/ModuleInitInfo.h"

namespace TessoraCore::DebugSystem {

/// Says that the map has no such module, or that it has not started.
std::string WhyMissing(const Initialization::ModuleMap& moduleMap, TypeId type);

/// Throws `InvalidOperation` with `WhyMissing` where the map holds no instance of `T`.
template <class T>
T& RequireModule(const Initialization::ModuleMap& moduleMap) {
    const auto found = moduleMap.find(TypeId::Of<T>());
    if (T* module = found == moduleMap.end() ? nullptr : found->second->template InstanceAs<T>()) return *module;
    throw InvalidOperation(WhyMissing(moduleMap, TypeId::Of<T>()));
}

struct DebugMenuTab final : Component {
    Handle<::Toggle> Toggle;
    Handle<Label> Text;
};

/// On a test device it has every page from the start. On any other it builds the production pages at the twentieth
/// request to open, and opens from the next one on.
class DebugMenuSystem final : public Component {
public:
    static constexpr int ProductionBuildAttemptsCount = 20;

    explicit DebugMenuSystem(DebugPageCatalogue catalogue) : _catalogue(std::move(catalogue)) {}

    void Initialize(Initialization::ModuleMap moduleMap);

    void OpenMenu();
    void CloseMenu() { Content->SetActive(false); }
    bool IsOpened() const { return Content->IsActiveSelf(); }

    void OnTabSelected(int tabIndex);
    /// The index of the tab, or -1 when there is none.
    int SelectFirstAvailableTab();
    void SwitchTabs() { TabsContent->SetActive(!TabsContent->IsActiveSelf()); }
    void CloseTabs() { TabsContent->SetActive(false); }
    std::vector<std::string> PageTitles() const;

    const Initialization::ModuleMap& ModuleMap() const { return _moduleMap; }
    bool DoesModuleExist(TypeId type) const { return FindRecord(type) != nullptr; }
    bool IsModulePostInitialized(TypeId moduleType) const;
    bool IsConfigurationEnabled(TypeId type) const;

    /// Null for a module that the app does not have, or has not created.
    template <class T>
    T* FindModule() const {
        const auto* record = FindRecord(TypeId::Of<T>());
        return record ? record->template InstanceAs<T>() : nullptr;
    }

    /// Throws `InvalidOperation` with `WhyMissing` where `FindModule` finds nothing.
    template <class T>
    T& RequireModule() const {
        return DebugSystem::RequireModule<T>(_moduleMap);
    }

    std::string WhyMissing(TypeId type) const { return DebugSystem::WhyMissing(_moduleMap, type); }

    Handle<Canvas> ParentCanvas;
    Handle<SceneObject> Content;
    Handle<Label> Title;
    Handle<Button> TabsButton;
    Handle<Button> CloseButton;
    Handle<SceneObject> TabsContent;
    Handle<SceneObject> TabsRoot;
    Handle<SceneObject> PagesRoot;
    ObjectTemplate TabTemplate;
    ObjectTemplate PageTemplate;

private:
    void OnCreate() override;

    const Initialization::ModuleInitInfo* FindRecord(TypeId type) const;
    void BuildPages();
    void CreatePage(const DebugPageDeclaration& declaration);
    void* Resolve(TypeId parameter, Pages::DebugPageRefs& refs);
    void AddTab(const std::string& title, Color color);

    DebugPageCatalogue _catalogue;
    Initialization::ModuleMap _moduleMap;
    std::vector<std::unique_ptr<Pages::DebugMenuPage>> _pages;
    std::vector<Handle<DebugMenuTab>> _tabs;
    std::optional<SafeArea::TkFullscreenRectSafeAreaBehavior> _uiSizeAdjuster;
    bool _isTestDevice = false;
    bool _selectingTab = false;
    int _openAttemptsCounter = 0;
    int _currentSelectedPageIndex = 0;
};

}  // namespace TessoraCore::DebugSystem
