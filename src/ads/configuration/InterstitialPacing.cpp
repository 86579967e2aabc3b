/*
 * Looks up the chance of an interstitial, by show event or by the name of a custom event.
 */
#include "ads/configuration/InterstitialPacing.h"

namespace TessoraCore::Ads {

float InterstitialPacing::GetInterstitialProbability(Types::InterstitialShowEvent showEvent) const {
    using enum Types::InterstitialShowEvent;
    switch (showEvent) {
        case NewGame: return NewGameInterstitialProbability;
        case EndGameBeforeResults: return EndGameBeforeResultsInterstitialProbability;
        case EndGameAfterResults: return EndGameAfterResultsInterstitialProbability;
        case EndRoundBeforeResults: return EndRoundBeforeResultsInterstitialProbability;
        case EndRoundAfterResults: return EndRoundAfterResultsInterstitialProbability;
        case CloseMenu: return CloseMenuInterstitialProbability;
        case BackFromBackground: return BackFromBackgroundInterstitialProbability;
        case BackToMainMenu: return BackToMainMenuInterstitialProbability;
    }
    // Reached by a value that has no case above, which so gets no chance. Leaving out `default`
    // lets a compiler warn about an enumerator without a case.
    return 0;
}

std::optional<float> InterstitialPacing::GetInterstitialProbability(const std::string& eventName) const {
    const auto found = InterstitialProbabilities.find(eventName);
    // An unknown name gives no value, which the caller can tell apart from a known name with
    // probability 0.
    return found == InterstitialProbabilities.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace TessoraCore::Ads
