/*
 * Fits outermost canvases to the screen, lays them out and turns the objects below into a flat
 * list of placements to draw and hit-test. RefreshAll must come before Placements, which relies on
 * current sizes; Draw does both in that order. The layout revision, shared through UiRect, decides
 * when the layout and the collected list are stale. Transforms, clips and alpha are worked out
 * afresh on each call, from parent to child.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "base/Global.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Projection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"

namespace {

// Canvases enter in OnEnable and leave in OnDisable. `LaidOutAt` is the layout revision after the
// last rebuild.
struct LiveCanvases {
    std::vector<Canvas*> All;
    std::uint64_t LaidOutAt = 0;
};

// The identity for an overlay, and also when there is no main camera, so world positions then
// count as pixels.
Affine SpaceToScreen(CanvasSpace space) {
    const Camera* camera = space == CanvasSpace::Camera ? Camera::Main() : nullptr;
    return camera ? camera->WorldToScreen() : Affine();
}

// Alphas multiply, so 0.5 inside 0.5 gives 0.25. Once one group lets input through, no group
// further down can block it again.
void ApplyGroup(const UiGroup* group, Placement& placement) {
    if (!group) return;
    placement.Alpha *= group->Alpha();
    placement.BlocksInput = placement.BlocksInput && group->BlocksInput();
}

/// What the objects above a canvas hand down to it.
Placement Surroundings(const SceneObject& canvas) {
    // Only groups are gathered on the way up, not clip rectangles, so a nested canvas that draws
    // by itself starts with the whole screen as its clip.
    Placement above{.Clip = Rect::Between({}, Screen::Size())};
    for (const SceneObject* object = canvas.Parent(); object; object = object->Parent()) {
        ApplyGroup(object->FindEnabled<UiGroup>(), above);
    }
    return above;
}

}  // namespace

void Canvas::SetSettings(CanvasSettings settings) {
    _settings = settings;
    UiRect::InvalidateLayout();
    if (IsLive()) FitScreen();
}

void Canvas::SetMatch(float match) {
    CanvasSettings settings = _settings;
    settings.Match = match;
    SetSettings(settings);
}

void Canvas::SetReferenceSize(Vec2 size) {
    CanvasSettings settings = _settings;
    settings.ReferenceSize = size;
    SetSettings(settings);
}

float Canvas::ScaleFactor() const {
    const CanvasSettings& root = Root()._settings;
    if (root.Units == CanvasUnits::Dp) return Screen::Density();
    // An empty reference size would mean dividing by zero below, so it counts as plain pixels.
    if (root.Units == CanvasUnits::Pixels || Rect::Between({}, root.ReferenceSize).IsEmpty()) return 1;
    // Blends the two ratios by powers. A 2160 by 1920 screen with a reference of 1080 by 1920
    // gives 2 at Match 0, 1 at Match 1 and about 1.41 at 0.5.
    return std::pow(Screen::Size().X / root.ReferenceSize.X, 1 - root.Match) *
           std::pow(Screen::Size().Y / root.ReferenceSize.Y, root.Match);
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> all;
    for (Drawable* drawable : Drawable::InOrder()) {
        if (auto* canvas = dynamic_cast<Canvas*>(drawable)) all.push_back(canvas);
    }
    return all;
}

void Canvas::RefreshAll() {
    LiveCanvases& live = Global<LiveCanvases>::Get();
    // Fitting comes before the comparison, so that a revision raised by a new size is noticed in
    // this same call.
    for (Canvas* canvas : live.All) canvas->FitScreen();
    if (live.LaidOutAt == UiRect::LayoutRevision()) return;
    for (const Canvas* canvas : live.All) {
        if (!canvas->Outer()) Layout::Rebuild(canvas->Object());
    }
    // Read again after the rebuild, so that changes made by the rebuild itself do not cause
    // another one next time.
    live.LaidOutAt = UiRect::LayoutRevision();
}

Affine Canvas::ToScreen(const SceneObject& object) {
    const Canvas* canvas = object.FindAbove<Canvas>();
    return SpaceToScreen(canvas ? canvas->Root()._settings.Space : CanvasSpace::Camera) * object.Pose().LocalToWorld();
}

Rect Canvas::ScreenRect(SceneObject& object) {
    return BoundsOf(object.Box().Local(), ToScreen(object));
}

Vec2 Canvas::ToLocal(const SceneObject& object, Vec2 screenPoint) {
    return Unproject(ToScreen(object), screenPoint).value_or(Vec2());
}

std::span<const Placement> Canvas::Placements() {
    // Stores the current revision and compares the one it replaces, so the hierarchy is walked
    // again only after a layout change.
    if (std::exchange(_collectedAt, UiRect::LayoutRevision()) != UiRect::LayoutRevision()) {
        _nodes.clear();
        _placements.clear();
        if (IsDrawnByItself()) Collect(Object(), 0);
    }
    if (_nodes.empty()) return {};

    const Placement surroundings = Surroundings(Object());
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        // Collect adds a parent before its children, so the parent's placement has already been
        // brought up to date in this loop.
        const Placement& parent = i == 0 ? surroundings : _placements[_nodes[i].Parent];
        Placement& placement = _placements[i];
        placement.ToScreen = i == 0 ? ToScreen(Object()) : parent.ToScreen * placement.Object->Pose().LocalToParent();
        // The clip is an upright rectangle on the screen: below a rotated parent it is the
        // parent's bounding box, cut by what already clipped the parent.
        placement.Clip = i > 0 && _nodes[_nodes[i].Parent].ClipsChildren
                             ? parent.Clip.Intersection(BoundsOf(parent.Local, parent.ToScreen))
                             : parent.Clip;
        placement.Alpha = parent.Alpha;
        placement.BlocksInput = parent.BlocksInput;
        ApplyGroup(_nodes[i].Group, placement);
    }
    return _placements;
}

DrawOrder Canvas::Order() const {
    // The space comes from the outermost canvas, but the sort order, and the depth in the world,
    // are this canvas's own.
    if (Root()._settings.Space == CanvasSpace::Overlay) return {DrawLayer::Screen, _settings.SortOrder};
    return {DrawLayer::World, _settings.SortOrder, Pose().Position().Z};
}

void Canvas::Draw(DrawList& list) {
    RefreshAll();
    for (const Placement& placement : Placements()) {
        if (placement.Graphics.empty() || placement.Alpha <= 0 || placement.Clip.IsEmpty()) continue;
        list.PushClip(placement.Clip);
        for (Graphic* graphic : placement.Graphics) {
            const Color shade = graphic->Shade();
            graphic->Draw(list, placement.Local, placement.ToScreen, shade.WithAlpha(shade.A * placement.Alpha));
        }
        list.PopClip();
    }
}

void Canvas::OnEnable() {
    Global<LiveCanvases>::Get().All.push_back(this);
    UiRect::InvalidateLayout();
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(Global<LiveCanvases>::Get().All, this);
    UiRect::InvalidateLayout();
}

const Canvas* Canvas::Outer() const {
    return Object().Parent() ? Object().Parent()->FindAbove<Canvas>() : nullptr;
}

// One disabled canvas further out is enough to hide this one. A nested canvas without
// `OverridesOrder` is drawn as part of the canvas around it.
bool Canvas::IsDrawnByItself() const {
    for (const Canvas* canvas = this; canvas; canvas = canvas->Outer()) {
        if (!canvas->IsLive()) return false;
    }
    return _settings.OverridesOrder || !Outer();
}

void Canvas::FitScreen() {
    if (Outer()) return;
    const Affine toScreen = SpaceToScreen(_settings.Space);
    const float scale = ScaleFactor();
    Box().SetSize(Screen::Size() / scale);
    // Divides out the camera's zoom. At a scale of 2, with 100 pixels to a world unit, the pose
    // gets 0.02, and a canvas unit covers 2 pixels again.
    Pose().SetScale(Vec3::All(scale / toScreen.AxisY.Length()));
    // Centres the canvas in the view but keeps its Z, which Order uses as the depth.
    Pose().SetPosition(Vec3::From(Unproject(toScreen, Screen::Size() / 2).value_or(Vec2()), Pose().Position().Z));
}

// Adds one node and one placement per object, so that both lists share their indices. The first
// call passes 0 as the parent, which Placements ignores for the first entry.
void Canvas::Collect(SceneObject& object, std::size_t parent) {
    const std::size_t index = _nodes.size();
    _nodes.push_back({parent, object.FindEnabled<UiGroup>(), object.FindEnabled<ClipRect>() != nullptr});
    // This reference must not be used after the recursion below, which grows the vector and may
    // move its elements.
    Placement& placement = _placements.emplace_back(&object);
    if (const UiRect* box = object.FindBox()) placement.Local = box->Local();
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsLive()) placement.Graphics.push_back(graphic);
    }

    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Canvas* nested = child->Find<Canvas>();
        // A disabled nested canvas is left out with all below it; one that overrides the order
        // collects its own subtree.
        if (!nested || (nested->IsLive() && !nested->_settings.OverridesOrder)) Collect(*child, index);
    }
}
