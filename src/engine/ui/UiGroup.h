// Components that act on a whole branch of a canvas.
#pragma once

#include "base/Maths.h"
#include "engine/tween/ITintable.h"
#include "engine/ui/layout/Layout.h"

/// Applies to its object and all below it; groups within groups combine.
class UiGroup final : public LayoutComponent, public IFadeable {
public:
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = Clamp01(alpha); }

    /// When false, controls ignore the finger but keep their looks.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// When false, a finger passes through to what lies behind.
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocksInput) { _blocksInput = blocksInput; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksInput = true;
};

/// The object's descendants are seen and touched only within its rectangle.
class ClipRect final : public LayoutComponent {};
