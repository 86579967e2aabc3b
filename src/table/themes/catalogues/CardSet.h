// The designs of the card faces.
#pragma once

#include <vector>

#include "base/Describe.h"
#include "engine/graphics/Sprite.h"
#include "rules/cards/Suit.h"

namespace EuchreGame {

// One design: the sprites of its cards, and three more that stand for the design as a whole.
struct CardSet {
    struct CardEntry {
        Rank rank = Rank::Nine;
        Suit suit = Suit::Diamonds;
        Sprite sprite;
    };

    /// Empty when the set has no such card.
    Sprite GetSprite(Rank rank, Suit suit) const;

    Sprite ThumbNail() const { return thumbNail; }
    Sprite ThumbnailSettingsMainMenu() const { return thumbNailSettingsMainMenu; }
    Sprite SettingsChooseCardsFrontSprite() const { return settingsChooseFrontSprite; }

    // Searched by rank and suit, so the order matters only between duplicates.
    std::vector<CardEntry> entries;
    Sprite thumbNail;
    Sprite thumbNailSettingsMainMenu;
    Sprite settingsChooseFrontSprite;
};
// Code that walks the description sees only the members listed, so a new field must be added here
// too.
BOOST_DESCRIBE_STRUCT(CardSet::CardEntry, (), (rank, suit, sprite))
BOOST_DESCRIBE_STRUCT(CardSet, (), (entries, thumbNail, thumbNailSettingsMainMenu, settingsChooseFrontSprite))

struct CardSetDatabase {
    // With 3 sets, the indices 0 to 2 are valid.
    int CardSetCount() const { return static_cast<int>(database.size()); }
    /// Throws std::out_of_range.
    const CardSet& GetCardSet(int index) const { return database.at(index); }

    // The position is what a stored choice refers to: reordering the sets changes the design that
    // a user gets.
    std::vector<CardSet> database;
};
BOOST_DESCRIBE_STRUCT(CardSetDatabase, (), (database))

}  // namespace EuchreGame
