/*
 * Walks the given JSON beside the known one and stops at the first name that the known one lacks.
 */
#include "desktop/device/StrictJson.h"

#include <fmt/format.h>

#include "base/Log.h"

void Desktop::RefuseUnknownMembers(const Json& given, const Json& known) {
    // Arrays end the descent too.
    if (!given.is_object() || !known.is_object()) return;
    for (const auto& member : given.items()) {
        if (!known.contains(member.key())) throw JsonError(fmt::format("unknown member {}", Log::Quote(member.key())));
        RefuseUnknownMembers(member.value(), known.at(member.key()));
    }
}
