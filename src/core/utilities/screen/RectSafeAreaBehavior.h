// Moves a UI rectangle clear of the notches and of the footer banner.
#pragma once

#include "base/Handle.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/IMediator.h"

namespace TessoraCore::SafeArea {

class ATkRectSafeAreaBehavior {
public:
    ATkRectSafeAreaBehavior(Mediator::IMediator& mediator, Canvas& canvas, SceneObject& content,
                            bool compensateForFooter, bool compensateForTopNotch, bool compensateForBottomNotch);
    virtual ~ATkRectSafeAreaBehavior() = default;

    /// For the owner to call once at first, and again whenever the footer's height changes.
    void CompensateForNotches();

protected:
    /// The offsets are in pixels.
    virtual void AdjustContent(const Canvas& canvas, UiRect& content, float topOffset, float bottomOffset) = 0;

private:
    Mediator::IMediator& _mediator;
    Handle<Canvas> _canvas;
    Handle<SceneObject> _content;
    bool _compensateForFooter;
    bool _compensateForTopNotch;
    bool _compensateForBottomNotch;
};

/// For content whose parent covers the screen.
class TkFullscreenRectSafeAreaBehavior final : public ATkRectSafeAreaBehavior {
public:
    using ATkRectSafeAreaBehavior::ATkRectSafeAreaBehavior;

protected:
    void AdjustContent(const Canvas& canvas, UiRect& content, float topOffset, float bottomOffset) override;
};

}  // namespace TessoraCore::SafeArea
