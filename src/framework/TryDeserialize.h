// Reads a record from JSON that may be damaged.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "base/json/JsonFwd.h"

namespace TessoraCore {

/// Parses the text and hands its value, which must not be null, to `read`. Returns the error, after logging it, when
/// either step fails.
std::exception_ptr TryDeserialize(std::string_view text, const std::function<void(const Json&)>& read);

}  // namespace TessoraCore
