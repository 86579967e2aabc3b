// The type cache of the running app.
#pragma once

#include "base/Global.h"
#include "base/TypeId.h"
#include "framework/typecache/DeserializedTypeCache.h"

namespace TessoraCore::RuntimeTypeCache {

/// Built from the installed asset at the first query, and never again; so usable from any thread.
class GlobalTypeCache {
public:
    static const DeserializedTypeCache& Source() { return Global<GlobalTypeCache>::Get()._source; }

    template <class T>
    static auto GetTypesDerivedFrom() {
        return Source().GetTypesDerivedFrom(TypeId::Of<T>());
    }
    template <class T>
    static auto GetTypesWithAttribute() {
        return Source().GetTypesWithAttribute(TypeId::Of<T>());
    }
    template <class T>
    static auto GetMethodsWithAttribute() {
        return Source().GetMethodsWithAttribute(TypeId::Of<T>());
    }
    template <class T>
    static auto GetPropertiesWithAttribute() {
        return Source().GetPropertiesWithAttribute(TypeId::Of<T>());
    }
    template <class T>
    static auto GetFieldsWithAttribute() {
        return Source().GetFieldsWithAttribute(TypeId::Of<T>());
    }

private:
    DeserializedTypeCache _source{Serialized::SerializedTypeCacheAsset::GetInstance()};
};

}  // namespace TessoraCore::RuntimeTypeCache
