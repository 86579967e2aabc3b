/*
 * Saves a screenshot when the environment names a folder, and an empty name counts as none.
 */
#include "support/Shot.h"

#include <cstdlib>
#include <filesystem>

#include "engine/window/Screenshot.h"

void Shot(const std::string& name) {
    const char* folder = std::getenv("EUCHRE_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    Screenshot(std::filesystem::path(folder) / (name + ".png"));
}
