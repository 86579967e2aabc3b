/*
 * Runs the inventory against stored records and remote settings, and checks what it holds, saves
 * and announces. Launch restarts the engine, puts a configuration in place and builds an inventory
 * on whatever the preferences hold, so launching twice in a test shows what was really saved.
 * Events collect as short texts in one list of the fixture, which TakeEvents empties. Log messages
 * add up across the launches of a test.
 */
#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryExtension.h"
#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceStore.h"
#include "support/ServiceTest.h"

namespace TessoraCore::Inventory {

/// The inventory lets it clear the items, as it lets the developer page.
class InventoryTest : public ServiceTest {
protected:
    // The configuration must be in place before the inventory is created, which grants initial
    // items at once. The handlers are attached after that, so those grants and saves do not appear
    // in Events.
    Inventory& Launch(std::string config = {}) {
        Restart();
        Remote().Values["InventoryConfig"] = std::move(config);
        Inventory& inventory = Create<Inventory>(Remote());
        inventory.OnInventoryChanged().Add([this] { Events.emplace_back("saved"); });
        inventory.OnItemsAdded().Add([this](const std::vector<Item>& items) { Note("added", items); });
        inventory.OnItemsRemoved().Add([this](const std::vector<Item>& items) { Note("removed", items); });
        return inventory;
    }

    void Note(std::string event, const std::vector<Item>& items) {
        for (const Item& item : items) event += fmt::format(" {} {}", item.Count, item.ItemId);
        Events.push_back(event);
    }
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }
    // Friendship is not inherited, and each TEST_F body belongs to a class derived from this one,
    // so the tests need this wrapper to clear an inventory.
    static void ClearInventory(Inventory& inventory) { Inventory::DeveloperAccess::ClearInventory(inventory); }

    std::vector<std::string> Events;
};

}  // namespace TessoraCore::Inventory

namespace {

using namespace TessoraCore::Inventory;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The access check has to depend on a template parameter: then a member out of reach makes the
// expression false, where outside a template it would be a compile error.
template <class Access>
constexpr bool CanClear = requires(Inventory& inventory) { Access::ClearInventory(inventory); };
static_assert(!CanClear<Inventory::DeveloperAccess>, "only the developer page and the tests may clear the inventory");

TEST_F(InventoryTest, AdditionsStopAtTheCapacity) {
    Inventory& inventory = Launch(R"({"InitialItems": [{"ItemId": "gem", "Count": 8}],
                                      "Capacities": [{"ItemId": "gem", "Capacity": 10}]})");
    // Adding 0 raises no event. With 8 of 10 gems held, adding 5 adds 2, and adding 3 more adds 0
    // but is still announced and saved.
    inventory.AddItem("gem", 0);
    inventory.AddItem("gem", 5);
    inventory.AddItem("gem", 3);
    // A batch saves before it announces, and its event lists the amounts passed in: 5 gem, though
    // the count stays at 10.
    inventory.AddItems({{"gem", 5}, {"key", 1}});
    EXPECT_THAT(TakeEvents(),
                ElementsAre("added 2 gem", "saved", "added 0 gem", "saved", "saved", "added 5 gem 1 key"));

    // One key is already held, so the plain sum would overflow int; the count stops at the
    // maximum.
    inventory.AddItem("key", std::numeric_limits<int>::max());
    EXPECT_EQ(
        DataCache::LoadString(Inventory::DataKey),
        R"({"InitialItemsAdded":true,"Items":[{"ItemId":"gem","Count":10},{"ItemId":"key","Count":2147483647}]})");
    EXPECT_THROW(inventory.AddItem("gem", -1), std::invalid_argument);
    EXPECT_THROW(inventory.AddItem("", 1), std::invalid_argument);
}

