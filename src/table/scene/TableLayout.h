// Where things lie on the table, and the pace of its own animations.
#pragma once

#include <map>

#include "base/Describe.h"
#include "base/Geometry.h"
#include "rules/Seat.h"
#include "table/hands/HandFan.h"

namespace EuchreGame {

/// Anchors are fractions of the view, and everything else is in world units. The portrait values are those of a phone
/// with a top notch; the screens correct them for other devices.
struct SeatLayout {
    /// Across the hand: from the top for the top and bottom hands, from the left for the others.
    float HandAnchor = 0.5f;
    float HandOffsetLandscape = 0;
    HandFanShape FanPortrait;
    HandFanShape FanLandscape;

    /// Anchors, from the bottom left.
    Vec2 LabelPortrait;
    Vec2 LabelLandscape;
    /// These four count from the label.
    Vec2 Stars;
    Vec2 Coin;
    Vec2 Badge;
    Vec2 Flag;

    Vec2 SlotPortrait;
    Vec2 SlotVeryLong;
    Vec2 SlotLandscape;
};
BOOST_DESCRIBE_STRUCT(SeatLayout, (),
                      (HandAnchor, HandOffsetLandscape, FanPortrait, FanLandscape, LabelPortrait, LabelLandscape, Stars,
                       Coin, Badge, Flag, SlotPortrait, SlotVeryLong, SlotLandscape))

struct DeckLayout {
    Vec2 Position;
    Vec3 Spacing;
    int ShuffledCards = 0;
    float ShuffleSeconds = 0;
    float ShuffleInterval = 0;
    Vec2 VerticalThrow;
    Vec2 VerticalThrowStep;
    Vec2 HorizontalThrow;
    float FirstPassInterval = 0;
    float SecondPassInterval = 0;
};
BOOST_DESCRIBE_STRUCT(DeckLayout, (),
                      (Position, Spacing, ShuffledCards, ShuffleSeconds, ShuffleInterval, VerticalThrow,
                       VerticalThrowStep, HorizontalThrow, FirstPassInterval, SecondPassInterval))

struct TableLayout {
    static TableLayout Load();

    /// Half the view's height, on every screen.
    float Zoom = 6;
    /// The part of the view that the hands leave free at either end.
    float HandMargin = 0;
    std::map<Seat, SeatLayout> Seats;
    DeckLayout Deck;
    /// From the end of a trick to its star.
    float StarDelay = 0;
    float IntroductionGrowSeconds = 1;
    float IntroductionSettleSeconds = 1;
};
BOOST_DESCRIBE_STRUCT(TableLayout, (),
                      (Zoom, HandMargin, Seats, Deck, StarDelay, IntroductionGrowSeconds, IntroductionSettleSeconds))

}  // namespace EuchreGame
