// A seat's name on the table. A tap on it opens the window that renames the seats.
#pragma once

#include <string>

#include "engine/input/Pointer.h"
#include "engine/text/WorldText.h"
#include "rules/Seat.h"

namespace EuchreGame::UI {

/// Sits on the object of the text that it fills.
class ChangeNameView final : public Component, public PressListener {
public:
    explicit ChangeNameView(Seat seat) : _seat(seat) {}

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnChangeName(Seat aSeat, const std::string& aName);
    void UpdateValue(const std::string& value) { _nameValue->SetText(value); }

    Seat _seat;
    Handle<WorldText> _nameValue;
};

}  // namespace EuchreGame::UI
