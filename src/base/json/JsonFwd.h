// The name of the JSON value type, for headers that only mention it.
#pragma once

#include <nlohmann/json_fwd.hpp>

/// Objects keep their members in order.
using Json = nlohmann::ordered_json;
