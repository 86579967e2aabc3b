#include "table/layout/FooterMargin.h"

#include <algorithm>

#include "base/Maths.h"
#include "core/native/Native.h"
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
    const int usual = TruncateToInt(TessoraCore::Utilities::Native::AdDefaultHeightInPx());
    SpriteTransformHelper::SetAdsHeightInPixels(std::max(0, footer.NewHeight - usual));
}

}  // namespace EuchreGame
