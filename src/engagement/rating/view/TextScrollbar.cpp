/*
 * Fits a scroll handle to its text on each late frame, by height and scroll position.
 */
#include "engagement/rating/view/TextScrollbar.h"

#include <algorithm>

namespace Tessora::Modules::AppRating {

float TextScrollbar::Size() const {
    const float view = _text->Box().Size().Y;
    const float text = _text->PreferredHeight();
    return text > view && view > 0 ? view / text : 1;
}

void TextScrollbar::OnLateFrame() {
    const float size = Size();
    // With 100 of 400 in view and 200 scrolled past, size is 0.25 and above is 0.5, so the handle
    // spans 0.25 to 0.5 from the bottom.
    const float above = size < 1 ? std::clamp(_text->Scroll().Y / _text->PreferredHeight(), 0.0f, 1 - size) : 0;
    Box().SetAnchors({0, 1 - above - size}, {1, 1 - above}).SetOffsets({}, {});
}

}  // namespace Tessora::Modules::AppRating
