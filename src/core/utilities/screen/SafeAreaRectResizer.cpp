/*
 * Fits each resizer's target to the safe area through its anchors, and lets a single resizer poll
 * the screen on behalf of all. The list of resizers, the event and the last seen screen are shared
 * in one global State. OnCreate joins the list and fits at once, OnFrame compares the screen with
 * what was last seen, and OnDestroy leaves the list.
 */
#include "core/utilities/screen/SafeAreaRectResizer.h"

#include <optional>

#include "base/Global.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"

namespace Tessora::Utilities {

namespace {

struct SeenScreen {
    // The initializers sample the screen, so constructing a SeenScreen takes a snapshot.
    ScreenOrientation Orientation = Screen::Orientation();
    Vec2 Resolution = Screen::Size();
    Rect SafeArea = Screen::SafeArea();
};

struct State {
    Event<> Changed;
    std::vector<Handle<SafeAreaRectResizer>> Resizers;
    std::optional<SeenScreen> Last;
};

SceneObject* FindSafeAreaChild(const SceneObject& parent) {
    for (SceneObject* child : parent.Children()) {
        // The first child of that name settles the search: if it has no box, the later ones are
        // not tried.
        if (child->Name() == "SafeArea") return child->FindBox() ? child : nullptr;
    }
    return nullptr;
}

}  // namespace

Event<>& SafeAreaRectResizer::OnResolutionOrOrientationChanged() {
    return Global<State>::Get().Changed;
}

std::vector<Handle<SafeAreaRectResizer>> SafeAreaRectResizer::Resizers() {
    return Global<State>::Get().Resizers;
}

void SafeAreaRectResizer::OnCreate() {
    State& state = Global<State>::Get();
    state.Resizers.emplace_back(this);
    if (!safeAreaTransform) safeAreaTransform = FindSafeAreaChild(Object());
    // Just the first resizer takes the snapshot, so one created later does not hide a change that
    // has yet to be reported.
    if (!state.Last) state.Last = SeenScreen();
    ApplySafeArea();
}

void SafeAreaRectResizer::OnFrame() {
    State& state = Global<State>::Get();
    // When the first resizer is destroyed, the next in the list takes over the watch.
    if (state.Resizers.front().Get() != this) return;
    SeenScreen& last = state.Last.value();

    const bool isMobile = Application::Facts().Platform != RuntimePlatform::Other;
    if (isMobile && Screen::Orientation() != last.Orientation) {
        last.Orientation = Screen::Orientation();
        // Stored along with the orientation, or the size check below would raise the event again
        // for the same turn.
        last.Resolution = Screen::Size();
        state.Changed.Raise();
    }
    if (Screen::SafeArea() != last.SafeArea) {
        last.SafeArea = Screen::SafeArea();
        for (const auto& resizer : state.Resizers) resizer->ApplySafeArea();
    }
    if (Screen::Size() != last.Resolution) {
        last.Resolution = Screen::Size();
        state.Changed.Raise();
    }
}

void SafeAreaRectResizer::OnDestroy() {
    // Empty handles go too, because OnFrame dereferences the list's entries without a check.
    std::erase_if(Global<State>::Get().Resizers,
                  [this](const auto& resizer) { return !resizer || resizer.Get() == this; });
}

void SafeAreaRectResizer::ApplySafeArea() const {
    if (!safeAreaTransform) return;
    // Pixels become fractions of the screen: the corner (0, 100) on 1000 by 2000 gives the anchor
    // (0, 0.05).
    const auto toAnchor = [size = Screen::Size()](Vec2 pixel) { return Vec2{pixel.X / size.X, pixel.Y / size.Y}; };
    const Rect safe = Screen::SafeArea();
    safeAreaTransform->Box().SetAnchors(toAnchor(safe.Min()), toAnchor(safe.Max()));
}

}  // namespace Tessora::Utilities
