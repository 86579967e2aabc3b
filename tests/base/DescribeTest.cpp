/*
 * Checks that described types can be walked field by field and that types and enum values give
 * their names. The samples combine a base class, a private field, a secret and a flags enum.
 */
#include <gtest/gtest.h>

#include "base/Describe.h"

namespace Shop::Records {

enum class Extras { None = 0, Wrap = 1, Card = 2, Rush = 4, All = 7 };
BOOST_DESCRIBE_ENUM(Extras, None, Wrap, Card, Rush, All)
DESCRIBE_AS_FLAGS(Extras)

struct Login {
    std::string Token;
    // The note is tied to its field by the text in Member, which must match the field's name.
    static constexpr FieldNote FieldNotes[] = {{.Member = "Token", .IsSecret = true}};
};
BOOST_DESCRIBE_STRUCT(Login, (), (Token))

class Order : public Login {
public:
    static constexpr FieldNote FieldNotes[] = {{.Member = "_count", .Name = "Count"}};

private:
    int _count = 0;
    BOOST_DESCRIBE_CLASS(Order, (Login), (), (), (_count))
};

TEST(Describe, VisitsInheritedAndPrivateFieldsWithTheirNotes) {
    std::string seen;
    const Order order;
    ForEachField(order,
                 [&](const FieldNote& note, const auto&) { seen.append(note.Name) += note.IsSecret ? "* " : " "; });
    // Inherited fields come first; the star marks a secret.
    EXPECT_EQ(seen, "Token* Count ");
}

TEST(Describe, NamesTypesAndEnumValues) {
    EXPECT_EQ(TypeId::Of<Order>().FullName(), "Shop.Records.Order");
    EXPECT_EQ(TypeName<Order>(), "Order");
    // 1 | 4 is spelled out as its parts, while 7 has a name of its own. 9 holds the bit 8, which
    // has no name, so the number is shown.
    EXPECT_EQ(EnumName(Extras::Wrap | Extras::Rush), "Wrap, Rush");
    EXPECT_EQ(EnumName(Extras::All), "All");
    EXPECT_EQ(EnumName(static_cast<Extras>(9)), "9");
    EXPECT_EQ(ParseEnum<Extras>("wrap"), std::nullopt);
}

}  // namespace Shop::Records
