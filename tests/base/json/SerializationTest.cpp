/*
 * Defines small described types that each use one feature of the serializer, then runs them
 * through it. Most checks reread: text is read into a type and written back, which shows the
 * accepted forms and the normal form together. Strict reading through DeserializeJson or FromJson
 * throws a JsonError at the first value that doesn't fit. FromStoredJson instead keeps what it can
 * and reports the rest in a JsonSkipped. The last test covers shared pointers, whose identity is
 * kept with $id and $ref.
 */
#include <deque>
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "base/OrderedMap.h"
#include "base/json/Serialization.h"
#include "base/time/DateTime.h"

namespace {

// Stored by name and read by name or number. Without the flags mark below, a list such as
// "Apple,Pear" is refused.
enum class Fruit { Apple, Pear };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

enum class Sides { None = 0, Left = 1, Right = 2 };
// As flags, several names can be combined. They are written in order of declaration without
// spaces, so "Right, Left" comes back as "Left,Right".
BOOST_DESCRIBE_ENUM(Sides, None, Left, Right)
DESCRIBE_AS_FLAGS(Sides)

struct Item {
    int Count = 7;
    std::string Label = "new";
    std::function<void()> NotStored;
    // Left out of the description below, so it never reaches the text; only OnAfterRead sets it.
    bool WasRead = false;

    void OnAfterRead() { WasRead = true; }

    // Label is stored under the name "label". NotStored is described but neither written nor read,
    // as a function has no stored form.
    static constexpr FieldNote FieldNotes[] = {{.Member = "Label", .Name = "label"},
                                               {.Member = "NotStored", .IsStored = false}};
};
BOOST_DESCRIBE_STRUCT(Item, (), (Count, Label, NotStored))

struct Basket : Item {
    // Top and an element of Items can point to the same Item, which is what the $id and $ref tests
    // rely on.
    std::shared_ptr<Item> Top;
    std::vector<std::shared_ptr<Item>> Items;
    std::shared_ptr<Basket> Next;
};
BOOST_DESCRIBE_STRUCT(Basket, (Item), (Top, Items, Next))

struct Percent {
    int Value = 0;

    // The pair ToStored and FromStored makes the stored form that of another type: here a text
    // such as "50%", in Moment a number.
    std::string ToStored() const { return std::to_string(Value) + "%"; }
    static Percent FromStored(const std::string& text) { return {std::stoi(text)}; }
};

/// Seconds since 1970, as a stored reminder keeps them.
struct Moment {
    DateTime Time;

    std::int64_t ToStored() const { return Time.ToUnixSeconds(); }
    static Moment FromStored(std::int64_t seconds) { return {DateTime::FromUnixSeconds(seconds)}; }
};

struct Pair {
    int First = 0;
    int Second = 0;
    // Tolerant reading takes all members or none: if Second is bad, First isn't kept either.
    static constexpr bool IsReadWhole = true;
};
BOOST_DESCRIBE_STRUCT(Pair, (), (First, Second))

/// Hours of the day, each seen at least once.
struct Hours : std::map<int, int> {
    // Judges one entry at a time. A refused entry is dropped and the others stay, so hour 25 goes
    // while hour 19 remains.
    static bool Accepts(int hour, int count) { return hour >= 0 && hour < 24 && count > 0; }
};

// Has one member for each way in which tolerant reading can recover, from plain values and lists
// to maps and nested objects.
struct Ledger {
    int Count = 7;
    std::string Label = "new";
    std::vector<int> Marks;
    OrderedMap<std::string, int> Sums;
    std::map<int, int> Pairs;
    Hours Seen;
    Item Inner;
    Pair Whole;

