/*
 * Builds the pack that is shuffled and dealt, and the animations that do it. The shuffle moves
 * find their cards by searching below the `Shuffle` object, so the cards must be there first.
 * `ShuffleAnimation` is given the deal, the candidate and the dummy deck, and callers reach it as
 * `table.Shuffle`.
 */
#include <utility>

#include "rules/Rules.h"
#include "table/scene/TableParts.h"

namespace EuchreGame::TableParts {
namespace {

/// The edges of a few cards, under the chosen back.
SpriteRenderer& AddPile(SceneObject& parent, std::string name) {
    SpriteRenderer& edges = AddSprite(parent, std::move(name), "deck", Layer::Deck);
    // The back shares the edges' sorting order, so its slightly smaller z is what brings it in
    // front.
    AddPlace(edges.Object(), "Back", {0, 0, -0.001f}).Add<SpriteRenderer>().SetSortingOrder(Layer::Deck);
    edges.Object().Add<CardAnimation>();
    return edges;
}

// This pile stays outside the `Shuffle` object, so the shuffle moves do not pick up its
// `CardAnimation`.
DummyDeck& AddDummyDeck(SceneObject& cards) {
    SpriteRenderer& pile = AddPile(cards, "DummyDeck");
    auto& deck = pile.Object().Add<DummyDeck>();
    deck.m_DeckDummySpriteRenderer = pile;
    deck.m_TargetForDummyDeckLeave = AddPlaceOffScreen(cards, "DummyDeckTarget", Seat::Left);
    return deck;
}

/// Those that are dealt, and then the one that is turned up.
std::vector<Handle<SceneObject>> AddDeckCards(SceneObject& content, const Settings& settings) {
    std::vector<Handle<SceneObject>> cards;
    // The bound is inclusive, to make one card more than is dealt: for 20 dealt cards, 21 objects.
    for (int i = 0; i <= Rules::TotalDistributedCards; ++i) {
        SceneObject& card = content.AddChild("DeckCard");
        MakeCard(card, settings);
        card.Add<CardAnimation>();
        card.Pose().SetLocalEuler(CardMotion::FaceDown);
        cards.emplace_back(card);
    }
    return cards;
}

template <class Move>
Move& AddShuffleMove(SceneObject& object, const DeckLayout& layout) {
    auto& move = object.Add<Move>();
    for (CardAnimation* card : object.FindAllBelow<CardAnimation>()) {
        // The pile of remaining cards has a `CardAnimation` too, but no `CardView`, which keeps it
        // out of the shuffle.
        if (card->Object().Find<CardView>()) move.p_CardsAnimationScripts.emplace_back(card);
    }
    move.amountOfCards = layout.ShuffledCards;
    move.movementSpeed = layout.ShuffleSeconds;
    move.intervalFirstIteration = layout.ShuffleInterval;
    move.spacing = layout.Spacing;
    return move;
}

}  // namespace

void AddDeal(SceneObject& cards, const DeckLayout& layout, const Settings& settings, TableScene& table) {
    auto& candidate = cards.AddChild("Candidate").Add<CandidateView>();
    table.Deck = AddDummyDeck(cards);

    SceneObject& object = AddPlace(cards, "Shuffle", Vec3::From(layout.Position, DeckDepth));
    SceneObject& content = object.AddChild("Content");
    const std::vector<Handle<SceneObject>> sprites = AddDeckCards(content, settings);
    SceneObject& remaining = AddPile(content, "RemainingCards").Object();
    // The shift is one spacing for each dealt card: with a spacing of 0.01 along an axis and 20
    // cards, 0.2.
    remaining.Pose().SetLocalPosition(layout.Spacing * Rules::TotalDistributedCards);

    auto& vertical = AddShuffleMove<ShuffleVertically>(object, layout);
    vertical.firstPosition = AddPlace(content, "FirstPosition", Vec3::From(layout.VerticalThrow));
    vertical.offset = Vec3::From(layout.VerticalThrowStep);
    AddShuffleMove<ShuffleHorizontally>(object, layout).rightPosition =
        AddPlace(content, "RightPosition", Vec3::From(layout.HorizontalThrow));

    auto& deal = object.Add<DealAnimation>();
    deal.m_StartPoint = object.Pose().Position();
    deal.m_TransformOfRemainingCards = remaining;
    // With 21 cards, the first 20 are dealt and the last becomes the candidate.
    deal.m_CardObjects.assign(sprites.begin(), sprites.end() - 1);
    deal.m_CandidateCardView = sprites.back()->Get<CardView>();
    deal.m_CandidateView = candidate;
    deal.m_TimerFirstDeal = layout.FirstPassInterval;
    deal.m_TimerSecondDeal = layout.SecondPassInterval;
    deal.m_DummyDeckUnderTrump = table.Deck;

    auto& shuffle = object.Add<ShuffleAnimation>();
    shuffle.content = content;
    shuffle.m_CardObjects = sprites;
    shuffle.DealAnimation = deal;
    shuffle.m_CandidateView = candidate;
    shuffle.m_DummyDeckUnderTrump = table.Deck;
    // Finds the sorters that `AddHand` put on the hands, so `AddCards` must have run before.
    // Without them the list would stay empty, with no error here.
    for (SpriteSorting* sorter : cards.FindAllBelow<SpriteSorting>()) shuffle.m_HandSpriteSorters.emplace_back(sorter);
    table.Shuffle = shuffle;
}

}  // namespace EuchreGame::TableParts
