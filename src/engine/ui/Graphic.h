// Something that a canvas draws in an object's rectangle.
#pragma once

#include "base/Color.h"
#include "engine/tween/ITintable.h"
#include "engine/ui/layout/Layout.h"

class DrawList;

class Graphic : public LayoutComponent, public ITintable {
public:
    Color Tint() const override { return _tint; }
    void SetTint(Color tint) override { _tint = tint; }

    /// A second colour that multiplies all that is drawn. It belongs to the control that shows its state here.
    Color Shade() const { return _shade; }
    void SetShade(Color shade) { _shade = shade; }

    /// Whether a finger stops at the rectangle, however transparent it is. Images do by default; labels do not. An
    /// object that listens to the pointer stops it in any case.
    bool CatchesInput() const { return _catchesInput; }
    void SetCatchesInput(bool catchesInput) { _catchesInput = catchesInput; }

    /// `shade` is this graphic's, faded by the groups above it.
    virtual void Draw(DrawList& list, Rect rect, const Affine& toScreen, Color shade) = 0;

protected:
    Graphic(Color tint, bool catchesInput) : _tint(tint), _catchesInput(catchesInput) {}

    void OnCreate() override { Box(); }

private:
    Color _tint;
    Color _shade;
    bool _catchesInput;
};
