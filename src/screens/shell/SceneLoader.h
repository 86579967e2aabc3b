// Loads a scene by what it is for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "core/utilities/SceneSingleton.h"

enum class SceneType { Game };
BOOST_DESCRIBE_ENUM(SceneType, Game)

class SceneLoader final : public SceneSingleton<SceneLoader> {
public:
    struct SceneDesc {
        SceneType Type = SceneType::Game;
        std::string Name;
    };

    /// Loads the first scene of that type. Throws InvalidOperation when there is none.
    void Load(SceneType type);
    void LoadSceneDesc(const SceneDesc& desc);
    std::optional<SceneDesc> GetSceneDescBySceneName(std::string_view name) const;

    const std::optional<SceneDesc>& PrevSceneDesc() const { return _previous; }
    const std::optional<SceneDesc>& CurrentSceneDesc() const { return _current; }

    std::vector<SceneDesc> SceneDescs;

private:
    std::optional<SceneDesc> _previous;
    std::optional<SceneDesc> _current;
};
