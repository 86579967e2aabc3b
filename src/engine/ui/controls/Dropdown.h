// A control that opens a list to choose one of several texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"

/// The list opens over everything else, and scrolls when it is long. A tap beside it, or Back, closes it.
class Dropdown : public Control, public KeyListener {
public:
    /// Shows the chosen option.
    Handle<Label> Caption;
    /// Gives the list's panel its looks.
    ObjectTemplate StyleList;
    /// Fills one row of the list. The row has its size, and is made a `Button` if this does not make it one.
    std::function<void(SceneObject& row, const std::string& option, bool isChosen)> BuildRow;
    float RowHeight = 44;
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    /// An index into the options; one beyond them means the nearest.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(_list); }
    void Open();
    void Close() { Focus::TakeFrom(*this); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void BuildList(SceneObject& list);
    void AddRow(SceneObject& content, int index);
    Rect PanelRect(Rect screen) const;

    std::vector<std::string> _options;
    int _value = 0;
    Handle<SceneObject> _list;
};
