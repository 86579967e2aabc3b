// The root of a piece of UI: it gives its descendants a rectangle as large as the screen, and draws them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Drawable.h"

class Graphic;
class UiGroup;

/// Below an overlay canvas, world positions are screen pixels. A camera canvas stands in the world at its own depth.
enum class CanvasSpace { Overlay, Camera };

/// What one unit of a canvas is: a pixel, a density-independent pixel, or a part of `ReferenceSize`.
enum class CanvasUnits { Pixels, Dp, Reference };

struct CanvasSettings {
    CanvasSpace Space = CanvasSpace::Overlay;
    /// Higher is in front.
    int SortOrder = 0;
    /// For a canvas inside another, which takes its space and scale from the outermost one: it is drawn by its own
    /// `SortOrder` and unclipped, rather than in its place.
    bool OverridesOrder = false;

    CanvasUnits Units = CanvasUnits::Dp;
    Vec2 ReferenceSize{1080, 1920};
    /// 0 keeps the reference width, 1 the reference height.
    float Match = 0;
};

/// An active object of a canvas, as the screen shows it.
struct Placement {
    SceneObject* Object = nullptr;
    std::vector<Graphic*> Graphics;
    Rect Local;
    Affine ToScreen;
    Rect Clip;
    float Alpha = 1;
    bool BlocksInput = true;
};

/// Descendants are drawn depth first, so later siblings are in front. Disabling a canvas hides them all.
class Canvas final : public Drawable {
public:
    explicit Canvas(CanvasSettings settings = {}) : _settings(settings) {}

    const CanvasSettings& Settings() const { return _settings; }
    void SetSettings(CanvasSettings settings);
    void SetMatch(float match);
    void SetReferenceSize(Vec2 size);

    /// Screen pixels to one unit.
    float ScaleFactor() const;
    /// The outermost canvas at or above this one.
    const Canvas& Root() const;

    /// The live canvases, from back to front.
    static std::vector<Canvas*> All();
    /// Brings every canvas and layout up to date now, rather than at the end of the frame.
    static void RefreshAll();

    /// From an object's own space to screen pixels: through its canvas, or else through the main camera.
    static Affine ToScreen(const SceneObject& object);
    static Rect ScreenRect(SceneObject& object);
    /// A point of the screen in an object's own space.
    static Vec2 ToLocal(const SceneObject& object, Vec2 screenPoint);

    /// What this canvas draws, from back to front. Good until the scene changes.
    std::span<const Placement> Placements();

    DrawOrder Order() const override;
    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What is known of a placement for as long as the hierarchy stays as it is.
    struct Node {
        std::size_t Parent = 0;
        const UiGroup* Group = nullptr;
        bool ClipsChildren = false;
    };

    const Canvas* Outer() const;
    bool IsDrawnByItself() const;
    void FitScreen();
    void Collect(SceneObject& object, std::size_t parent);

    CanvasSettings _settings;
    std::vector<Node> _nodes;
    std::vector<Placement> _placements;
    std::uint64_t _collectedAt = 0;
};
