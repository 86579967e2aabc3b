/*
 * Adds up what the notches and the footer take from the top and the bottom, and leaves it to the
 * subclass to apply the two sums. The footer's height and position come from the last messages on
 * the mediator at the moment of the call. Nothing here subscribes to them, so a later message has
 * no effect until the owner calls again.
 */
#include "core/utilities/screen/RectSafeAreaBehavior.h"

#include "core/utilities/screen/DeviceNotchUtility.h"
#include "engine/app/Screen.h"
#include "framework/bus/messages/SharedMessages.h"

namespace TessoraCore::SafeArea {

using Mediator::FooterHeightChanged;
using Mediator::FooterToggled;
using Notch::DeviceNotchUtility;

ATkRectSafeAreaBehavior::ATkRectSafeAreaBehavior(Mediator::IMediator& mediator, Canvas& canvas, SceneObject& content,
                                                 bool compensateForFooter, bool compensateForTopNotch,
                                                 bool compensateForBottomNotch)
    : _mediator(mediator),
      _canvas(canvas),
      _content(content),
      _compensateForFooter(compensateForFooter),
      _compensateForTopNotch(compensateForTopNotch),
      _compensateForBottomNotch(compensateForBottomNotch) {}

void ATkRectSafeAreaBehavior::CompensateForNotches() {
    // With footer compensation on, the work goes ahead even without a notch; otherwise the content
    // keeps the anchors it has.
    if (!DeviceNotchUtility::HasNotch() && !_compensateForFooter) return;
    float top = _compensateForTopNotch ? DeviceNotchUtility::TopNotchHeight() : 0;
    float bottom = _compensateForBottomNotch ? DeviceNotchUtility::BottomNotchHeight() : 0;
    if (const auto footer = _mediator.TryGetLastMessage<FooterHeightChanged>(); footer && _compensateForFooter) {
        const auto toggled = _mediator.TryGetLastMessage<FooterToggled>();
        // Until a FooterToggled message exists, the footer counts as being at the bottom. Its
        // height is added to the notch on that side: 34 for the notch and 100 for the footer give
        // 134.
        const bool isOnTop = toggled && toggled->Position == FooterToggled::FooterPosition::Top;
        (isOnTop ? top : bottom) += static_cast<float>(footer->NewHeight);
    }
    AdjustContent(*_canvas, _content->Box(), top, bottom);
}

void TkFullscreenRectSafeAreaBehavior::AdjustContent(const Canvas&, UiRect& content, float topOffset,
                                                     float bottomOffset) {
    const float height = Screen::Size().Y;
    // Anchors are fractions of the parent's height: on a screen 2000 high, a bottom of 100 and a
    // top of 50 give 0.05 and 0.975. The zero size delta and position make the rectangle coincide
    // with its anchors.
    content.SetAnchors({0, bottomOffset / height}, {1, 1 - topOffset / height})
        .SetSizeDelta({})
        .SetAnchoredPosition({});
}

}  // namespace TessoraCore::SafeArea
