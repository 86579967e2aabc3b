// The one component that the keyboard talks to.
#pragma once

#include <string_view>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

class KeyListener {
public:
    virtual void OnKey(Key key) = 0;
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnFocusLost() = 0;

protected:
    ~KeyListener() = default;
};

/// A finger that lands outside the holder's object takes the focus away before anything hears of that finger. A Back
/// key that the holder gets is hidden from the rest of the app.
class Focus {
public:
    /// Null when nothing has the focus.
    static Component* Holder();
    /// A holder that is not a `KeyListener` is merely selected, and leaves the keys to the app.
    static void Give(Component& holder);
    static void Clear();
    /// Clears the focus if that component has it.
    static void TakeFrom(const Component& holder);
};
