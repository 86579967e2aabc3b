// The controls that a stand-in adds to its dialog.
#pragma once

#include <functional>
#include <string>

class SceneObject;

namespace Desktop {

inline constexpr int StarCount = 5;

/// A one-line field, named "Text field", that has the keyboard from the start.
void AddTextEntry(SceneObject& column, const std::string& hint, std::function<void(const std::string&)> onChanged);

/// Stars named "Star 1" to "Star 5", all of them lit at first.
void AddStarBar(SceneObject& column, std::function<void(int stars)> onChanged);

}  // namespace Desktop
