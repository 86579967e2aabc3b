// A call in every frame for objects that are not components.
#pragma once

#include <vector>

#include "analytics/group/core/SingletonSceneObject.h"

namespace Farrowby::Core {

class IOnUpdate : public Trackable {
public:
    virtual ~IOnUpdate() = default;

    virtual void OnUpdate() = 0;
};

class ComponentEvents final : public HostedSingleton<ComponentEvents> {
public:
    /// One that is added during a frame's pass is called in that pass; one that is added twice is called twice.
    static void SubscribeToUpdateLoop(IOnUpdate& listener);
    /// Takes back the listener's first subscription.
    static void UnsubscribeToUpdateLoop(const IOnUpdate& listener);

private:
    void OnFrame() override;

    std::vector<Handle<IOnUpdate>> _onUpdateListeners;
};

}  // namespace Farrowby::Core
