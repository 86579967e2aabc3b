// Keeps the keyboard from whatever lies below a dialog.
#pragma once

#include <utility>

#include "base/Handler.h"
#include "engine/scene/Component.h"
#include "engine/ui/Focus.h"

namespace Kit {

/// Holds the keyboard, so that the app below never sees the Back key. It gives way to the dialog's own fields, and to
/// whatever is on a canvas in front of it.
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
    void OnLateFrame() override;

    Handler<> _onBack;
};

}  // namespace Kit
