// The base of a configuration asset that is reached through its type.
#pragma once

#include "base/Global.h"
#include "base/Handle.h"

template <class T>
class PreloadedAssetSingleton : public Trackable {
public:
    /// The first asset of the type that was enabled; empty before that.
    static Handle<T> Instance() { return Global<Slot>::Get().Instance; }

    /// For whoever loads the asset to call, once it is where it is going to stay.
    void OnEnable() {
        if (!Instance()) Global<Slot>::Get().Instance = static_cast<T*>(this);
    }

private:
    struct Slot {
        Handle<T> Instance;
    };
};
