/*
 * Checks that a game, its statistics and its settings come back from storage as they were, and
 * that what cannot be read gives way to a fresh start or a default. The tests play to some point,
 * then restart from the stored game, from a record they have altered or from an earlier copy of
 * the preferences file. A record has to be written after the restart and before the scene loads or
 * play starts, or the launch does not see it. A replay that must match an earlier run also needs
 * the shared random generator put back.
 */
#include <set>

#include "base/Files.h"
#include "base/Random.h"
#include "base/text/Encoding.h"
#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceStore.h"
#include "game/statistics/StatisticsEuchre.h"
#include "rules/Rules.h"
#include "support/GameTest.h"

namespace EuchreGame {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Everyone reads the game through its data; only the game's own code, and the fixtures, reach it changeable.
template <class Data>
constexpr bool HandsOutChangeableGame =
    requires(Data& data) { data.MutableCurrentGame(); } || requires(Data& data) { data.game; };
// Data is a template parameter, so a member that is private or absent makes the requires
// expression false instead of stopping the build.
static_assert(!HandsOutChangeableGame<GameData>);
static_assert(std::is_const_v<decltype(GameData::Instance()->GetGame())::element_type>);

class SaveAndResume : public GameTest {
protected:
    SaveAndResume() {
        Arrange = [](auto& settings) {
            SeatComputers(settings);
            settings.OverrideAutomaticAi = true;
        };
    }

    // One wait of a hand, with what it takes to go on from there in the same way. Generator is a
    // copy of the shared one at that wait, and EventsBefore is the length of Trace, so the events
    // still to come start at that index.
    struct Moment {
        std::string Stored;
        Random Generator;
        std::size_t EventsBefore;
        /// The seat that is asked: the dealer while a discard is due.
        Seat AskedSeat;
    };

    /// Plays the hand out, and returns each of its waits.
    std::vector<Moment> PlayHand() {
        std::vector<Moment> moments;
        Trace.clear();
        for (; CurrentGame().IsRoundInProgress(); SkipWait()) {
            const DealerLogic& seats = CurrentGame().DealerLogic();
            // The dealer holds one card too many only between picking up the up card and
            // discarding. The size of the hand is the sign of it, and CurrentSeat is not relied on
            // then.
            const bool discards = CurrentGame().GetHand(seats.DealerSeat).Size() > Rules::CardsHandAmount;
            const Seat seat = discards ? seats.DealerSeat : seats.CurrentSeat;
            moments.push_back({SerializeJson(CurrentGame()), Random::Shared(), Trace.size(), seat});
        }
        return moments;
    }

    void Relaunch(std::string_view storedGame) {
        Restart();
        DataCache::SaveString(GameData::DataCacheKey, storedGame);
        LoadScene();
        // Cleared between loading and starting, so that Trace holds just what taking up the game
        // brings about.
        Trace.clear();
        Controller().StartNewGameFromGdpr();
    }

    void ExpectSameEndFromEveryWait() {
        const std::vector<Moment> moments = PlayHand();
        // A copy, because Relaunch clears Trace.
        const std::vector<std::string> trace = Trace;
        const std::string end = SerializeJson(CurrentGame());
        for (const Moment& moment : moments) {
            Relaunch(moment.Stored);
            // The question is put again, and everything after it happens as it did.
            ASSERT_THAT(Trace, testing::ElementsAre(testing::EndsWith(EnumName(moment.AskedSeat))));
            // At a later wait the question had already been asked, so it lies before EventsBefore
            // in the first run, and putting it again would be one event too many. At the first
            // wait nothing had been asked yet, and the question is itself the first event still to
            // come.
            if (moment.EventsBefore > 0) Trace.clear();
            // Put back after the relaunch, so that numbers drawn while starting do not shift those
            // of the replay.
            Random::Shared() = moment.Generator;
            SkipToEndOfHand();
            ASSERT_THAT(Trace, testing::ElementsAreArray(std::span(trace).subspan(moment.EventsBefore)));
            ASSERT_EQ(SerializeJson(CurrentGame()), end);
        }
    }

