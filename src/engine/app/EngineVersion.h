// The engine's own version, for reports that tell builds apart.
#pragma once

#include <string_view>

inline constexpr std::string_view EngineVersion = "1.0.0";
