// The texts of the ads' developer page.
#pragma once

#include <string>

#include "ads/Ads.h"
#include "ads/visibility/AdVisibilityBanManager.h"

namespace Tessora::Modules::Advertisement {

/// Each function reads the modules as they are now, and gives rich text; what came with the remote settings is plain.
class AdsReport {
public:
    AdsReport(const Ads& ads, Mediation::MediationManager& mediation, const AdsStats& stats,
              const TessoraCore::Ads::Visibility::AdVisibilityBanManager& bans)
        : _ads(ads), _mediation(mediation), _stats(stats), _bans(bans) {}

    std::string Stats() const;
    std::string Stats(AdType format) const;
    std::string UnitIds(AdType format) const;
    std::string PostBidding(AdType format) const;
    std::string Bans(AdType format) const;
    std::string Probabilities() const;

    // These mean something only once the ads have started.
    std::string Versions() const;
    std::string State() const;
    std::string Info(AdType format) const;

private:
    const Ads& _ads;
    Mediation::MediationManager& _mediation;
    const AdsStats& _stats;
    const TessoraCore::Ads::Visibility::AdVisibilityBanManager& _bans;
};

}  // namespace Tessora::Modules::Advertisement