TEST_F(InventoryTest, RemovalsAreWholeOrNothing) {
    Inventory& inventory = Launch();
    inventory.AddItems({{"item_coin", 8}, {"key", 1}});
    TakeEvents();

    // Taking 9 of 8 coins is refused and none is taken; neither this nor removing 0 of an unknown
    // item raises an event.
    EXPECT_FALSE(inventory.RemoveItem("item_coin", 9));
    EXPECT_TRUE(inventory.RemoveItem("unknown", 0));
    // The event of this removal carries the count that is left, 8 - 5 = 3.
    EXPECT_TRUE(InventoryCoinsExtension::SpendCoins(inventory, 5));
    // Whole or nothing goes by item, not by batch: the key is removed although 4 of 3 coins cannot
    // be. The key then keeps its entry with a count of 0.
    inventory.RemoveItems({{"key", 1}, {"item_coin", 4}});
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "removed 3 item_coin", "saved", "removed 1 key"));
    EXPECT_THAT(Launch().Items(), ElementsAre(Item{"item_coin", 3}, Item{"key", 0}));
}

TEST_F(InventoryTest, InitialItemsAreGrantedOnceUntilTheInventoryIsCleared) {
    const std::string config = R"({"InitialItems": [{"ItemId": "gem"}]})";
    // This launch has no initial items to give and so does not use up the grant; those that arrive
    // with EndFetch go to the running inventory. An initial item without a Count counts as 1.
    Launch();
    Remote().Values["InventoryConfig"] = config;
    Remote().EndFetch();
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "added 1 gem", "saved"));

    Inventory& inventory = Launch(config);
    EXPECT_EQ(inventory.GetItemsCount("gem"), 1);
    // Clearing also forgets that the initial items were given, so the next launch grants them
    // again.
    ClearInventory(inventory);
    EXPECT_THAT(TakeEvents(), ElementsAre("saved", "removed 1 gem", "saved"));
    EXPECT_THAT(inventory.Items(), IsEmpty());
    EXPECT_EQ(Launch(config).GetItemsCount("gem"), 1);
}

TEST_F(InventoryTest, AHookTakesItsItem) {
    struct Chest : IInventoryHookHandler {
        void SetHookConfig(const HookConfig& config) override { Coins = ParseJson(config.Data).at("coins"); }
        void Apply(IInventory& inventory) override { InventoryCoinsExtension::AddCoins(inventory, Coins); }
        int Coins = 0;
    };
    Inventory& inventory = Launch(R"({"Hooks": [{"ItemId": "chest", "Hook": "open", "Data": {"coins": 50}},
                                                {"ItemId": "chest", "Hook": "open", "Data": {"coins": 1}}]})");
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Each(R"(No hook handler for "open")"));
    EXPECT_FALSE(inventory.IsHook("chest"));

    HookHandlerCatalogue::Current().ByHook["open"] = [] { return std::make_unique<Chest>(); };
    Remote().EndFetch();
    // Of two hooks for one item the first holds. It runs once for the three chests, giving 50
    // coins and not 150, and no chest is kept.
    inventory.AddItem("chest", 3);
    EXPECT_THAT(inventory.Items(), ElementsAre(Item{"item_coin", 50}));
}

TEST_F(InventoryTest, BadEntriesOfTheSettingsAreSkipped) {
    const Inventory& inventory = Launch(R"({
        "InitialItems": [null, {"Count": 1}, {"ItemId": "debt", "Count": -1}, {"ItemId": "gem"}],
        "Hooks": [null],
        "Capacities": [null, {"ItemId": "gem", "Capacity": 3}, {"ItemId": "gem", "Capacity": 9}]})");
    EXPECT_THAT(inventory.Items(), ElementsAre(Item{"gem", 1}));
    EXPECT_EQ(inventory.GetItemsCapacity("gem"), 3);

    Launch(R"({"InitialItems": null, "Hooks": null, "Capacities": null})");
    EXPECT_THAT(Logged(LogLevel::Warning), SizeIs(6));
}

