// Reads a record from JSON that may be damaged. Include it from source files only.
#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "base/HandledException.h"
#include "base/json/Serialization.h"

namespace TessoraCore {

/// On failure it logs one line, gives nothing, and puts the error into `exception` if that is given.
template <class T>
std::optional<T> TryDeserialize(std::string_view json, std::exception_ptr* exception = nullptr) {
    if (exception) *exception = nullptr;
    try {
        return DeserializeJson<T>(json);
    } catch (const std::exception& error) {
        if (exception) *exception = std::current_exception();
        const HandledException logged(error, "Error deserializing json");
        return std::nullopt;
    }
}

}  // namespace TessoraCore
