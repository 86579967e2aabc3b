/*
 * Builds a header button over a clipped box and slides the box open or shut. Toggle, Open and
 * Close all go through Move, whose tween feeds ShowOpenness a number from 0 to 1. That number sets
 * the height the Drawer asks for, the turn of the arrow and whether the box is active at all.
 */
#include "debug/controls/CollapsibleControl.h"

#include "engine/ui/UiGroup.h"

namespace TessoraCore::DebugSystem::ComplexControls {
namespace {

constexpr float MoveSeconds = 0.2f;
constexpr std::chrono::milliseconds OpeningDelay{100};

}  // namespace

/// Asks for a part of its contents' height, so it follows them whenever they grow or shrink.
class CollapsibleControl::Drawer final : public LayoutComponent, public Measurable {
public:
    LayoutSize Measure(Axis axis) const override {
        // With contents 300 high and an openness of 0.5, both sizes are 150. The minimum equals
        // the preferred size so that the column is not free to squeeze the box. The width asks for
        // nothing.
        const float length = axis == Axis::Vertical ? Layout::Measure(*Contents, axis).Preferred * Openness : 0;
        return {.Min = length, .Preferred = length};
    }

    Handle<SceneObject> Contents;
    float Openness = 0;
};

void CollapsibleControl::Setup(std::span<const Handle<Controls::Control>> controls, Handler<> pausePageRefresh,
                               Handler<> resumePageRefresh, std::optional<std::string> customBtnText,
                               bool openImmediately) {
    _pausePageRefresh = std::move(pausePageRefresh);
    _resumePageRefresh = std::move(resumePageRefresh);
    _hasCustomText = customBtnText.has_value();

    SceneObject& column = Kit::AddColumn(Object(), "Section", 0);
    Kit::Stretch(column);
    _collapseButton = column.Add<Controls::ButtonControlWithImage>();
    _collapseButton->Setup(customBtnText.value_or("Expand"), {this, &CollapsibleControl::Toggle});

    SceneObject& box = column.AddChild("Box");
    box.Add<ClipRect>();
    constexpr float gap = Spacing / Controls::UnitsPerDp;
    SceneObject& contents =
        Kit::AddColumn(box, "Contents", gap, {.Left = gap, .Right = gap, .Top = gap, .Bottom = gap});
    // The contents hang from the top edge at their full height, so the clip uncovers them from the
    // top downwards.
    contents.Box().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({});
    contents.Add<FitToContent>();
    for (const auto& control : controls) control->Object().SetParent(&contents, KeepPose::Local);
    _drawer = box.Add<Drawer>();
    _drawer->Contents = contents;
    ShowOpenness(0);

    if (!openImmediately) return;
    StartTask([this]() -> Task<> {
        co_await Delay(OpeningDelay);
        Open();
    });
}

void CollapsibleControl::Toggle() {
    Move(!_isOpen);
    // Move has already flipped _isOpen, so the text names what the next tap will do.
    if (!_hasCustomText) SetCustomCollapseText(_isOpen ? "Collapse" : "Expand");
}

void CollapsibleControl::Move(bool isOpen) {
    _isOpen = isOpen;
    _pausePageRefresh();
    _motion.Cancel();
    // The tween starts from the present openness, so a tap in mid-move turns back without a jump.
    // Going from 0.6 to 0 still takes the whole MoveSeconds.
    _motion = Tween::Value(Object(), _drawer->Openness, isOpen ? 1 : 0, MoveSeconds,
                           {this, &CollapsibleControl::ShowOpenness});
    _motion.SetUnscaled().OnComplete(_resumePageRefresh);
}

void CollapsibleControl::ShowOpenness(float openness) {
    _drawer->Openness = openness;
    _drawer->Object().SetActive(openness > 0);
    _collapseButton->Image->Pose().SetLocalEuler({180 * openness, 0, 0});
    // The Drawer's height is read only when the layout is measured, so each step has to ask for a
    // new layout.
    UiRect::InvalidateLayout();
}

}  // namespace TessoraCore::DebugSystem::ComplexControls
