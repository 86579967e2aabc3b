/*
 * Holds the app's scene definitions and templates, and switches between scenes. `Load` only notes
 * an index; `LoadRequested` later unloads the old scene, builds the new one and raises `OnLoaded`.
 * Both forms of `Load` check their argument at the call, so a bad one throws there and not during
 * the switch.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/Global.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/scene/Stage.h"

namespace {

struct SceneList {
    std::vector<SceneDefinition> Definitions;
    TemplateCatalogue Templates;
    int Active = -1;
    std::optional<int> Requested;
    Event<> OnLoaded;
};

SceneList& State() {
    return Global<SceneList>::Get();
}

}  // namespace

void Scenes::Load(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range(fmt::format("There is no scene {}.", index));
    // A later request replaces an earlier one: after `Load(1)` and `Load(2)`, only scene 2 is
    // loaded.
    State().Requested = index;
}

void Scenes::Load(std::string_view name) {
    const auto& scenes = State().Definitions;
    const auto found = std::ranges::find(scenes, name, &SceneDefinition::Name);
    if (found == scenes.end()) throw std::out_of_range(fmt::format("There is no scene named \"{}\".", name));
    Load(static_cast<int>(found - scenes.begin()));
}

int Scenes::Count() {
    return static_cast<int>(State().Definitions.size());
}

int Scenes::ActiveIndex() {
    return State().Active;
}

std::string Scenes::ActiveName() {
    return ActiveIndex() < 0 ? "" : State().Definitions[ActiveIndex()].Name;
}

Event<>& Scenes::OnLoaded() {
    return State().OnLoaded;
}

ObjectTemplate Scenes::FindTemplate(std::string_view path) {
    const auto found = State().Templates.find(path);
    return found == State().Templates.end() ? nullptr : found->second;
}

void Scenes::AddTemplate(std::string path, ObjectTemplate build) {
    State().Templates.insert_or_assign(std::move(path), std::move(build));
}

std::vector<SceneObject*> Scenes::Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& root : Stage::Current().Roots()) roots.push_back(root.get());
    return roots;
}

SceneObject* Scenes::FindObject(std::string_view name) {
    for (SceneObject* root : Roots()) {
        if (root->Name() == name) return root;
        if (SceneObject* found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Scenes::Define(std::vector<SceneDefinition> scenes, TemplateCatalogue templates) {
    State().Definitions = std::move(scenes);
    // Unlike `AddTemplate`, which replaces, `merge` keeps the template already stored under a
    // path.
    State().Templates.merge(templates);
}

void Scenes::LoadRequested() {
    SceneList& state = State();
    if (!state.Requested) return;
    if (state.Active >= 0) Stage::Current().UnloadScene();
    // The request is read after the unloading, so a `Load` from a hook of the outgoing scene still
    // counts. It is cleared before the build, so a `Load` made during the build or `OnLoaded`
    // waits for the next call.
    state.Active = *std::exchange(state.Requested, std::nullopt);
    UncaughtErrors::Guard([&] { Stage::Current().Build(state.Definitions[state.Active].Build); });
    UncaughtErrors::RaiseGuarded(state.OnLoaded);
}
