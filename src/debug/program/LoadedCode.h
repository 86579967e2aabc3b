// The code that the running program is made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TessoraCore::DebugSystem::LoadedCode {

/// The name of each of our own libraries starts with one of these.
inline constexpr std::string_view EngineName = "Engine";
inline constexpr std::string_view MakerName = "Trelvok";

/// Our own libraries, which are linked in, and the shared objects that are loaded now, in alphabetical order.
std::vector<std::string> Libraries();

/// What the linker has stamped on the program, in hexadecimal; empty when there is no stamp.
std::string BuildId();

}  // namespace TessoraCore::DebugSystem::LoadedCode
