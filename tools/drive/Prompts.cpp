#include "drive/Prompts.h"

#include <algorithm>

#include "engine/ui/Inspection.h"
#include "table/cards/CardView.h"

namespace Drive {
namespace {

bool IsCard(const ScreenItem& item) {
    return item.Object->Find<EuchreGame::CardView>() != nullptr;
}

std::vector<Vec2> TapPointsFor(const Prompt& prompt, const std::vector<ScreenItem>& items) {
    const bool asksForCard =
        !prompt.AsksForCard.empty() && std::ranges::count(items, prompt.AsksForCard, &ScreenItem::Name) > 0;
    std::vector<Vec2> points;
    for (const ScreenItem& item : items) {
        if (!item.IsControl || !item.TapPoint) continue;
        const auto weight =
            asksForCard ? (IsCard(item) ? 1 : 0)
                        : std::ranges::count_if(prompt.Answers, [&](auto answer) { return item.Matches(answer); });
        points.insert(points.end(), static_cast<std::size_t>(weight), *item.TapPoint);
    }
    return points;
}

}  // namespace

std::span<const Prompt> KnownPrompts() {
    static const std::vector<Prompt> table = {
        // Consent: the game's own panel, then the system's forms.
        {.Answers = {"AcceptConsent", "NonRelevantAds"}},
        {.Answers = {"Consent", "Do not consent"}},
        {.Answers = {"Allow tracking", "Do not track"}},
        {.Answers = {"CloseReminder"}},

        // Ads. The blocker is in reach when one fails to open or to close.
        {.Answers = {"CloseAd"}},
        {.Answers = {"InteractionBlocker"}},

        // Asking for a rating, in the game's own view and in the system's dialog.
        {.Answers = {"CloseRating", "Later"}},

        // The system's dialogs about reminders and updates.
        {.Answers = {"Allow notifications", "Don't allow", "Don't ask again"}},
        {.Answers = {"Update", "Skip update"}},
        {.Answers = {"Carry on"}},

        // The table. The two bidding rounds share a row, as they do the switch, which is no answer by itself.
        {.Answers = {"PassBid", "PassBid", "PassBid", "PassBid", "OrderUp", "OrderUp", "PassTrump", "PassTrump",
                     "Spades", "Hearts", "Clubs", "Diamonds", "GoAlone"}},
        {.Answers = {"DiscardTrump", "KeepTrump"}},
        {.AsksForCard = "DiscardHint"},
        {.AsksForCard = "PlayHint"},

        // Results.
        {.Answers = {"NextHand"}},
        {.Answers = {"NextGame"}},
        {.Answers = {"KeepPlaying"}},

        // Last, whatever else has been left open.
        {.Answers = {"Cancel"}},
        {.Answers = {"OK"}},
        {.Answers = {"CloseStore"}},
        {.Answers = {"DebugClose"}},
        {.Answers = {"Back", "Close", "Done"}},
    };
    return table;
}

std::optional<Vec2> ChooseAnswer(Random& chance) {
    const std::vector<ScreenItem> items = Inspection::Items();
    for (const Prompt& prompt : KnownPrompts()) {
        const std::vector<Vec2> points = TapPointsFor(prompt, items);
        if (!points.empty()) return points[chance.Range(0, static_cast<int>(points.size()))];
    }
    return std::nullopt;
}

}  // namespace Drive
