/*
 * Builds the label of each seat in the layout: glow, name plate, stars, trump badge and the slots
 * for two tokens. The dealer's coin and the bidder's flag exist once each, and every seat's slot
 * gets a handle to the same one. The label's offsets are left to `PlaceSeats`, and the name's
 * handle in `table.Seats` leads to its tap area.
 */
#include <utility>

#include "base/text/Format.h"
#include "engine/ui/TapArea.h"
#include "kit/Theme.h"
#include "rules/Rules.h"
#include "table/indicators/BidderTeamCoinView.h"
#include "table/indicators/DealerCoinSlotView.h"
#include "table/indicators/PlayerLabelGlowAnimation.h"
#include "table/indicators/PlayerTurnLabelView.h"
#include "table/indicators/TrickScoreView.h"
#include "table/indicators/TrumpView.h"
#include "table/layout/AnchorTransform.h"
#include "table/scene/TableParts.h"

namespace EuchreGame::TableParts {
namespace {

constexpr Vec2 NameBox{1.36f, 0.4f};
/// Higher than the plate, to suit a finger.
constexpr Vec2 NameTapSize{1.6f, 0.7f};
constexpr TextStyle NameStyle = Kit::OneLine({.Size = 0.245f,
                                              .Weight = FontWeight::Bold,
                                              .Align = TextAlign::Center,
                                              .Vertical = VerticalAlign::Middle,
                                              .IsRich = false});
constexpr float StarScale = 0.82f;
// Counted inside the scaled row, so the stars stand 0.335 times 0.82, about 0.27 units, apart on
// the label.
constexpr float StarStep = 0.335f;
constexpr float FlagScale = 0.8f;

// The text sits 0.01 in front of its parent because it shares the plate's sorting order in both
// uses.
WorldText& AddPlateText(SceneObject& parent, std::string name, std::string text, Color color, int layer) {
    auto& label =
        AddPlace(parent, std::move(name), {0, 0, -0.01f}).Add<WorldText>(std::move(text), NameStyle, NameBox, color);
    label.SetSortingOrder(layer);
    return label;
}

// The returned text also carries the tap area, centred on it and reaching 0.8 to either side and
// 0.35 up and down.
WorldText& AddName(SceneObject& label, Seat seat) {
    SpriteRenderer& glow = AddSprite(label, "Glow", "name-glow", Layer::Glows);
    glow.Object().Add<PlayerLabelGlowAnimation>().m_HighlightSpriteRenderer = glow;
    label.Add<SeatGlowView>(seat).glow = glow.Object();

    AddSprite(label, "Plate", "name-plate", Layer::Plates);
    WorldText& name = AddPlateText(label, Format("Name{0}", seat), ToText(seat), Kit::Colors::Text, Layer::Plates);
    name.Object().Add<TapArea>(Rect::Between(NameTapSize / -2, NameTapSize / 2));
    return name;
}

/// It covers the user's name.
void AddTurnLabel(SceneObject& label) {
    SceneObject& plate = AddSprite(label, "TurnLabel", "turn-plate", Layer::Notices).Object();
    AddPlateText(plate, "Text", "Your turn", Kit::Colors::OnAccent, Layer::Notices);
    // The view is on the label and not on the plate, so it goes on running when the plate is
    // switched off.
    label.Add<PlayerTurnLabelView>(Seat::Bottom).currentPlayerLabel = plate;
}

ParticleSettings StarBurst() {
    return {.Picture = Sprite::Load("table/star-particle"),
            .Burst = 14,
            .Duration = 0,
            .Life = {0.4f, 0.7f},
            .Speed = {0.6f, 1.7f},
            .Size = {0.18f, 0.36f},
            .Spin = {-180, 180},
            .Gravity = {0, -1.2f},
            .EndScale = 0.3f};
}

void AddStars(SceneObject& label, Seat seat, const TableLayout& layout) {
    SceneObject& row = AddPlace(label, "Stars", Vec3::From(layout.Seats.at(seat).Stars));
    row.Pose().SetLocalScale(Vec3::All(StarScale));
    auto& score = row.Add<TrickScoreView>(seat);
    score.timeUntilBlink = layout.StarDelay;
    for (int number = 1; number <= Rules::CardsHandAmount; ++number) {
        SceneObject& place = AddSprite(row, "EmptyStar", "star-empty", Layer::Plates).Object();
        // For five cards the middle is number 3, so the stars stand at -2 to 2 steps, or -0.67 to
        // 0.67. The integer division puts an even amount half a step to the right.
        const int fromMiddle = number - (Rules::CardsHandAmount + 1) / 2;
        place.Pose().SetLocalPosition({static_cast<float>(fromMiddle) * StarStep, 0, 0});
        // The burst hangs on the empty star, not on the won one, so it does not depend on whether
        // that is shown. Its layer is in front of the cards.
        auto& burst = place.AddChild("Burst").Add<ParticleEffect>(StarBurst());
        burst.SetSortingOrder(Layer::Sparks);
        score.entries.push_back({number, AddSprite(place, "Star", "star-won", Layer::Tokens).Object(), burst});
    }
}

void AddBadge(SceneObject& label, Seat seat, Vec2 position) {
    SceneObject& place = AddPlace(label, "Trump", Vec3::From(position, -0.1f));
    auto& trump = place.Add<TrumpView>(seat);
    trump.content = AddSprite(place, "Badge", "badges/spades", Layer::Tokens);
    trump.sprites = {{Suit::Diamonds, Sprite::Load("table/badges/diamonds")},
                     {Suit::Hearts, Sprite::Load("table/badges/hearts")},
                     {Suit::Clubs, Sprite::Load("table/badges/clubs")},
                     {Suit::Spades, Sprite::Load("table/badges/spades")}};
}

CoinView& AddCoin(SceneObject& parent, std::string name, std::string_view sprite) {
    SpriteRenderer& renderer = AddSprite(parent, std::move(name), sprite, Layer::Tokens);
    auto& coin = renderer.Object().Add<CoinView>();
    coin.CoinSpriteRenderer = renderer;
    return coin;
}

}  // namespace

void AddSeatLabels(SceneObject& root, const TableLayout& layout, TableScene& table) {
    SceneObject& labels = root.AddChild("Labels");
    // Made before the loop, which hands it to every seat's slot. It hangs on `Labels` and not on
    // one seat's label, as it serves them all.
    table.DealerCoin = AddCoin(labels, "DealerCoin", "dealer-coin");
    CoinView& flag = AddCoin(labels, "BidderFlag", "bidder-flag");
    flag.Pose().SetLocalScale(Vec3::All(FlagScale));

    for (const auto& [seat, place] : layout.Seats) {
        SceneObject& label = labels.AddChild(Format("Label{0}", seat));
        table.Seats[seat].Label = label.Add<AnchorOrientationView>();
        label.Add<AnchorTransform>();
        table.Seats[seat].Name = AddName(label, seat);

        if (seat == Seat::Bottom) AddTurnLabel(label);
        AddStars(label, seat, layout);
        AddBadge(label, seat, place.Badge);
        AddPlace(label, "CoinSlot", Vec3::From(place.Coin)).Add<DealerCoinSlotView>(seat).coin = table.DealerCoin;
        AddPlace(label, "FlagSlot", Vec3::From(place.Flag)).Add<BidderTeamCoinView>(seat).bidderCoinFlag = flag;
    }
}

}  // namespace EuchreGame::TableParts
