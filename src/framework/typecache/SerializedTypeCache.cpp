/*
 * Keeps the installed cache in one global optional, empty until Install fills it. GetInstance
 * gives out a reference into that slot, so installing has to come before the first query.
 */
#include "framework/typecache/SerializedTypeCache.h"

#include <utility>

#include "base/Errors.h"
#include "base/Global.h"

namespace TessoraCore::RuntimeTypeCache::Serialized {

namespace {

using Installed = Global<std::optional<SerializedTypeCache>>;

}  // namespace

void SerializedTypeCacheAsset::Install(SerializedTypeCache cache) {
    Installed::Get() = std::move(cache);
}

const SerializedTypeCache& SerializedTypeCacheAsset::GetInstance() {
    if (!Installed::Get()) throw InvalidOperation("No type cache has been installed.");
    return *Installed::Get();
}

}  // namespace TessoraCore::RuntimeTypeCache::Serialized