    /// How trump came about in the hand that has just ended.
    std::string KindOfHand() {
        const Round& round = CurrentGame().CurrentRound();
        // Comes first because a misdeal has no bidders, and the next line dereferences them.
        if (round.IsTie) return "misdeal";
        const bool isAlone = round.IsTeamGoingAlone(*round.Bidders);
        // The dealer is asked last about the up card, so having been asked means that the other
        // three passed. Trump of the up card's suit was then picked up by the dealer, and another
        // suit was named in the second round. If the dealer was not asked, someone before had
        // ordered it up.
        if (round.Bids[static_cast<int>(round.Dealer)].HasAskedOrderedUpChoice && !isAlone) {
            return round.TrumpInfo.Trump == round.TrumpInfo.CandidateSuit ? "picked up" : "named";
        }
        return isAlone ? "alone" : "ordered up";
    }
};

TEST_F(SaveAndResume, AHandEndsTheSameFromEveryQuestionAndWait) {
    Options.App.PreferencesPath.clear();
    Restart();
    LoadScene();

    std::set<std::string> kinds;
    // Tries seeds until the five answers of KindOfHand have each been seen once. The limit of 500
    // makes the test fail, rather than run on for ever, if one kind no longer comes up.
    for (std::uint64_t seed = 0; kinds.size() < 5; ++seed) {
        ASSERT_LT(seed, 500u);
        // Seeding again gives the same hand twice: the first run finds out its kind, and the
        // second is replayed from its waits only if that kind is new.
        const auto deal = [&] {
            Random::Seed(seed);
            Controller().StartNewGame(false);
        };
        deal();
        SkipToEndOfHand();
        if (!kinds.insert(KindOfHand()).second) continue;

        SCOPED_TRACE(KindOfHand());
        deal();
        ExpectSameEndFromEveryWait();

        // Read before the relaunch, which goes on to the second hand and so to the next dealer.
        const Seat dealer = CurrentGame().CurrentRound().Dealer;
        Relaunch(SerializeJson(CurrentGame()));  // behind the result window
        EXPECT_EQ(CurrentGame().History().Size(), 2);
        EXPECT_EQ(CurrentGame().CurrentRound().Dealer,
                  CurrentGame().DealerLogic().PredictNextPlayerSeatClockwise(dealer));
    }
}

TEST_F(SaveAndResume, QuittingBeforeTheGateOpensKeepsTheGameAndItsRules) {
    StartPlaying();
    SkipUntil([] { return CurrentGame().IsTrickInProgress(); });
    Settings().ApplyStickToTheDealerNextRound = true;
    const auto before = GameData::Instance()->GetGame();

    // Three launches follow: one quits before its first frame, one after the scene has loaded, and
    // the third takes the game up. The first two must not replace the stored game, nor bring in
    // the changed rule, which waits for a new game.
    Restart();
    AddGameLogic(SceneObject::Create("Game"), {});  // quits before its first frame
    Restart();
    LoadScene();
    Restart();
    StartPlaying();
    EXPECT_TRUE(GameData::ValidateData(CurrentGame(), *before));
    EXPECT_FALSE(Settings().StickToTheDealer);

    Controller().StartNewGame(true);
    EXPECT_TRUE(Settings().StickToTheDealer);
    EXPECT_FALSE(CurrentGame().IsTrickInProgress());
}

TEST_F(SaveAndResume, TheUpCardIsStoredOnceAndComesBackAsOneObject) {
    Arrange = nullptr;
    StartPlaying();
    SkipToBidding();
    Controller().ExecuteBidDecision(BidDecisionType::OrderUp, false,
                                    CurrentGame().DealerLogic().GetCurrentPlayer().Id());
    const std::string stored = SerializeJson(CurrentGame());
    EXPECT_THAT(stored, testing::StartsWith(R"({"CurrentStateId":"BiddingState","IsGameInProgress":true,)"));
    EXPECT_THAT(stored, HasSubstr(R"("Candidate":{"$ref":)"));

    Relaunch(stored);
    const Round& round = CurrentGame().CurrentRound();
    const ConstCardPtr up = round.TrumpInfo.Candidate();
    // Compares addresses, since two equal copies would pass a comparison of suit and rank. The
    // candidate and the card in the dealer's hand must be one object again.
    EXPECT_EQ(CurrentGame().GetHand(round.Dealer).GetCard(up->Suit, up->Rank).get(), up.get());
}

TEST_F(SaveAndResume, ADamagedGameIsLoggedWithTheCheckItFailsAndANewOneStarts) {
    StartPlaying();
    SkipToBidding();
    const Json sound = ToJson(CurrentGame());
    // A marker and not a value: a row that has it gets its member erased instead of replaced.
    const Json missing = "(this member left out)";
    // Makes a second copy of a card that is already in a hand, with suit and rank and nothing
    // else. Putting it elsewhere gives the round the same card twice.
    const auto cardAt = [&sound](const char* path) {
        const Json& card = sound[Json::json_pointer(path)];
        return Json{{"Suit", card["Suit"]}, {"Rank", card["Rank"]}};
    };
    const struct {
        const char* path;
        Json value;
        const char* failure;
    } damages[] = {
        {"", "no game at all", "Ignoring the stored record"},
        {"/History/Rounds/0/BiddersScore", "two", "Ignoring the stored record"},  // no part of a game is left out
        {"/CurrentStateId", "NapState", "Its state cannot be entered"},
        {"/CurrentStateId", "StartGameState", "Its state cannot be entered"},
        {"/CurrentStateId", "TurnState", "Its state cannot be entered"},  // with no trick to play to
        {"/History/Rounds", Json::array(), "It has no round."},
        {"/Hands", Json::array(), "The hands are not one for each seat"},
        {"/Hands/1/Cards/0", nullptr, "The hands are not one for each seat"},
        {"/Hands/1/Cards/0/Suit", 7, "Ignoring the stored record"},  // a number that names no suit is no value
        {"/Hands/1/Cards", Json::array(), "A seat has too many or too few cards"},
        {"/History/Rounds/0/BiddersScore", 2147483647, "A round has a score"},
        {"/DealerLogic/CurrentSeat", 4, "Ignoring the stored record"},
        {"/Hands/1/Cards/0", cardAt("/Hands/0/Cards/0"), "the round in progress."},
        {"/History/Rounds/0/Discard/0", cardAt("/Hands/3/Cards/4"), "the round in progress."},
        // The up card stands for a card in a hand, and is itself nowhere.
        {"/History/Rounds/0/TrumpInfo/Candidate", cardAt("/Hands/2/Cards/2"), "is missing from the round in progress."},
        // A member that is not there takes no default, at any depth, nor one that is null.
        {"/DealerLogic", missing, R"(Expected the member "DealerLogic" at the top level.)"},
        {"/IsTurnInProgress", missing, R"(Expected the member "IsTurnInProgress")"},
        {"/GoingUnderCount", missing, R"(Expected the member "GoingUnderCount")"},
        {"/IsGameInProgress", missing, R"(Expected the member "IsGameInProgress")"},  // not a new game without a word
        {"/History/Rounds/0/Dealer", missing, R"(Expected the member "Dealer" at History.Rounds.)"},
        {"/Hands/2/Cards/1/Rank", missing, R"(Expected the member "Rank")"},  // not a second nine
        {"/DealerLogic", nullptr, "Expected an object at DealerLogic."},
        {"/History/Rounds/0/Discard", nullptr, "Expected a list at History.Rounds"},  // not one emptied
        {"/GoingUnderCount", -1, "Expected a value in range at GoingUnderCount."},
        {"/OpponentDoubleJackCount", -1, "Expected a value in range at OpponentDoubleJackCount."},
    };
    // Lives through the whole loop. The count of errors must grow with each row, which shows that
    // the last message belongs to this row and not to the one before.
    for (std::size_t logged = 0; const auto& c : damages) {
        Json damaged = sound;
        const Json::json_pointer path(c.path);
        if (c.value == missing) {
            // A JSON pointer cannot erase what it points to, so the member is erased by name from
            // its parent.
            damaged[path.parent_pointer()].erase(path.back());
        } else {
            damaged[path] = c.value;
        }
        Relaunch(damaged.dump());
        SCOPED_TRACE(Format("{0} {1}", c.path, c.value.dump()));
        EXPECT_TRUE(CurrentGame().IsRoundInShufflingState());
        ASSERT_GT(Logged(LogLevel::Error).size(), logged);  // a game that cannot be read is also set aside
        logged = Logged(LogLevel::Error).size();
        EXPECT_THAT(Logged(LogLevel::Error).back(), HasSubstr(c.failure));
    }
}

TEST_F(SaveAndResume, AFinishedRoundThatLacksWhatItsEndDecidedIsDamage) {
    StartPlaying();
    SkipToEndOfHand();
    ASSERT_FALSE(CurrentGame().CurrentRound().IsTie);
    const Json ended = ToJson(CurrentGame());  // its one round played out, and the last
    const Json otherWinner = ended["History"]["Rounds"][0]["Winner"] == "Us" ? "Them" : "Us";
    Json threeTricks = ended["History"]["Rounds"][0]["Tricks"];
    threeTricks.erase(threeTricks.begin() + 3, threeTricks.end());
    // Gives the second starting point: in ended the finished round is the last one, while in sound
    // it lies behind a round in progress. The rows damage it in both places.
    Controller().StartNewRoundFromFinishRound();
    SkipToBidding();
    const Json sound = ToJson(CurrentGame());
    ASSERT_EQ(sound["History"]["Rounds"].size(), 2U);
    const Json& bids = sound["History"]["Rounds"][0]["Bids"];
    // Not every seat need have been asked, and only for one that was is a missing answer damage.
    const auto asked = std::ranges::find_if(bids, [](const Json& bid) { return bid["HasAskedOrderedUpChoice"]; });
    ASSERT_NE(asked, bids.end());
    const std::string bid = Format("/History/Rounds/0/Bids/{0}", asked - bids.begin());

    // The undamaged game must be taken up without an error; otherwise the rows below would pass
    // whatever they changed.
    Relaunch(sound.dump());
    EXPECT_FALSE(CurrentGame().IsRoundInShufflingState()) << "taken up as it was";
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
    // Each of these the score or the statistics count on: without the bidders, both teams would get the defenders'
    // points.
    const struct {
        const Json& stored;
        std::vector<std::pair<std::string, Json>> changes;
    } damages[] = {
        {sound, {{"/History/Rounds/0/Bidders", nullptr}}},
        {sound, {{"/History/Rounds/0/Winner", nullptr}}},
        {ended, {{"/History/Rounds/0/Winner", nullptr}}},
        {ended, {{"/History/Rounds/0/Bidders", nullptr}}},
        {ended, {{"/History/Rounds/0/Tricks/4/WinnerSeat", nullptr}}},
        {ended, {{"/History/Rounds/0/Tricks", threeTricks}}},
        {ended, {{"/History/Rounds/0/IsTie", true}}},
        // Points and a winner that its tricks do not give.
        {sound, {{"/History/Rounds/0/Winner", otherWinner}}},
        {ended, {{"/History/Rounds/0/BiddersScore", 1}, {"/History/Rounds/0/DefendersScore", 2}}},
        {sound, {{"/History/Rounds/0/BiddersScore", 3}, {"/History/Rounds/0/DefendersScore", 0}}},
        {sound, {{"/History/Rounds/0/Tricks/0/StarterSeat", nullptr}}},
        {sound, {{"/History/Rounds/0/Tricks/4/WinnerSeat", nullptr}}},
        {sound, {{bid + "/BidDecision", nullptr}}},  // asked about the up card, and no answer
        {sound, {{bid + "/HasAskedTrumpChoice", true}, {bid + "/TrumpDecision", nullptr}}},
    };
    for (const auto& [stored, changes] : damages) {
        // The changes of a row go in together, and the last one names the row in a failure.
        const std::string& path = changes.back().first;
        Json damaged = stored;
        for (const auto& [member, value] : changes) damaged[Json::json_pointer(member)] = value;
        const std::size_t logged = Logged(LogLevel::Error).size();
        Relaunch(damaged.dump());
        EXPECT_TRUE(CurrentGame().IsRoundInShufflingState()) << path;
        ASSERT_GT(Logged(LogLevel::Error).size(), logged) << path;
        EXPECT_THAT(Logged(LogLevel::Error).back(), HasSubstr("lacks what its play has decided")) << path;
    }
}

TEST_F(SaveAndResume, OtherDamagedRecordsStartFromTheirDefaults) {
    const auto keys = {"save-preferences", "ai_difficulty_manager", "statistics-euchre"};
    // An object that breaks off inside its first name, so none of the three records can be parsed.
    for (const char* key : keys) DataCache::SaveString(key, "{\"");
    StartPlaying();
    EXPECT_EQ(GameData::Instance()->CurrentAiDifficulty(), AiType::AiNormal);
    for (const char* key : keys) EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr(key)));
}

