/*
 * Creates the shell's objects and links them up, so that Main finds a filled scene list and its
 * orientation manager when it starts.
 */
#include "screens/shell/ShellScene.h"

#include <utility>

#include "screens/shell/Main.h"
#include "screens/shell/SceneLoader.h"

void BuildShellScene(std::string gameSceneName) {
    auto& loader = SceneObject::Create("SceneLoader").Add<SceneLoader>();
    loader.SceneDescs = {{SceneType::Game, std::move(gameSceneName)}};

    auto& orientation = SceneObject::Create("OrientationManager").Add<OrientationManager>();
    SceneObject::Create("Main").Add<Main>().m_OrientationManager = orientation;
}
