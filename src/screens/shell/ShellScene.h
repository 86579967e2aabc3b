// The scene between the app's start-up and the game.
#pragma once

#include <string>

void BuildShellScene(std::string gameSceneName);