TEST_F(SaveAndResume, ARecordThatReadsButMakesNoSenseIsLoggedWithTheCheckItFails) {
    const struct {
        const char* key;
        const char* stored;
        const char* failure;
    } records[] = {
        {"ai_difficulty_manager", R"({"Difficulty":"AiHard","NumLoses":-1,"NumWins":0})", "A run of games"},
    };
    for (const auto& c : records) {
        Restart();
        PreferenceStore::DeleteAll();
        DataCache::SaveString(c.key, c.stored);
        StartPlaying();
        // The level in the record can be read, but the count of -1 spoils the record as a whole,
        // so AiHard is dropped as well.
        EXPECT_EQ(GameData::Instance()->CurrentAiDifficulty(), AiType::AiNormal);
        EXPECT_THAT(Logged(LogLevel::Error),
                    Contains(AllOf(HasSubstr(c.key), HasSubstr("Its content makes no sense."), HasSubstr(c.failure))))
            << c.stored;
        EXPECT_EQ(DataCache::LoadString(std::string(c.key) + ".damaged-1"), c.stored) << "set aside, not written over";
    }
}

/// What a kill would leave: the game and the statistics as they are on disk.
struct OnDisk {
    // Reads the file itself, not the running game's memory. Bytes keeps it whole, or empty if
    // there is none, so that a test can put it back later. A record is JSON text in Base64; one
    // that is not there becomes a null Json, which the methods below take as nothing counted.
    explicit OnDisk(const std::filesystem::path& path) : Bytes(std::filesystem::exists(path) ? ReadFile(path) : "") {
        const auto entries = PreferenceFile(path).Read();
        const auto record = [&entries](std::string_view key) {
            const auto entry = entries.find(key);
            return entry == entries.end() ? Json() : ParseJson(FromBase64(std::get<std::string>(entry->second)));
        };
        Game = record(GameData::DataCacheKey);
        Statistics = record("statistics-euchre");
    }

