/*
 * Checks how a written deal is parsed and when the app uses it in place of its own deal. A script
 * names trump or a seat on one line and gives the cards below it, rank before suit. The ticket
 * tests restart the app for each setting, add a TicketDummy and ask whether the ticket is ready.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "base/text/Strings.h"
#include "debug/game/DealScript.h"
#include "debug/game/TicketDummy.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

using namespace EuchreGame;

namespace {

/// "trump JH, Top AS QS".
std::string Summary(const DealScript& script) {
    std::string text = "trump " + ToText(script.trumpCard);
    for (const auto& [seat, hand] : script.roundDummy) text += Format(", {0} {1}", seat, Trim(Join(" ", hand)));
    return text;
}

TEST(DealScript, ReadsCardsAsWritten) {
    // Unknown letters fall back to the ace and to spades, so x s is AS and q x is QS. Trump takes
    // one card and the next goes to a seat: after trump, k c is the trump and n d joins t d at the
    // bottom. After left-hand, which names no seat, q h reaches no hand.
    const struct {
        std::string_view Text, Expected;
    } cases[] = {
        {"trump\nj h\nbottom\nj h\nj d\n-", "trump JH, Bottom JH JD"},
        {"top\r\na s\r\nx s\r\nq x\r\nn c\r\n", "trump , Top AS AS QS 9C"},  // unknown letters; CR LF
        {"t d\ntrump\n  \n\nk c\nn d", "trump KC, Bottom TD 9D"},            // the bottom seat until another is named
        {"right\nq h\nk h\nright\nn h", "trump , Right 9H KH"},              // a seat's name starts its hand again
        {"top left\nq h", "trump , Left QH"},
        {"j c\nleft-hand\nq h", "trump , Bottom JC"},
    };
    for (const auto& c : cases) EXPECT_EQ(Summary(DealScript::Parse(c.Text)), c.Expected) << c.Text;
}

TEST(DealScript, RefusesASixthCardAndACardWithoutASuit) {
    // A hand holds five cards, so the sixth throws.
    EXPECT_THROW(DealScript::Parse("n h\nt h\nj h\nq h\nk h\na h"), std::out_of_range);
    // Without the space there is no second part to read a suit from.
    EXPECT_THROW(DealScript::Parse("jh"), std::out_of_range);
}

class Ticket : public EngineTest {
protected:
    bool IsUsed(bool isEditor, TicketSettings settings) {
        Options.App.IsEditor = isEditor;
        Restart();
        // Written after the restart and before the dummy is added, so a missing key shows that the
        // dummy cleared the preferences.
        PreferenceStore::SetInt("kept", 1);
        SceneObject::Create("Ticket").Add<TicketDummy>(std::move(settings));
        return TicketDeal().IsTicketReady();
    }
};

TEST_F(Ticket, IsUsedOnlyInTheEditorWhenSwitchedOn) {
    const std::string script = TicketSettings::Load().ticket;
    EXPECT_FALSE(IsUsed(true, TicketSettings::Load()));
    // Outside the editor both switches are on and still nothing happens: the ticket is unused and
    // the preferences stay.
    EXPECT_FALSE(IsUsed(false, {true, true, script}));
    EXPECT_TRUE(PreferenceStore::HasKey("kept"));

    EXPECT_TRUE(IsUsed(true, {true, true, script}));
    EXPECT_FALSE(PreferenceStore::HasKey("kept"));
}

TEST_F(Ticket, AMissingOrRepeatedCardIsLoggedAndTheScriptLeftUnused) {
    const std::string script = TicketSettings::Load().ticket;
    // The empty text takes the ace of spades out of the deal; the other two put a second copy of a
    // card in its place.
    for (const auto* lastCard : {"", "j h", "n h"}) {
        EXPECT_FALSE(IsUsed(true, {true, false, Replace(script, "a s\n", lastCard + std::string("\n"))})) << lastCard;
    }
    // One error for each script: the log is kept across the restarts in IsUsed.
    EXPECT_EQ(Logged(LogLevel::Error).size(), 3u);
}

}  // namespace
