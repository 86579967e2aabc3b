// Sizes and places UI rectangles: all widths first, then all heights. It runs once a frame, if anything has changed.
#pragma once

#include "engine/scene/Component.h"

enum class Axis { Horizontal, Vertical };

constexpr float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.X : vector.Y;
}

constexpr float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.X : vector.Y;
}

/// What an object asks for along one axis. Room beyond the preferred sizes is shared in proportion to `Flexible`.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
};

/// A component whose content has a size: a label or a layout. An image has none; give it a `LayoutItem`.
class Measurable {
public:
    /// A height is asked for once the width is settled.
    virtual LayoutSize Measure(Axis axis) const = 0;

protected:
    ~Measurable() = default;
};

/// Base of the components whose coming and going changes the layout.
class LayoutComponent : public Component {
protected:
    void OnEnable() override { UiRect::InvalidateLayout(); }
    void OnDisable() override { UiRect::InvalidateLayout(); }
};

/// A layout component that is described by one record.
template <class Record, class Base = LayoutComponent>
class WithSettings : public Base {
public:
    explicit WithSettings(Record settings = {}) : _settings(settings) {}

    const Record& Settings() const { return _settings; }
    /// For a change made at once: the reference is not to be kept.
    Record& Edit() {
        UiRect::InvalidateLayout();
        return _settings;
    }

private:
    Record _settings;
};

namespace Layout {

/// Lays out an object and its active descendants now, rather than at the end of the frame.
void Rebuild(SceneObject& object);

/// The largest wish of the object's components, or what its `LayoutItem` says instead.
LayoutSize Measure(const SceneObject& object, Axis axis);

/// The size that the object has when no layout controls it.
float OwnSize(SceneObject& object, Axis axis);

}  // namespace Layout
