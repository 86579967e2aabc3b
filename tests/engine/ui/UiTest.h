// An engine with time held still and one canvas in pixels, on a screen of 400 by 800 at one pixel to the dp.
#pragma once

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "support/EngineTest.h"

class UiTest : public EngineTest {
protected:
    UiTest() { Options.Screen = {.Width = 400, .Height = 800, .Dpi = 160}; }

    void OnEngineStarted() override {
        Time::SetScale(0);
        Root = SceneObject::Create("Canvas");
        Root->Add<Canvas>();
    }

    /// `rect` counts from the parent's bottom left.
    SceneObject& AddBox(std::string name, Rect rect, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(std::move(name), parent ? parent : Root.Get());
        object.Box().Place({0, 0}, rect.Min(), rect.Size());
        return object;
    }

    /// Its clicks add its text to `Heard`.
    Button& AddButton(const std::string& text, Rect rect, SceneObject* parent = nullptr) {
        SceneObject& object = AddBox(text + " Button", rect, parent);
        object.AddChild("Caption").Add<Label>(text).Box().Fill();
        auto& button = object.Add<Button>();
        button.OnClick.Add([this, text] { Heard.push_back(text); });
        return button;
    }

    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    Handle<SceneObject> Root;
    std::vector<std::string> Heard;
};

MATCHER_P4(IsAt, x, y, width, height, "") {
    const Rect rect = Canvas::ScreenRect(*arg);
    *result_listener << "at " << rect.X << ", " << rect.Y << ", sized " << rect.Width << " by " << rect.Height;
    const Rect wanted{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                      static_cast<float>(height)};
    return (rect.Min() - wanted.Min()).Length() + (rect.Size() - wanted.Size()).Length() < 0.1f;
}