    // Asked about members after conversion. Only integral ones are tested, so Count refuses -1 and
    // the other members pass whatever they hold.
    template <class Value>
    static bool Accepts(const FieldNote&, const Value& value) {
        if constexpr (std::integral<Value>) return value >= 0;
        return true;
    }
};
BOOST_DESCRIBE_STRUCT(Ledger, (), (Count, Label, Marks, Sums, Pairs, Seen, Inner, Whole))

template <class T>
std::string Reread(std::string_view text) {
    // Both directions use the same T, so the result is the normal form of the text for that type.
    return SerializeJson(DeserializeJson<T>(text));
}

TEST(Serialization, EveryKindOfValueHasItsStoredForm) {
    // Where normalised is omitted, it takes the value of text, meaning that the text is already in
    // normal form. A map with enum keys also reads a list of Key and Value entries but is written
    // as an object, while one with int keys stays a list. A $type tag is dropped, and $content,
    // where present, is unwrapped. In the Item case "count" differs from "Count" in case, so it is
    // ignored like the unknown "Other" and Count stays 7.
    const struct {
        std::string (*reread)(std::string_view);
        std::string_view text;
        std::string_view normalised = text;
    } cases[] = {
        {Reread<std::int64_t>, "-9007199254740993"},
        {Reread<int>, "3.0", "3"},
        {Reread<std::vector<float>>, R"([0.1,3,"NaN",3.4028235e38])", R"([0.1,3.0,"NaN",3.4028235E+38])"},
        {Reread<std::vector<bool>>, "[true,false]"},
        {Reread<std::deque<Fruit>>, R"(["Pear",0])", R"(["Pear","Apple"])"},
        {Reread<Sides>, R"("Right, Left")", R"("Left,Right")"},
        {Reread<std::array<std::optional<int>, 2>>, "[null,4]"},
        {Reread<std::set<std::string>>, R"(["b",null])", R"(["","b"])"},
        {Reread<std::vector<int>>, "null", "[]"},
        {Reread<std::unique_ptr<Item>>, "null"},
        {Reread<std::unique_ptr<Item>>, R"({"Count":1,"label":"x"})"},
        {Reread<OrderedMap<std::string, Json>>, R"({"z":[1],"a":{"b":null}})"},
        {Reread<std::map<Fruit, int>>, R"([{"Key":"Pear","Value":2}])", R"({"Pear":2})"},
        {Reread<std::map<int, Percent>>, R"([{"Key":1,"Value":"50%"}])"},
        {Reread<DateTime>, R"("2024-05-01T12:34:56.1234567Z")"},
        {Reread<TimeSpan>, R"("1.02:03:04")"},
        {Reread<Version>, R"("0.0.1")"},
        {Reread<std::int64_t>, R"({"$content":5,"$type":"Long"})", "5"},
        {Reread<std::map<Fruit, int>>, R"({"Apple":4,"$type":"Map"})", R"({"Apple":4})"},
        {Reread<Item>, R"({"count":1,"Other":2,"NotStored":3})", R"({"Count":7,"label":"new"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.reread(c.text), c.normalised);
    EXPECT_EQ(WriteJson(WithTypeTag(5, "Long")), R"({"$content":5,"$type":"Long"})");
    // The hook runs even when the text sets no member.
    EXPECT_TRUE(DeserializeJson<Item>("{}").WasRead);
}

TEST(Serialization, RejectsValuesThatDoNotFit) {
    // Numbers must fit exactly: 2147483648 is one past int, and 1.5 isn't whole although 3.0 is
    // accepted. Sides has bits 1 and 2, so 4 names no flag. The last three Basket cases are a
    // reference without a target, a reference from a Basket pointer to an Item, and an id given
    // twice.
    const std::pair<std::string (*)(std::string_view), std::string_view> cases[] = {
        {Reread<int>, "2147483648"},
        {Reread<int>, "1.5"},
        {Reread<int>, R"("1")"},
        {Reread<std::int64_t>, "9223372036854775808"},
        {Reread<unsigned>, "-1"},
        {Reread<float>, "1e39"},
        {Reread<bool>, "1"},
        {Reread<Fruit>, R"("Apple,Pear")"},
        {Reread<Fruit>, "2"},
        {Reread<Fruit>, R"("-1")"},
        {Reread<Sides>, "4"},
        {Reread<std::array<int, 2>>, "[1]"},
        {Reread<std::map<int, int>>, R"([{"Key":1}])"},
        {Reread<DateTime>, R"("soon")"},
        {Reread<Item>, "null"},
        {Reread<Item>, "[]"},
        {Reread<Basket>, R"({"Top":{"$ref":"9"}})"},
        {Reread<Basket>, R"({"Top":{"$id":"0"},"Next":{"$ref":"0"}})"},
        {Reread<Basket>, R"({"Items":[{"$id":"0"},{"$id":"0"}]})"},
    };
    for (const auto& [reread, text] : cases) EXPECT_THROW(reread(text), JsonError) << text;
    // The message carries the path to the bad value, using stored names, hence "label" and not
    // "Label".
    EXPECT_THAT([] { Reread<Basket>(R"({"Count":1,"Top":{"label":5}})"); },
                testing::ThrowsMessage<JsonError>("Expected a text at Top.label."));
}

TEST(Serialization, AValueThatItsTypeRefusesIsABadValue) {
    // That many seconds lie far beyond the year 9999. The refusal by DateTime surfaces as a
    // JsonError with a path, like a value turned down by Accepts.
    EXPECT_THAT([] { Reread<Moment>("1000000000000000"); },
                testing::ThrowsMessage<JsonError>("Expected a value in range at the top level."));
    EXPECT_THAT([] { Reread<Ledger>(R"({"Count":-1})"); },
                testing::ThrowsMessage<JsonError>("Expected a value in range at Count."));
    EXPECT_EQ(Reread<Moment>("86400"), "86400");
}

TEST(Serialization, AStoredRecordKeepsWhatCanBeRead) {
    const struct {
        std::string_view text;
        std::string_view read;
    } cases[] = {
        {R"({"Count":"3","Label":"kept"})", R"({"Count":5,"Label":"kept"})"},
        {R"({"Count":-1,"Label":null})", R"({"Count":5,"Label":""})"},
        {R"({"Count":1e30,"Marks":[1,"two",3.5,4]})", R"({"Count":5,"Marks":[1,4]})"},
        {R"({"Marks":{},"Sums":{"a":1,"b":"x","c":2}})", R"({"Marks":[9],"Sums":{"a":1,"c":2}})"},
        {R"({"Pairs":[{"Key":1,"Value":2},{"Key":3},{"Key":"4","Value":5},{"Key":6,"Value":7}]})",
         R"({"Pairs":[{"Key":1,"Value":2},{"Key":6,"Value":7}]})"},
        {R"({"Seen":[{"Key":25,"Value":9},{"Key":19,"Value":6},{"Key":8,"Value":0}]})",
         R"({"Seen":[{"Key":19,"Value":6}]})"},
        {R"({"Inner":{"Count":"x","label":"in"}})", R"({"Inner":{"Count":7,"label":"in"}})"},
        {R"({"Whole":{"First":1,"Second":"x"},"Count":2})", R"({"Count":2,"Whole":{"First":0,"Second":0}})"},
        {R"({"Inner":[],"Label":"kept"})", R"({"Label":"kept"})"},
    };
    for (const auto& c : cases) {
        // Count and Marks start with values other than their defaults, 7 and empty. This shows
        // that an unreadable member keeps what it held before and isn't reset: {"Count":"3"}
        // leaves 5, and an object given for Marks leaves [9].
        Ledger ledger{.Count = 5, .Marks = {9}};
        JsonSkipped skipped;
        FromStoredJson(ParseJson(c.text), ledger, skipped);

        // The expected ledger is read strictly from the text that should remain. Starting from the
        // same values makes members missing from that text agree too.
        Ledger expected{.Count = 5, .Marks = {9}};
        FromJson(ParseJson(c.read), expected);
        EXPECT_EQ(SerializeJson(ledger), SerializeJson(expected)) << c.text;
        // Each case loses something, and the loss has to be reported.
        EXPECT_THAT(skipped, testing::Not(testing::IsEmpty())) << c.text;
    }

    // There is nothing to recover when the outermost value isn't an object, so even tolerant
    // reading throws.
    for (const std::string_view text : {"[]", "3", R"("text")"}) {
        Ledger ledger;
        JsonSkipped skipped;
        EXPECT_THROW(FromStoredJson(ParseJson(text), ledger, skipped), JsonError) << text;
    }
}

TEST(Serialization, AnObjectThatOccursTwiceStaysOneObject) {
    Basket basket;
    basket.Top = std::make_shared<Item>();
    basket.Items = {std::make_shared<Item>(), basket.Top};
    const std::string text = SerializeJson(basket);
    // Members of the base come first. Only an object that occurs more than once gets an $id, at
    // its first place in writing order, which is Top; its second place holds just the reference.
    // The other Item looks the same but is a separate object and stays unmarked.
    EXPECT_EQ(text, R"({"Count":7,"label":"new","Top":{"Count":7,"label":"new","$id":"0"},)"
                    R"("Items":[{"Count":7,"label":"new"},{"$ref":"0"}],"Next":null})");

    const auto read = DeserializeJson<Basket>(text);
    EXPECT_NE(read.Items[0], read.Top);
    EXPECT_EQ(read.Items[1], read.Top);

    // A reference may come before the object it names, so it has to be resolved once that object
    // has been read.
    const auto referenceFirst = DeserializeJson<Basket>(R"({"Top":{"$ref":"4"},"Items":[{"Count":1,"$id":"4"}]})");
    EXPECT_EQ(referenceFirst.Top, referenceFirst.Items[0]);
    EXPECT_EQ(referenceFirst.Top->Count, 1);
}

}  // namespace
