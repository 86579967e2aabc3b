/*
 * Checks shuffling, picking, joining and merging against exact results. Arrays draw from
 * Random::Shared and the other collections from Globals::Random, so the tests script both
 * generators with fixed draws between 0 and 1.
 */
#include "core/utilities/ArrayExtensions.h"
#include "core/utilities/CollectionExtensions.h"
#include "support/EngineTest.h"

namespace {

namespace Collections = TessoraCore::Utilities::Extensions::CollectionExtensions;
using testing::ElementsAre;
using testing::Pair;

using CollectionExtensionsTest = EngineTest;

TEST_F(CollectionExtensionsTest, ArraysShuffleFromTheFrontAndListsFromTheBack) {
    // With draws of 1 the array swaps each place, from the front, with the last: 4231, 4132, 4123.
    // With draws of 0 the list swaps each place, from the back, with the first: 4231, 3241, 2341.
    const struct {
        double draw;
        std::vector<int> array;
        std::vector<int> list;
    } cases[] = {{0, {1, 2, 3, 4}, {2, 3, 4, 1}}, {1, {4, 1, 2, 3}, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        // The fourth value is a probe: it is still there for Range to turn into 500 only if the
        // shuffle took three draws.
        Random::Shared().Script({c.draw, c.draw, c.draw, 0.5});
        Globals::Random().Script({c.draw, c.draw, c.draw, 0.5});
        std::vector array{1, 2, 3, 4};
        std::vector list = array;
        ArrayExtensions::Shuffle(array);
        Collections::Shuffle(list);

        EXPECT_EQ(array, c.array);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(Random::Shared().Range(0, 1000), 500) << "four items take three draws";
        EXPECT_EQ(Globals::Random().Range(0, 1000), 500);
    }
}

TEST_F(CollectionExtensionsTest, PicksReachTheLastItemAndRefuseAnEmptyList) {
    // A draw of 1 is the top of the range and must still give the last index, not one past it.
    Random::Shared().Script({1});
    Globals::Random().Script({1});
    EXPECT_EQ(ArrayExtensions::RandomItem(std::array{1, 2, 3}), 3);
    EXPECT_EQ(Collections::Random(std::vector{1, 2, 3}), 3);
    EXPECT_THROW(ArrayExtensions::RandomItem(std::vector<int>()), std::out_of_range);
    EXPECT_THROW(Collections::RandomElement(std::set<int>()), std::out_of_range);
}

TEST_F(CollectionExtensionsTest, ArraysAreJoinedCutAndPrinted) {
    const auto cards = ArrayExtensions::Append<int>({1}, {2, 3});
    ArrayExtensions::Print(ArrayExtensions::RemoveAt(cards, 1), "Cards");
    EXPECT_THAT(Logged(LogLevel::Info), ElementsAre("Cards[1, 3]"));
    for (const int index : {-1, 3})
        EXPECT_THROW(std::ignore = ArrayExtensions::RemoveAt(cards, index), std::out_of_range);
}

TEST_F(CollectionExtensionsTest, MapsCombineInOrder) {
    OrderedMap<char, int> map{{'b', 10}, {'a', 1}};
    const OrderedMap<char, int> other{{'c', 5}, {'b', 3}};
    // For b the result is 10 - 3 = 7. A key found in one map keeps its value as it is, so c stays
    // 5, and new keys follow the old ones.
    EXPECT_THAT(Collections::Combine(map, other, std::minus()), ElementsAre(Pair('b', 7), Pair('a', 1), Pair('c', 5)));

    // Merging overwrites b with 3 but leaves it in its old place.
    Collections::MergeFrom(map, other);
    EXPECT_THAT(Collections::ConvertValues(map, [](int value) { return std::to_string(value); }),
                ElementsAre(Pair('b', "3"), Pair('a', "1"), Pair('c', "5")));
}

}  // namespace
