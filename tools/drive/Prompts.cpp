#include "drive/Prompts.h"

namespace Drive {

std::span<const Prompt> KnownPrompts() {
    static const std::vector<Prompt> table = {
        // Consent: the game's own panel, then the system's forms.
        {.Answers = {"AcceptConsent", "NonRelevantAds"}},
        {.Answers = {"Consent", "Do not consent"}},
        {.Answers = {"Allow tracking", "Do not track"}},

        // The table. Going alone is no answer by itself, so another tap follows it.
        {.Answers = {"PassBid", "PassBid", "PassBid", "PassBid", "OrderUp", "OrderUp", "GoAlone"}},
        {.Answers = {"PassTrump", "PassTrump", "Spades", "Hearts", "Clubs", "Diamonds", "GoAlone"}},
        {.Answers = {"DiscardTrump", "KeepTrump"}},
        {.AsksForCard = "DiscardHint"},
        {.AsksForCard = "PlayHint"},

        // Results.
        {.Answers = {"NextHand"}},
        {.Answers = {"NextGame"}},
        {.Answers = {"KeepPlaying"}},

        // Last, whatever else has been left open.
        {.Answers = {"Back"}},
        {.Answers = {"Close"}},
    };
    return table;
}

}  // namespace Drive