    int Counted(const char* wins, const char* losses) const {
        return Statistics.is_null() ? 0 : Statistics[wins].get<int>() + Statistics[losses].get<int>();
    }

    /// The tricks of the hand in progress that have been won.
    int TricksOfThisHand() const {
        // Between hands this is 0, because the tricks of a finished hand are already covered by
        // the count of rounds.
        if (Game.is_null() || !Game["IsRoundInProgress"].get<bool>()) return 0;
        const Json& tricks = Game["History"]["Rounds"].back()["Tricks"];
        return static_cast<int>(
            std::ranges::count_if(tricks, [](const Json& t) { return !t["WinnerSeat"].is_null(); }));
    }

    std::string Bytes;
    Json Game;
    Json Statistics;
};

TEST_F(SaveAndResume, AKillAtAnyFrameLeavesTheGameAsOfTheTricksThatTheStatisticsHaveCounted) {
    StartPlaying();
    std::vector<OnDisk> kills;
    // Copies the file before each wait is skipped, so the list runs through the hand in order.
    for (; CurrentGame().IsRoundInProgress(); SkipWait()) kills.emplace_back(Options.App.PreferencesPath);
    ASSERT_EQ(CurrentGame().History().Size(), 1);  // no misdeal

    for (const OnDisk& kill : kills) {
        // A finished round stands for five tricks, and the stored game supplies the rest: with two
        // tricks won in the first hand, 2 = 5 * 0 + 2. If game and statistics were stored at
        // different moments, a resumed hand would count a trick twice or not at all.
        EXPECT_EQ(kill.Counted("tricksWin", "tricksLoss"),
                  5 * kill.Counted("roundsWin", "roundsLoss") + kill.TricksOfThisHand());
    }
    const auto middle = std::ranges::find_if(kills, [](const OnDisk& kill) { return kill.TricksOfThisHand() == 2; });
    ASSERT_NE(middle, kills.end());

    // Quits before the old bytes are written, because quitting stores too and would overwrite
    // them.
    Quit();
    WriteFile(Options.App.PreferencesPath, middle->Bytes);
    Restart();
    StartPlaying();
    SkipToEndOfHand();
    Quit();
    const OnDisk resumed(Options.App.PreferencesPath);
    // Two tricks were counted before the kill and three after it. A total above 5 would mean that
    // some were counted again.
    EXPECT_EQ(resumed.Counted("tricksWin", "tricksLoss"), 5);
    EXPECT_EQ(resumed.Counted("roundsWin", "roundsLoss"), 1);
}

