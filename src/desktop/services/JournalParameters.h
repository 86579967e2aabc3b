// An event's parameters as the journal shows them.
#pragma once

#include <span>
#include <variant>

#include "base/json/Json.h"
#include "platform/EventParameter.h"

namespace Desktop {

/// An object in the parameters' order. A name that comes twice is shown once, with its later value.
inline Json JournalParameters(std::span<const Platform::EventParameter> parameters) {
    Json shown = Json::object();
    for (const Platform::EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { shown[parameter.Name] = value; }, parameter.Value);
    }
    return shown;
}

}  // namespace Desktop
