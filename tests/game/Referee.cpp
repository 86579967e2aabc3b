/*
 * Replays recorded hands of Euchre from the deal and throws at the first step the rules do not
 * allow. Check compares the record's score and dealer with what the earlier records led to, lets a
 * Replay work out the points from the tricks, and moves the totals on only if they agree. A Replay
 * reads the actions through one cursor, so bidding, discard and tricks must run in that order.
 * Seats are 0 to 3, and a seat's team is its number modulo 2.
 */
#include "game/Referee.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using Points = std::array<int, 2>;

void Require(bool holds, const char* rule) {
    if (!holds) throw std::runtime_error(rule);
}

class Replay {
public:
    explicit Replay(const Json& record)
        : _record(record), _dealer(record["dealer"]), _up(record["up"]), _hands(record["hands"]) {
        // A card repeated within a hand is lost when the hand becomes a set, which fails the size
        // of five; one repeated across hands or as the up card leaves fewer than 4 * 5 + 1 = 21
        // here.
        std::set<std::string> dealt{_up};
        for (const auto& hand : _hands) {
            Require(hand.size() == 5, "a hand has five cards");
            dealt.insert(hand.begin(), hand.end());
        }
        Require(dealt.size() == 21, "no card is dealt twice");
    }

    Points Run() {
        const Points points = BidOnUpCard() || NameTrump() ? PlayTricks() : Points{};
        Require(_next == _record["actions"].size(), "nothing follows the end of the hand");
        return points;
    }

private:
    const Json& Answer(int seat, const char* kind) {
        const Json& action = _record["actions"].at(_next++);
        Require(action["seat"] == seat && action.contains(kind), "the right seat answers the right question");
        return action;
    }

    void MakeTrump(int seat, char suit, const Json& action) {
        _maker = seat;
        _trump = suit;
        if (action["alone"].get<bool>()) _sitsOut = (seat + 2) % 4;
    }

    bool BidOnUpCard() {
        for (int place = 1; place <= 4; ++place) {
            const int seat = (_dealer + place) % 4;
            const Json& action = Answer(seat, "bid");
            if (action["bid"] == "Pass") continue;
            MakeTrump(seat, _up[1], action);
            Require(place != 2 || _sitsOut || _record["canadian_loner"] == false, "a Canadian loner is alone");
            // An empty _sitsOut differs from every seat, so the dealer usually picks up; only a
            // dealer whose partner plays alone does not. The up card goes in first, so it may
            // itself be the discard.
            if (_sitsOut != _dealer) {
                _hands[_dealer].insert(_up);
                Require(_hands[_dealer].erase(Answer(_dealer, "discard")["discard"]), "the discard is from the hand");
            }
            return true;
        }
        return false;
    }

    bool NameTrump() {
        for (int place = 1; place <= 4; ++place) {
            const int seat = (_dealer + place) % 4;
            const Json& action = Answer(seat, "trump");
            if (action["trump"] == "Pass") continue;
            MakeTrump(seat, action["trump"].get<std::string>()[0], action);
            Require(_trump != _up[1], "the turned-down suit is not named");
            return true;
        }
        Require(_record["stick_the_dealer"] == false, "a stuck dealer names a suit");
        return false;
    }

    bool IsBower(const std::string& card) const {
        const auto isRed = [](char suit) { return suit == 'D' || suit == 'H'; };
        return card[0] == 'J' && isRed(card[1]) == isRed(_trump);
    }
    char SuitOf(const std::string& card) const { return IsBower(card) ? _trump : card[1]; }

    // Bowers give 31 and 30, other trumps 20 to 25, the led suit 10 to 15, the rest 0. With hearts
    // trump and clubs led, 9H gives 20 and beats AC at 15.
    int Power(const std::string& card, char led) const {
        if (IsBower(card)) return card[1] == _trump ? 31 : 30;
        const int rank = static_cast<int>(std::string_view("9TJQKA").find(card[0]));
        return card[1] == _trump ? 20 + rank : card[1] == led ? 10 + rank : 0;
    }

    int PlayTrick(int leader) {
        char led = 0;
        int winner = leader;
        int best = 0;
        for (int place = 0; place < 4; ++place) {
            const int seat = (leader + place) % 4;
            if (seat == _sitsOut) continue;
            const std::string card = Answer(seat, "play")["play"];
            // Taken out before suit is checked, so that check looks at the cards still held.
            Require(_hands[seat].erase(card), "the card is from the hand");
            // Set by the first card played, not at place 0, because the leader may be the one who
            // sits out.
            if (!led) led = SuitOf(card);
            const auto follows = [&](const std::string& held) { return SuitOf(held) == led; };
            Require(follows(card) || std::ranges::none_of(_hands[seat], follows), "suit is followed");
            if (Power(card, led) > best) {
                best = Power(card, led);
                winner = seat;
            }
        }
        return winner;
    }

    Points PlayTricks() {
        int made = 0;
        for (int trick = 0, leader = (_dealer + 1) % 4; trick < 5; ++trick) {
            leader = PlayTrick(leader);
            if (leader % 2 == _maker % 2) ++made;
        }
        Points points{};
        if (made < 3) {
            points[1 - _maker % 2] = 2;
        } else {
            points[_maker % 2] = made < 5 ? 1 : _sitsOut ? 4 : 2;
        }
        return points;
    }

    const Json& _record;
    const int _dealer;
    const std::string _up;
    std::array<std::set<std::string>, 4> _hands;
    std::size_t _next = 0;
    int _maker = 0;
    char _trump = 0;
    std::optional<int> _sitsOut;
};

}  // namespace

void Referee::Check(const Json& record) {
    const int dealer = record["dealer"];
    Require(record["game"] == Wins[0] + Wins[1], "a game ends at ten points");
    Require(record["score_before"] == _score, "the score is the sum of the hands");
    Require(dealer == _nextDealer.value_or(dealer), "the deal passes to the left");

    const Points points = Replay(record).Run();
    Require(record["points"] == points, "the points are those of the tricks");

    ++Hands;
    _nextDealer = (dealer + 1) % 4;
    for (const int team : {0, 1}) {
        // Only one team scores in a hand, so after a reset for team 0, team 1 adds 0: at 9 to 7,
        // two points make 11, a win, and the next game starts at 0 to 0 with any dealer.
        if ((_score[team] += points[team]) < 10) continue;
        ++Wins[team];
        _score = {};
        _nextDealer.reset();
    }
}
