#include "table/layout/FooterMargin.h"

#include <algorithm>
#include <cstdint>

#include "base/Maths.h"
#include "core/native/Native.h"
#include "engine/app/Screen.h"
#include "framework/bus/IMediator.h"
#include "framework/modules/Services.h"
#include "table/layout/SpriteTransformHelper.h"

namespace EuchreGame {

void FooterMargin::OnCreate() {
    if (const auto bus = TessoraCore::Services::Mediator()) {
        bus->InvokeAndListen(this, &FooterMargin::OnFooterHeightChanged);
    }
}

void FooterMargin::OnFooterHeightChanged(const TessoraCore::Mediator::FooterHeightChanged& footer) {
    const std::int64_t usual = TruncateToInt(TessoraCore::Utilities::Native::AdDefaultHeightInPx());
    const std::int64_t excess = std::int64_t{footer.NewHeight} - usual;
    const int screen = std::max(Screen::Width(), Screen::Height());
    SpriteTransformHelper::SetAdsHeightInPixels(static_cast<int>(std::clamp<std::int64_t>(excess, 0, screen)));
}

}  // namespace EuchreGame