TEST_F(InventoryTest, TheOldCloudCacheIsTakenOverOnce) {
    // The inventory inside the old cache may be a JSON object or a string that itself holds JSON.
    const struct {
        const char* cache;
        int gems;
    } cases[] = {
        {R"({"CloudContent": [1, {"Id": 2}, {"Id": "tessora-inventory-data",
                                             "Data": {"Items": [{"ItemId": "gem", "Count": 4}]}}]})",
         4},
        {R"({"CloudContent": [{"Id": "tessora-inventory-data",
                               "Data": "{\"Items\": [{\"ItemId\": \"gem\", \"Count\": 6}]}"}]})",
         6},
        {R"({"CloudContent": [{"Id": "tessora-inventory-data"}]})", 0},
        {R"({"CloudContent": [{"Id": "tessora-inventory-data",
                               "Data": {"Items": [{"ItemId": "gem", "Count": 2}, {"ItemId": "coin", "Count": "3"}]}}]})",
         2},  // a bad count loses only its item
        {"[]", 0},
        {"{ damaged", 0},
    };
    for (const auto& c : cases) {
        PreferenceStore::DeleteAll();
        DataCache::SaveString("data-cloud-cache", c.cache);
        // The added gem tells the launches apart: the second must find the sum, for instance 4 + 1
        // = 5, in the inventory's own record. The old cache stays as it was.
        Launch().AddItem("gem", 1);
        EXPECT_EQ(Launch().GetItemsCount("gem"), c.gems + 1) << c.cache;
        EXPECT_EQ(PreferenceStore::GetString("data-cloud-cache-migrated"), "true");
        EXPECT_EQ(DataCache::LoadString("data-cloud-cache"), c.cache);
    }
    EXPECT_THAT(Logged(LogLevel::Error), SizeIs(1));
}

TEST_F(InventoryTest, AnInventoryOfItsOwnIsNeverReplacedByTheOldCloudCacheThoughTheMarkOfTheTakeOverIsLost) {
    DataCache::SaveString("data-cloud-cache", R"({"CloudContent": [{"Id": "tessora-inventory-data",
                                                   "Data": {"Items": [{"ItemId": "gem", "Count": 4}]}}]})");
    Launch().AddItem("gem", 6);
    PreferenceStore::DeleteKey("data-cloud-cache-migrated");
    // The total of 4 + 6 must survive; taking the cache over again would bring back the 4.
    EXPECT_EQ(Launch().GetItemsCount("gem"), 10);
}

TEST_F(InventoryTest, ABadCountLosesOnlyItsItemAndGrantsNothingTwice) {
    DataCache::SaveString(Inventory::DataKey, R"({"InitialItemsAdded": true, "Items": [{"ItemId": "gem", "Count": "3"},
                                                 {"ItemId": "item_coin", "Count": 40}, 7, {"ItemId": "key", "Count": -1}]})");
    Inventory& inventory = Launch(R"({"InitialItems": [{"ItemId": "item_coin", "Count": 100}]})");
    // A count that is text or negative becomes 0 and its item stays, while the 7 is dropped. The
    // mark was readable, so the coins stay at 40 and do not become 140.
    EXPECT_THAT(inventory.Items(), ElementsAre(Item{"gem", 0}, Item{"item_coin", 40}, Item{"key", 0}));
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

