/*
 * Checks calls between C++ and Java objects: a sample object is assembled from lambdas, and its
 * members are looked up by name at run time. The tests cover the conversion of arguments and
 * results, the errors for what does not match, and how long a proxy keeps hearing calls.
 */
#include <gtest/gtest.h>

#include "platform/java/Java.h"
#include "platform/java/JavaProxy.h"

using namespace Platform;

namespace {

enum class Size { Small, Large };

struct Listener : JavaProxy {
    // OnText is already constructed when this body runs, so it can be bound here.
    Listener() : JavaProxy("test.IListener") { RaiseOnCall("onText", OnText); }

    Event<const std::string&> OnText;
};

JavaObject Sample() {
    return MakeJavaObject("test.Sample", [](JavaMembers& members) {
        members.Field("level", 34)
            .Method("describe", [](Size size) { return size == Size::Large; })
            .Method("describe", [](const std::optional<std::string>& text, std::int64_t) { return text; })
            .Method("count", [](const std::vector<std::string>& items) { return static_cast<int>(items.size()); });
    });
}

}  // namespace

TEST(Java, CallsChooseByNameAndCountAndCarryNullAndArrays) {
    const JavaObject sample = Sample();
    const std::int64_t big = 1LL << 60;
    EXPECT_EQ(sample.Get<int>("level"), 34);
    EXPECT_TRUE(sample.Call<bool>("describe", Size::Large));
    EXPECT_EQ(sample.Call<std::optional<std::string>>("describe", "", big), "");
    EXPECT_EQ(sample.Call<std::optional<std::string>>("describe", nullptr, big), std::nullopt);
    // The same null that reads as nullopt above becomes an empty string when a plain string is
    // asked for.
    EXPECT_EQ(sample.Call<std::string>("describe", nullptr, big), "");
    EXPECT_EQ(sample.Call<int>("count", std::vector<std::string>{"a", "b"}), 2);
}

TEST(Java, WhatDoesNotFitThrows) {
    const JavaObject sample = Sample();
    EXPECT_THROW(sample.Call("missing"), JavaError);
    EXPECT_THROW(sample.Call("describe"), JavaError);
    EXPECT_THROW(sample.Call("describe", "large"), JavaError);
    EXPECT_THROW(sample.Get<float>("level"), JavaError);
    EXPECT_THROW(sample.Get<int>("missing"), JavaError);
    EXPECT_THROW(JavaObject().Call("describe"), JavaError);
}

TEST(Java, ALentProxyFallsSilentWithItsOwnerAndASharedOneLivesOn) {
    std::string heard;
    JavaObject lent;
    JavaObject kept;
    {
        Listener owned;
        const auto shared = std::make_shared<Listener>();
        for (Listener* listener : {&owned, shared.get()}) {
            listener->OnText.Add([&](const std::string& text) { heard += text; });
        }
        // A reference only lends the listener, which dies with the block, while a shared pointer
        // keeps it alive through kept. So "b" is dropped without an error, "c" is heard, and the
        // result is "ac".
        lent = JavaValue(owned).As<JavaObject>();
        kept = JavaValue(shared).As<JavaObject>();
        lent.Call("onText", "a");
    }
    lent.Call("onText", "b");
    kept.Call("onText", "c");
    EXPECT_EQ(heard, "ac");
}
