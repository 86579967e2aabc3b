#include "analytics/group/core/ComponentEvents.h"

#include <algorithm>

namespace Farrowby::Core {

void ComponentEvents::SubscribeToUpdateLoop(IOnUpdate& listener) {
    if (const auto events = Instance()) events->_onUpdateListeners.emplace_back(listener);
}

void ComponentEvents::UnsubscribeToUpdateLoop(const IOnUpdate& listener) {
    if (!Existing()) return;
    auto& listeners = Existing()->_onUpdateListeners;
    // Emptied and not erased, so that a pass that is under way skips nobody.
    const auto first = std::ranges::find(listeners, &listener, &Handle<IOnUpdate>::Get);
    if (first != listeners.end()) *first = nullptr;
}

void ComponentEvents::OnFrame() {
    std::erase_if(_onUpdateListeners, [](const Handle<IOnUpdate>& listener) { return !listener; });
    for (std::size_t i = 0; i < _onUpdateListeners.size(); ++i) {
        if (IOnUpdate* listener = _onUpdateListeners[i].Get()) listener->OnUpdate();
    }
}

}  // namespace Farrowby::Core
