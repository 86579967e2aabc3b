// One value of an event, in a form that the outside services take.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Platform {

struct EventParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
};

}  // namespace Platform
