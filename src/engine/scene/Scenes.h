// The app's scenes and named templates, and the search through whatever is loaded.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"

struct SceneDefinition {
    std::string Name;
    /// Creates the scene's objects.
    std::function<void()> Build;
};

using TemplateCatalogue = std::map<std::string, ObjectTemplate, std::less<>>;

class Scenes {
public:
    /// Replaces the loaded scene at the start of the next frame. Throws for a scene that the app does not have.
    static void Load(int index);
    static void Load(std::string_view name);

    static int Count();
    /// -1 and empty before the first scene.
    static int ActiveIndex();
    static std::string ActiveName();

    /// Raised after a scene's creation hooks and before its first-frame hooks.
    static Event<>& OnLoaded();

    /// The template that the app ships under a path; empty when there is none.
    static ObjectTemplate FindTemplate(std::string_view path);
    static void AddTemplate(std::string path, ObjectTemplate build);

    /// Those of the scene and those kept across scenes.
    static std::vector<SceneObject*> Roots();

    /// The first object of that name, active or not.
    static SceneObject* FindObject(std::string_view name);

    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        for (const SceneObject* root : Roots()) {
            if (!root->IsActive() && inactive == Inactive::Skip) continue;
            const auto found = root->FindAllBelow<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    template <class T>
    static T* Find(Inactive inactive = Inactive::Skip) {
        const auto all = FindAll<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Engine;

    static void Define(std::vector<SceneDefinition> scenes, TemplateCatalogue templates);
    static void LoadRequested();
};
