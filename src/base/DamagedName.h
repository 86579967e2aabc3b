// The names under which damage is kept: what cannot be read is moved aside, never written over.
#pragma once

#include <functional>
#include <string>
#include <string_view>

/// "NAME.damaged-N", the N-th copy of NAME that was set aside as damaged, and which nothing reads again.
std::string DamagedName(std::string_view name, int number);

/// The first of those names that is not taken.
std::string FirstFreeDamagedName(std::string_view name, const std::function<bool(const std::string&)>& isTaken);

/// Whether the name is one of those, of any name.
bool IsDamagedName(std::string_view name);

/// Whether the name is one of those of `original`.
bool IsDamagedNameOf(std::string_view name, std::string_view original);
