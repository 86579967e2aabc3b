/*
 * Searches the names of types gathered from several registries. The search field and the dropdown
 * only set state; RefreshPage turns that state into a new list of names and then lets the base
 * class refresh the page. MakersTypes does the gathering, and the engine's types come from a fixed
 * list in this file.
 */
#include "debug/pages/program/LoadedClassesDebugPage.h"

#include <array>

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "debug/menu/DebugMenuSystem.h"
#include "debug/program/LoadedCode.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/ConfigurationManager.h"
#include "framework/typecache/TypeRegistry.h"
#include "kit/Controls.h"

namespace TessoraCore::DebugSystem::Pages {
namespace {

// Builds the array at compile time and takes its length from the number of types, so adding a type
// to the list below is enough.
template <class... Types>
constexpr std::array IdsOf{TypeId::Of<Types>()...};

/// What scenes are made of. The engine keeps no registry of its own.
constexpr auto EngineTypes = IdsOf<Animator, AudioSource, Button, Camera, Canvas, Component, Dropdown, Image, Label,
                                   SceneObject, ScrollView, Slider, SpriteRenderer, TextInput, Toggle, WorldText>;

}  // namespace

void LoadedClassesDebugPage::BuildPage() {
    // The index of the second option below, which is also the one the dropdown starts with.
    constexpr int makersOption = 1;
    AddSearchField("Search for class", _input);
    AddDropdown(
        {"None", std::string(LoadedCode::MakerName)},
        [this](int option) { _searchesMakersOnly = option == makersOption; }, makersOption);
    AddButton("Refresh Page", {});  // as every button does
    AddLongText("Classes", [this] { return Join("\n", _filteredClasses); });
}

void LoadedClassesDebugPage::RefreshPage() {
    _filteredClasses.clear();
    // An empty search leaves the list empty instead of matching every type.
    if (!_input.empty()) {
        // A set, because one type can come from several sources and should be listed once.
        std::set<TypeId> types = MakersTypes();
        if (!_searchesMakersOnly) types.insert(EngineTypes.begin(), EngineTypes.end());
        for (const TypeId type : types) {
            // Keeps views, not copies, so the storage behind the names must outlast the list.
            if (ContainsIgnoreCase(type.FullName(), _input)) _filteredClasses.push_back(type.FullName());
        }
    }
    DebugMenuPage::RefreshPage();  // so the list shows what is left, nothing when the search is cleared
}

// Unites the registered types, the module types, the message types and the configuration types.
std::set<TypeId> LoadedClassesDebugPage::MakersTypes() const {
    const std::vector<TypeId> registered = RuntimeTypeCache::TypeRegistry::Current().Types();
    std::set<TypeId> types(registered.begin(), registered.end());
    for (const auto& [type, module] : MenuSystem.ModuleMap()) types.insert(type);

    const auto& bus = MenuSystem.RequireModule<Mediator::IMediator>();
    for (const Mediator::MessageType& message : bus.Listeners()) types.insert(message.Id);
    // A message may be in the history without a listener, and a listener may wait for a message
    // never sent, so both sources are read.
    for (const auto& history : bus.GetCompleteHistory()) types.insert(history.Type.Id);

    const auto& configurations = MenuSystem.RequireModule<Configuration::ConfigurationManager>();
    for (const auto& [type, asset] : configurations.ConfigurationTypeMap()) types.insert(type);
    return types;
}

}  // namespace TessoraCore::DebugSystem::Pages
