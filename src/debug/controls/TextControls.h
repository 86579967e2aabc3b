// The rows of a developer page that show a value. One that is given a function reads it again at every refresh.
#pragma once

#include <functional>
#include <string>

#include "debug/controls/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace TessoraCore::DebugSystem::Controls {

/// A label with its value beside it.
class TextControl : public Control, public IRefreshableControl {
public:
    void Setup(std::string name, std::string value);
    void Setup(std::string name, TextSource getValue);
    void Refresh() override;

    /// From now on a refresh leaves the value alone.
    void SetValueText(std::string value);
    void SetValueText(TextSource getValue);
    void SetValueTextAlignment(TextAlign align, VerticalAlign vertical = VerticalAlign::Top);
    void SetValueFont(FontWeight weight);
    /// Draws the value as it is written, with no tags: for what came from outside, which may carry any text.
    TextControl& SetValuePlain();
    Label& LabelText() const { return *_labelText; }

protected:
    virtual void AddParts();

    Handle<Label> _labelText;
    Handle<Label> _valueText;

private:
    TextSource _getValue;
};

/// A label with a value of many lines under it.
class LongTextControl final : public TextControl {
    void AddParts() override;
};

/// A label and a coloured lamp.
class StateControl final : public Control, public IRefreshableControl {
public:
    void Setup(std::string name, Color value);
    void Setup(std::string name, std::function<Color()> getValue);
    void Refresh() override;

private:
    Handle<Label> _labelText;
    Handle<Image> _state;
    std::function<Color()> _getValueFunc;
};

class TextWithButton final : public Control, public IRefreshableControl {
public:
    void Setup(std::string label, std::string buttonText, Handler<> callback);
    void Setup(TextSource getValue, std::string buttonText, Handler<> callback);
    void Refresh() override;

private:
    Handle<Label> _valueText;
    TextSource _getValue;
};

}  // namespace TessoraCore::DebugSystem::Controls
