/*
 * Turns any standard exception from parsing, the null check or the reader into a returned pointer,
 * so null means success.
 */
#include "framework/TryDeserialize.h"

#include "base/HandledException.h"
#include "base/json/Json.h"

namespace TessoraCore {

std::exception_ptr TryDeserialize(std::string_view text, const std::function<void(const Json&)>& read) {
    try {
        const Json json = ParseJson(text);
        if (json.is_null()) throw JsonError("Expected a record, but the value is null.");
        read(json);
        return nullptr;
    } catch (const std::exception& error) {
        const HandledException logged(error, "Error deserializing json");
        // Still the exception as it was thrown, with its own type.
        return std::current_exception();
    }
}

}  // namespace TessoraCore
