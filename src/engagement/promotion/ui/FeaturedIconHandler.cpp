/*
 * Steps through the promoted apps, one per refresh, keeping the current one, drawing its icon and
 * reporting it as seen.
 */
#include "engagement/promotion/ui/FeaturedIconHandler.h"

#include "engagement/promotion/analytics/CrossPromoAnalyticsHelper.h"
#include "framework/contracts/crosspromo/ICrossPromo.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::CrossPromotion::Ui {

void AFeaturedIconHandler::RefreshIcon() {
    const auto crossPromo = TessoraCore::Services::CrossPromo();
    if (!image || !crossPromo || crossPromo->Entries().empty()) return;
    // The check for an empty list above guards value(), which throws on an empty optional.
    const auto& entry = _currentEntry.emplace(crossPromo->NextEntry().value());
    image->SetSprite(Sprite::Find(entry.Icon));
    Analytics::CrossPromoAnalyticsHelper::DispatchResourceImpression(CrossPromoMedia(), entry.Id, entry.TrackId);
}

}  // namespace Tessora::Modules::CrossPromotion::Ui
