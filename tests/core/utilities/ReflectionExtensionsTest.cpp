/*
 * Reads, writes and calls members by name on a small class pair described with Boost.Describe.
 * Safe keeps its state in private members and Box adds a private base field, so the tests can tell
 * a lookup in the type itself from one in its base. A name that isn't found is logged and gives a
 * default, while a member found with another type ends in std::bad_cast or a failed task.
 */
#include "core/utilities/ReflectionExtensions.h"
#include "engine/tasks/Wait.h"
#include "support/EngineTest.h"

namespace Bank {

// Its only field is private and described here alone, so a lookup on Safe itself misses it and the
// base type variant is needed.
class Box {
    int _hinges = 2;

    BOOST_DESCRIBE_CLASS(Box, (), (), (), (_hinges))
};

class Safe : public Box {
public:
    // Described as public, unlike DataKey; the static lookups below find DataKey but not this one.
    static constexpr int Weight = 90;

    // Together with SetCoins this makes up the property that the tests read and write as Coins.
    int Coins() const { return *_coins; }
    void SetCoins(int coins) { *_coins = coins; }

private:
    static constexpr std::string_view DataKey = "safe";

    static int Twice(int value) { return 2 * value; }
    int Take(int coins) { return *_coins -= coins; }
    // The wait for a frame keeps the task unfinished until frames have run, so a caller can't read
    // its result at once.
    Task<int> CountSlowly() const {
        co_await NextFrame();
        co_return *_coins;
    }

    std::string _owner = "Ann";
    std::unique_ptr<int> _coins = std::make_unique<int>(5);

    // A member can be looked up only if it is listed here, so a new or renamed one must be changed
    // in this list too.
    BOOST_DESCRIBE_CLASS(Safe, (Box), (Weight, Coins, SetCoins), (),
                         (DataKey, Twice, Take, CountSlowly, _owner, _coins))
};

}  // namespace Bank

namespace {

using namespace TessoraCore::Utilities::Extensions::ReflectionExtensions;
using Bank::Safe;
using testing::ElementsAre;
using testing::HasSubstr;

class ReflectionExtensionsTest : public EngineTest {
protected:
    Safe Subject;
};

TEST_F(ReflectionExtensionsTest, ReachesPrivateMembersByName) {
    SetReflectedField(Subject, "_owner", "Bo");
    SetReflectedProperty(Subject, "Coins", 9);
    // Take returns the new amount, which this call drops: 9 - 1 leaves the 8 read below.
    CallViaReflection(Subject, "Take", 1);

    EXPECT_EQ(GetReflectedField<std::string>(Subject, "_owner"), "Bo");
    EXPECT_EQ(GetReflectedProperty<int>(Subject, "Coins"), 8);
    // The field is a unique_ptr but is read as a plain pointer; Subject goes on owning the number.
    EXPECT_EQ(*GetReflectedField<int*>(Subject, "_coins"), 8);
    EXPECT_EQ(CallViaReflection<int>(Subject, "Take", 3), 5);
    EXPECT_EQ(GetBaseTypeReflectedField<int>(Subject, "_hinges"), 2);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((GetReflectedStaticField<std::string_view, Safe>("DataKey")), "safe");
    EXPECT_EQ((CallStaticViaReflection<Safe, int>("Twice", 4)), 8);

    const auto count = CallAsyncViaReflection<int>(Subject, "CountSlowly");
    RunFrames();
    EXPECT_EQ(count.Result(), 5);
}

TEST_F(ReflectionExtensionsTest, AMemberOutOfReachIsLoggedAndGivesTheDefault) {
    EXPECT_EQ(GetReflectedField<int>(Subject, "_hinges"), 0);
    EXPECT_EQ(GetBaseTypeReflectedProperty<int>(Subject, "Coins"), 0);
    EXPECT_EQ((GetReflectedStaticField<int, Safe>("Weight")), 0);
    SetReflectedStaticField<Safe>("Weight", 1);
    // The task succeeds even though no method was called, so only the log tells of the miss.
    EXPECT_EQ(CallAsyncViaReflection(Subject, "Coins").Status(), TaskStatus::Succeeded);

    EXPECT_THAT(Logged(LogLevel::Exception),
                ElementsAre(HasSubstr("Field _hinges of type int not found for object of type Bank.Safe"),
                            HasSubstr("Property Coins of type int not found on object of type Bank.Safe"),
                            HasSubstr("Static field Weight of type int not found for object of type Bank.Safe"),
                            HasSubstr("Static field Weight for type Bank.Safe not found"),
                            HasSubstr("Method Coins on object of type Bank.Safe not found")));
}

TEST_F(ReflectionExtensionsTest, AnotherTypeIsRefused) {
    EXPECT_THROW(GetReflectedProperty<float>(Subject, "Coins"), std::bad_cast);
    EXPECT_THROW(SetReflectedField(Subject, "_owner", 1), std::bad_cast);
    EXPECT_THROW(CallViaReflection(Subject, "Take", "all"), std::bad_cast);
    // Unlike the direct calls above, the asynchronous one reports the wrong type through its task
    // and doesn't throw.
    EXPECT_EQ(CallAsyncViaReflection(Subject, "Take", 1).Status(), TaskStatus::Failed);
}

}  // namespace
