// The steps that build the table, and what they share.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "table/scene/TableLayout.h"
#include "table/scene/TableScene.h"

namespace EuchreGame::TableParts {

/// Sorting orders, from back to front. Among the cards, depth decides.
namespace Layer {
inline constexpr int Cloth = -10;
inline constexpr int Glows = -5;
inline constexpr int Plates = -4;
inline constexpr int Notices = -3;
inline constexpr int Tokens = -2;
inline constexpr int Deck = -1;
inline constexpr int Cards = 0;
inline constexpr int Sparks = 1;
}  // namespace Layer

/// The hands lie in front of the deck, so that a dealt card does not sink into it.
inline constexpr float DeckDepth = -1;
inline constexpr float HandDepth = -2;

using Settings = std::shared_ptr<const Configurations>;

SceneObject& AddPlace(SceneObject& parent, std::string name, Vec3 localPosition);
/// `sprite` is one of `sprites/table`.
SpriteRenderer& AddSprite(SceneObject& parent, std::string name, std::string_view sprite, int layer);
/// Just beyond one seat's edge of the view, whatever the screen.
SceneObject& AddPlaceOffScreen(SceneObject& parent, std::string name, Seat side);
/// Gives an object the face, back, highlight and shadow of a card.
void MakeCard(SceneObject& object, Settings settings);

/// The deck's cards, the hands, the slots of the trick and the places that cards leave for. Returns their parent.
SceneObject& AddCards(SceneObject& root, const TableLayout& layout, const Settings& settings, TableScene& table);
/// After the cards.
void AddDeal(SceneObject& cards, const DeckLayout& layout, const Settings& settings, TableScene& table);
void AddSeatLabels(SceneObject& root, const TableLayout& layout, TableScene& table);
/// After the labels and the canvas.
void AddIntroduction(const TableLayout& layout, TableScene& table);

}  // namespace EuchreGame::TableParts
