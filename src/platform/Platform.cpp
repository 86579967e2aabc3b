/*
 * Throws for `Get` outside the template, sparing the header the formatting include.
 */
#include "platform/Platform.h"

#include <fmt/format.h>

#include "base/Errors.h"

void Platform::ThrowMissingService(std::string_view name) {
    throw InvalidOperation(fmt::format("This device has no {}.", name));
}