TEST_F(InventoryTest, AMarkOfTheInitialItemsThatIsMissingOrUnreadableGrantsNothingAgain) {
    constexpr std::string_view Legacy = "data-cloud-cache";
    // The initial 100 coins are given only where it is plain that they were not given before:
    // nothing stored, a mark that says false, or a readable old cache without an inventory. In
    // doubt nothing is granted and the log says so. A 100 together with isTold is therefore the
    // stored count, kept and not doubled.
    const struct {
        std::string_view key;
        const char* stored;  // none: never stored
        int coins;
        bool isTold;
    } cases[] = {
        {Inventory::DataKey, nullptr, 100, false},
        {Inventory::DataKey, R"({"InitialItemsAdded": false, "Items": []})", 100, false},
        {Inventory::DataKey, R"({"Items": [{"ItemId": "item_coin", "Count": 100}]})", 100, true},
        {Inventory::DataKey, R"({"InitialItemsAdded": "no", "Items": [{"ItemId": "item_coin", "Count": 100}]})", 100,
         true},
        {Inventory::DataKey, R"([{"ItemId": "item_coin", "Count": 100}])", 0, true},
        {Inventory::DataKey, "null", 0, true},
        {Legacy, R"({"CloudContent": [{"Id": "tessora-inventory-data", "Data": {"Items": []}}]})", 0, true},
        {Legacy, R"({"CloudContent": [{"Id": "tessora-inventory-data"}]})", 0, true},
        {Legacy, R"({"CloudContent": [{"Id": "tessora-inventory-data", "Data": null}]})", 0, true},
        {Legacy, R"({"CloudContent": [{"Id": "tessora-inventory-data", "Data": ""}]})", 0, true},
        {Legacy, R"({"CloudContent": [{"Id": "other", "Data": {}}]})", 100, false},  // it never kept an inventory
        {Legacy, R"({"CloudContent": 5})", 0, true},                                 // what it held cannot be known
        {Legacy, R"({"Other": []})", 0, true},
        {Legacy, "{ damaged", 0, true},
        {Legacy, "", 0, true},
    };
    const std::string config = R"({"InitialItems": [{"ItemId": "item_coin", "Count": 100}]})";
    for (const auto& c : cases) {
        const std::string label = c.stored ? c.stored : "never stored";
        PreferenceStore::DeleteAll();
        if (c.stored) DataCache::SaveString(c.key, c.stored);
        const auto told = [this] { return Logged(LogLevel::Warning).size() + Logged(LogLevel::Error).size(); };
        const std::size_t toldBefore = told();
        EXPECT_EQ(InventoryCoinsExtension::GetCoins(Launch(config)), c.coins) << label;
        const std::size_t toldAtTheFirst = told();
        EXPECT_EQ(toldAtTheFirst > toldBefore, c.isTold) << label;
        EXPECT_EQ(InventoryCoinsExtension::GetCoins(Launch(config)), c.coins) << label;
        EXPECT_EQ(told(), toldAtTheFirst) << label << ": told once";
    }
}

TEST_F(InventoryTest, ARecordThatCannotBeReadAtAllStartsEmptyAndIsKeptAside) {
    DataCache::SaveString(Inventory::DataKey, R"([{"ItemId": "gem", "Count": 3}])");
    EXPECT_THAT(Launch().Items(), IsEmpty());
    EXPECT_EQ(DataCache::LoadString("tessora-inventory-data.damaged-1"), R"([{"ItemId": "gem", "Count": 3}])");
    EXPECT_THAT(Logged(LogLevel::Error), SizeIs(2));
}

TEST_F(InventoryTest, StoredEntriesWithoutAnIdAreDroppedForGood) {
    DataCache::SaveString(Inventory::DataKey, R"({"Items": [null, {"ItemId": "", "Count": 3}, {"Count": 4},
                                                            {"ItemId": "gem", "Count": 2}]})");
    EXPECT_THAT(Launch().Items(), ElementsAre(Item{"gem", 2}));
    EXPECT_EQ(DataCache::LoadString(Inventory::DataKey),
              R"({"InitialItemsAdded":true,"Items":[{"ItemId":"gem","Count":2}]})");
    EXPECT_THAT(Launch().Items(), ElementsAre(Item{"gem", 2}));
    // Both warnings come from the first launch: it saved the cleaned list with the mark set, so
    // the second finds nothing to correct.
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("initial items"), HasSubstr("Dropped 3 ")));
}

TEST(InventoryLists, EntriesOfOneIdAreMerged) {
    std::vector<ItemConfig> configs;
    InventoryExtension::AddItems<ItemConfig>(
        configs, {{"a", 1, 10, true}, {"b", 1, 10, true}, {"a", 2, 5, true}, {"b", 2, 5, false}});
    // Counts add up. The third field adds up too when the later entry's flag is true, 10 + 5 = 15;
    // when it is false, the later value 5 replaces the earlier 10. The flag of the first entry
    // stays.
    EXPECT_THAT(configs, ElementsAre(ItemConfig{"a", 3, 15, true}, ItemConfig{"b", 3, 5, true}));

    Inventory::Data data{.Items = {{"a", 5}, {"b", 1}}};
    data.MergeItemsForHigherValue({.Items = {{"c", 2}, {"a", 3}, {"b", 4}}});
    // The higher count wins and the two are not summed; new items go to the end.
    EXPECT_THAT(data.Items, ElementsAre(Item{"a", 5}, Item{"b", 4}, Item{"c", 2}));
}

}  // namespace
