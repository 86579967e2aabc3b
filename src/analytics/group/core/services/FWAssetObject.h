// The base of the group's assets.
#pragma once

#include "base/Handle.h"

namespace Farrowby::Core {

class FWAssetObject : public Trackable {
public:
    virtual ~FWAssetObject() = default;

    // For whoever loads and unloads the asset to call.
    void OnEnable() { OnRuntimeEnable(); }
    void OnDisable() { OnRuntimeDisable(); }

protected:
    virtual void OnRuntimeEnable() {}
    virtual void OnRuntimeDisable() {}
};

}  // namespace Farrowby::Core
