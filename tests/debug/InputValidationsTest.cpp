/*
 * Runs each validation on a text and compares the value it gives, where an empty optional means
 * the text was refused.
 */
#include <gtest/gtest.h>

#include "debug/controls/InputValidations.h"

using namespace TessoraCore::DebugSystem::Utilities;
using namespace InputValidations;

namespace {

TEST(InputValidations, Numbers) {
    // A combination refuses a text if one of its parts does, and an empty combination refuses too.
    const struct {
        InputValidation<int> validation;
        std::string_view text;
        std::optional<int> value;
    } cases[] = {
        {Range<int>(1, 10, Int), " 10 ", 10},
        {Range<int>(1, 10, Int), "11", {}},
        {Range<int>(1, 10, Int), "4.2", {}},
        {Positive<int>(Int), "0", {}},
        {ValidationWithFallback<int>(Int, 5), "many", 5},
        {CombineValidations<int>({}), "1", {}},
        {CombineValidations<int>({Positive<int>(Int), Int}), "-1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.validation(c.text), c.value) << c.text;
}

TEST(InputValidations, Texts) {
    EXPECT_FALSE(NonEmptyString()("   "));
    // Three characters but six bytes, so the limit counts characters.
    EXPECT_TRUE(MaxLength(3)("äöü"));
    EXPECT_FALSE(MaxLength(3)("abcd"));
    // A match anywhere is enough.
    EXPECT_EQ(Regex("[0-9]")("a1b"), "a1b");
    EXPECT_ANY_THROW(Regex("("));
}

}  // namespace
