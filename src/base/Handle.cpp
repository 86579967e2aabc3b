/*
 * Keeps the formatting and throwing of `EmptyHandle` out of the `Handle` template.
 */
#include "base/Handle.h"

#include <fmt/format.h>

#include "base/Errors.h"

void Detail::ThrowEmptyHandle(std::string_view typeName) {
    throw EmptyHandle(fmt::format("The {} is missing or has been destroyed.", typeName));
}
