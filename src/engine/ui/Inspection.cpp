/*
 * Describes what the screen shows as a list of items with text, bounds and, where a tap would
 * reach them, a point to tap. Survey gathers the items from back to front, world before UI, with
 * their bounds cut to what is visible. The public functions then filter that list by view and by
 * text; Items and Find also build one HitMap and probe it for tap points.
 */
#include "engine/ui/Inspection.h"

#include <algorithm>
#include <utility>

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Scenes.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/TapArea.h"
#include "engine/ui/controls/Control.h"

namespace {

// Anything with a lower alpha counts as invisible.
constexpr float FaintestAlpha = 0.01f;

/// Where to try a tap, across each side: the middle first, and last the strips that an overlapped card shows.
constexpr float Probes[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};

bool IsReadable(const Label* label) {
    return label && label->IsLive() && !label->Text().empty() && label->Tint().A >= FaintestAlpha;
}

std::string FirstTextOn(SceneObject& control) {
    for (const Label* label : control.FindAllBelow<Label>()) {
        // A label inside a nested press listener belongs to that one, so its text is not taken for
        // the outer control.
        const bool isOwn = NearestWith<PressListener>(&label->Object()) == &control;
        if (isOwn && IsReadable(label)) return label->PlainText();
    }
    return {};
}

void Add(std::vector<ScreenItem>& items, SceneObject& object, std::string text, Rect bounds, Rect clip) {
    // An object without any area is dropped here, while one that is merely clipped away stays,
    // with empty bounds. IsOutOfView relies on that difference.
    if (bounds.IsEmpty()) return;
    items.push_back({.Object = object,
                     .Name = object.Name(),
                     .Text = std::move(text),
                     .Bounds = bounds.Intersection(clip),
                     .IsControl = object.FindEnabled<PressListener>() != nullptr});
}

void AddWorld(std::vector<ScreenItem>& items) {
    const Camera* camera = Camera::Main();
    // Without a main camera, neither tap areas nor world texts are listed.
    if (!camera) return;
    const Rect screen = Rect::Between({}, Screen::Size());
    for (const TapArea* area : Scenes::FindAll<TapArea>()) {
        if (area->IsLive()) Add(items, area->Object(), {}, area->ScreenRect(), screen);
    }
    for (const WorldText* text : Scenes::FindAll<WorldText>()) {
        if (!text->IsLive() || text->Text().empty() || text->Tint().A < FaintestAlpha) continue;
        Add(items, text->Object(), text->Style().IsRich ? TextLayout::PlainText(text->Text()) : text->Text(),
            BoundsOf(text->Bounds(), camera->WorldToScreen()), screen);
    }
}

void AddUi(std::vector<ScreenItem>& items, const Placement& placement) {
    if (placement.Alpha < FaintestAlpha) return;
    SceneObject& object = *placement.Object;
    const Rect bounds = BoundsOf(placement.Local, placement.ToScreen);
    // A control takes the text of the first readable label that is its own. That label, if it is a
    // separate object, is also listed as an item that is not a control.
    if (object.FindEnabled<PressListener>()) {
        Add(items, object, FirstTextOn(object), bounds, placement.Clip);
    } else if (const auto* label = object.Find<Label>(); IsReadable(label)) {
        Add(items, object, label->PlainText(), bounds, placement.Clip);
    }
}

bool Mentions(const Placement& placement, std::string_view textOrName) {
    return placement.Object->Name() == textOrName || std::ranges::any_of(placement.Graphics, [&](Graphic* graphic) {
               const auto* label = dynamic_cast<const Label*>(graphic);
               return label && label->PlainText() == textOrName;
           });
}

/// In view or not, and without tap points, which are the costly part. A canvas that has nothing of what is sought is
/// passed over, so that waiting for a text is cheap.
std::vector<ScreenItem> Survey(std::optional<std::string_view> sought = {}) {
    Canvas::RefreshAll();
    std::vector<ScreenItem> items;
    AddWorld(items);
    for (Canvas* canvas : Canvas::All()) {
        const auto placements = canvas->Placements();
        // This only skips whole canvases: one with a single match still adds all its items, so
        // callers must filter the result themselves.
        if (sought && std::ranges::none_of(placements, [&](const auto& one) { return Mentions(one, *sought); }))
            continue;
        for (const Placement& placement : placements) AddUi(items, placement);
    }
    return items;
}

bool IsOutOfView(const ScreenItem& item) {
    return item.Bounds.IsEmpty();
}

bool IsWilling(const SceneObject& target) {
    // A Control decides by itself; otherwise a tap area is asked, and one without an `IsWilling`
    // function accepts. Other listeners are taken as willing.
    if (const auto* control = target.FindEnabled<Control>()) return control->AcceptsInput();
    const auto* area = target.FindEnabled<TapArea>();
    return !area || !area->IsWilling || area->IsWilling();
}

std::optional<Vec2> FindTapPoint(const ScreenItem& item, const HitMap& hits) {
    // The item may be a label on a button, so the target is the nearest press listener at or above
    // it.
    const SceneObject* target = NearestWith<PressListener>(item.Object.Get());
    if (!target || !IsWilling(*target)) return std::nullopt;

    for (const float y : Probes) {
        for (const float x : Probes) {
            // The bounds are already clipped, so the points tried lie in the visible part. For a
            // minimum of (100, 200) and a size of 40 by 20, the first is (120, 210) and the next
            // (110, 210).
            const Vec2 point = item.Bounds.Min() + item.Bounds.Size() * Vec2{x, y};
            // A point counts only if a tap there would reach the same listener, so parts covered
            // by something else are passed over.
            if (NearestWith<PressListener>(hits.At(point)) == target) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<ScreenItem> Inspection::Items() {
    auto items = Survey();
    std::erase_if(items, IsOutOfView);
    // Built after the survey has refreshed the canvases, and shared by all items, since building
    // it is the costly step.
    const HitMap hits;
    for (ScreenItem& item : items) item.TapPoint = FindTapPoint(item, hits);
    return items;
}

std::optional<ScreenItem> Inspection::Find(std::string_view textOrName) {
    auto items = Survey(textOrName);
    std::erase_if(items, [&](const ScreenItem& item) { return IsOutOfView(item) || !item.Matches(textOrName); });
    if (items.empty()) return std::nullopt;

    const HitMap hits;
    // A title that reads like a button is not what a player means, even if it lies on something that takes taps.
    for (const bool isControl : {true, false}) {
        // Walks backwards because later items are in front, so among several matches the
        // front-most one that can be tapped wins.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (item->IsControl == isControl) item->TapPoint = FindTapPoint(*item, hits);
            if (item->TapPoint) return *item;
        }
    }
    // No match can be tapped, so the last one is returned without a tap point; the caller still
    // learns that it is in view.
    return items.back();
}

std::vector<ScreenItem> Inspection::FindOutOfView(std::string_view textOrName) {
    auto items = Survey(textOrName);
    // Keeps the matches whose visible part is empty, such as a row scrolled out of its list. They
    // get no tap point.
    std::erase_if(items, [&](const ScreenItem& item) { return !IsOutOfView(item) || !item.Matches(textOrName); });
    return items;
}
