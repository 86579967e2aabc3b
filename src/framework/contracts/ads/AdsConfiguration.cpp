/*
 * Picks the settings block that belongs to a mediation type. The pointer leads into the
 * configuration itself, so it must not outlive that object.
 */
#include "framework/contracts/ads/AdsConfiguration.h"

namespace TessoraCore::Ads::Configurations {

using Types::AdsMediationType;

const MediationData* AdsConfiguration::MediationDataFor(AdsMediationType type) const {
    switch (type) {
        case AdsMediationType::Admob: return &Admob;
        case AdsMediationType::Max: return &Max;
        case AdsMediationType::PBMax: return &PbMax;
        case AdsMediationType::PBMaxFloor: return &PbMaxFloor;
        case AdsMediationType::None: break;
    }
    // Reached by `None` and by a value outside the enumeration.
    return nullptr;
}

}  // namespace TessoraCore::Ads::Configurations