TEST_F(SaveAndResume, ThePlayTimeSinceTheLastTrickIsKeptAtAPauseAndAtQuit) {
    Arrange = nullptr;  // the seats wait for answers, so no trick ends
    for (const bool isQuit : {false, true}) {
        Restart();
        StartPlaying();
        // Only whole seconds are kept over the restart: the first pass stores 4 of its 4.5, and
        // the second ends at 4 + 4 = 8, not at 9.
        RunFor(4.5);
        if (isQuit) {
            Quit();
        } else {
            Running().SendToBackground();
        }
        EXPECT_EQ(OnDisk(Options.App.PreferencesPath).Statistics["time"], isQuit ? 8 : 4);  // the second goes on
    }
}

TEST_F(SaveAndResume, ASettingOrStatisticThatCannotBeReadLosesOnlyItself) {
    // Sounds are turned on here, so that the null stored for them can be seen to leave the
    // configured value alone.
    Arrange = [](auto& settings) {
        SeatComputers(settings);
        settings.HasSounds = true;
    };
    Restart();
    DataCache::SaveString("save-preferences", R"({"ApplyStickToTheDealerNextRound":true,"HasSoundsEnabled":null,
                                              "ShowTrumpHighlight":true,"IsUsingWeeklyTheme":"yes"})");
    // A negative count, a text and a number too large for its member each fall back to 0, while
    // the counts beside them are kept.
    DataCache::SaveString("statistics-euchre", R"({"version":1,"gamesWin":-1,"gamesLoss":"3","streakWin":2,
                                               "roundsWin":12,"tricksWin":1e30,"tricksLoss":40})");
    DataCache::SaveString("ai_difficulty_manager", R"({"Difficulty":7,"NumLoses":2,"NumWins":0})");
    StartPlaying();
    EXPECT_EQ(GameData::Instance()->CurrentAiDifficulty(), AiType::AiNormal) << "a level that names none of the three";
    // The record has been stored again with the default level in place of the 7, and its two
    // losses are still there.
    EXPECT_EQ(DataCache::LoadString("ai_difficulty_manager"), R"({"Difficulty":"AiNormal","NumLoses":2,"NumWins":0})");
    EXPECT_TRUE(Settings().StickToTheDealer);
    EXPECT_TRUE(Settings().ShowTrumpHighlight);
    EXPECT_TRUE(Settings().HasSounds);  // as the configuration has it
    EXPECT_FALSE(Settings().IsUsingWeeklyTheme);

    const auto& counted = Statistics::StatisticsEuchre::Instance()->CurrentData();
    EXPECT_EQ(counted.streakWin, 2);
    EXPECT_EQ(counted.roundsWin, 12);
    EXPECT_EQ(counted.tricksLoss, 40);
    EXPECT_EQ(counted.gamesWin + counted.gamesLoss + counted.tricksWin, 0);
    // A member that falls back by itself is not reported, unlike a record that cannot be parsed or
    // makes no sense.
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
}

TEST_F(SaveAndResume, AFinishedGameIsNotResumed) {
    for (const bool isRedealing : {false, true}) {
        SCOPED_TRACE(isRedealing ? "finished while the cards are dealt again" : "finished in play");
        Restart();
        StartPlaying();
        // Both ways must end alike: the flag alone, set on a round still open, must not let the
        // finished game be taken up again.
        if (isRedealing) CurrentGame().MutableCurrentRound().SetTie(true);  // as once every seat has passed twice
        Controller().FinishGame(true);
        Restart();
        StartPlaying();
        // A resumed game would still show the winner's points. The empty log shows that a finished
        // game is passed over as normal and not treated as damage.
        EXPECT_EQ(CurrentGame().GetScore(TeamType::Us), 0);
        EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace EuchreGame
