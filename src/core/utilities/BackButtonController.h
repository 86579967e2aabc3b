// Turns the device's back key into an event for everyone, and a call to whoever is on top.
#pragma once

#include <concepts>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Tessora::Utilities::BackButton {

class IBackButtonListener {
public:
    virtual void OnBackButtonPressed() = 0;

protected:
    ~IBackButtonListener() = default;
};

class BackButtonController final : public Component {
public:
    /// Found or created on first use, and kept across scenes.
    static BackButtonController& Instance();

    /// Raised on every press, before the top listener hears of it.
    static Event<>& OnBackButtonPressedEvent();

    /// Puts a listener on top, where it stays until it is covered, unregistered or destroyed.
    template <std::derived_from<IBackButtonListener> Listener>
        requires std::derived_from<Listener, Trackable>
    void Register(Listener& target) {
        Unregister(target);
        _listeners.emplace_back(&target, target.Life());
    }

    void Unregister(const IBackButtonListener& target);

protected:
    void OnFrame() override;

private:
    std::vector<Handle<IBackButtonListener>> _listeners;
};

}  // namespace Tessora::Utilities::BackButton
