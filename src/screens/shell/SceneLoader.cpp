/*
 * Looks scenes up in SceneDescs and keeps track of the current and the previous one as it loads
 * them. The list has to be filled before the first Load.
 */
#include "screens/shell/SceneLoader.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "engine/scene/Scenes.h"

void SceneLoader::Load(SceneType type) {
    const auto desc = std::ranges::find(SceneDescs, type, &SceneDesc::Type);
    if (desc == SceneDescs.end()) throw InvalidOperation(Format("Scene type wasn't found: {0}", type));
    LoadSceneDesc(*desc);
}

void SceneLoader::LoadSceneDesc(const SceneDesc& desc) {
    // Before the first load nothing is recorded, so the active scene is looked up by name; if it
    // is not listed, the previous scene stays empty.
    _previous = _current ? _current : GetSceneDescBySceneName(Scenes::ActiveName());
    _current = desc;
    Scenes::Load(desc.Name);
}

std::optional<SceneLoader::SceneDesc> SceneLoader::GetSceneDescBySceneName(std::string_view name) const {
    const auto desc = std::ranges::find(SceneDescs, name, &SceneDesc::Name);
    return desc == SceneDescs.end() ? std::nullopt : std::optional(*desc);
}
