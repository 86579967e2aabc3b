// Keeps the keyboard from whatever lies below a dialog.
#pragma once

#include <utility>

#include "base/Handler.h"
#include "engine/scene/Component.h"
#include "engine/ui/Focus.h"

namespace Kit {

/// Holds the keyboard whenever no field of the dialog does, so that the app below never sees the Back key.
class KeyTrap final : public Component, public KeyListener {
public:
    explicit KeyTrap(Handler<> onBack) : _onBack(std::move(onBack)) {}

    void OnKey(Key key) override {
        if (key == Key::Back) _onBack();
    }
    void OnFocusLost() override {}

private:
    void OnEnable() override { OnLateFrame(); }
    void OnDisable() override { Focus::TakeFrom(*this); }

    void OnLateFrame() override {
        const Component* holder = Focus::Holder();
        if (!holder || !holder->Object().IsWithin(Object())) Focus::Give(*this);
    }

    Handler<> _onBack;
};

}  // namespace Kit
