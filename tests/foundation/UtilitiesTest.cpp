/*
 * Checks preference values that write through to the store, helpers that pick from, shuffle and
 * edit lists, and string helpers for upper-casing and blank text. The tests that use preferences
 * or random numbers create a TestWorld first, while the plain list edits and the string tests run
 * without one. Random helpers are tested by repetition, collecting the distinct outcomes in a set
 * and comparing it with the full set of allowed ones.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include <unicode/locid.h>

#include "engine/testing/TestWorld.h"
#include "foundation/prefs/PrefDataUtility.h"
#include "foundation/prefs/PrefValues.h"
#include "foundation/utilities/ListExtensions.h"
#include "foundation/utilities/StringExtensions.h"

namespace Glimmets {
namespace {

using namespace PvP::PrefCacheSystem;

TEST(PrefValuesTest, ChangesWriteThroughToTheStore) {
    engine::testing::TestWorld world;
    world.prefs().SetInt("Count", 3);
    // Picks up the 3 already in the store. Adding 5 makes both the object and the stored value 8,
    // and the operator returns the object itself, not a copy.
    PrefInt count("Count");
    PrefInt& same = (count += 5);
    EXPECT_EQ(&same, &count);
    EXPECT_EQ(count.Get(), 8);
    EXPECT_EQ(world.prefs().GetInt("Count"), 8);
    // The second argument is the value to use when the key is absent.
    EXPECT_EQ(PrefInt("Fresh", 4).Get(), 4);

    world.prefs().SetFloat("Level", 1.5f);
    PrefFloat level("Level");
    level -= 2;
    EXPECT_FLOAT_EQ(level.Get(), -0.5f);
    EXPECT_FLOAT_EQ(world.prefs().GetFloat("Level"), -0.5f);

    PrefString text("Text");
    text.Set("a,,b");
    // The empty piece between the two commas is kept.
    EXPECT_EQ(text.GetSplit(','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(world.prefs().GetString("Text"), "a,,b");
}

TEST(PrefValuesTest, CountersReadTheStoreAtInitialize) {
    engine::testing::TestWorld world;
    // Stored before Initialize, because that is when the counters are read. The match counter has
    // no entry yet and starts from 0, so adding one stores 1.
    world.prefs().SetInt("SessionId", 6);
    PrefDataUtility::Initialize();
    EXPECT_EQ(PrefDataUtility::SessionId(), 6);
    PrefDataUtility::SetTotalMatchNumber(PrefDataUtility::TotalMatchNumber() + 1);
    EXPECT_EQ(world.prefs().GetInt("TotalMatchNumberKey"), 1);
}

// Carries a weight and a priority at once, so the same type serves both the weighted pick and the
// priority filter.
struct Weighted : IWeighted, IPrioritised {
    int weight;
    int priority;
    Weighted(int w, int p) : weight(w), priority(p) {}
    int GetWeight() const override { return weight; }
    int GetPriority() const override { return priority; }
};

TEST(ListExtensionsTest, RandomPicksFollowTheirRules) {
    engine::testing::TestWorld world;
    EXPECT_FALSE(ListExtensions::GetRandomElement(std::vector<int>{}));
    EXPECT_EQ(ListExtensions::GetRandomElement(std::vector<int>{7}), 7);

    Weighted a(1, 0), zero(0, 0), c(3, 0);
    std::vector<Weighted*> items{&a, &zero, &c};
    std::set<Weighted*> picked;
    // The weights are 1, 0 and 3, so the first item is drawn about one time in four, and missing
    // it 400 times running is practically impossible. The item of weight 0 must not turn up at
    // all.
    for (int i = 0; i < 400; ++i)
        picked.insert(ListExtensions::GetWeightedRandom(items));
    EXPECT_EQ(picked, (std::set<Weighted*>{&a, &c}));
    std::vector<Weighted*> none{&zero};
    // When all weights are 0 there is nothing to draw, and the result is null.
    EXPECT_EQ(ListExtensions::GetWeightedRandom(none), nullptr);
}

TEST(ListExtensionsTest, ShuffleAllNeverLeavesAnElementInPlace) {
    engine::testing::TestWorld world;
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> three{0, 1, 2};
        ListExtensions::ShuffleAll(three);
        seen.insert(three);
        std::vector<int> two{0, 1};
        ListExtensions::ShuffleAll(two);
        // Two elements have just one arrangement in which both move, so the outcome is fixed in
        // every round.
        EXPECT_EQ(two, (std::vector<int>{1, 0}));
    }
    // Of the six orders of three elements, only these two leave none in its place, and 200 rounds
    // are ample to see both.
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{1, 2, 0}, {2, 0, 1}}));
    std::vector<int> one{5};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(ListExtensionsTest, ListEditsKeepOrder) {
    std::vector<int> list{1, 2, 3, 4};
    auto copy = ListExtensions::RemoveAt(list, 1);
    EXPECT_EQ(copy, (std::vector<int>{1, 3, 4}));
    // RemoveAt works on a copy, whereas Pop, Dequeue and FilterByCondition below change the list
    // itself: the last and first elements go, leaving 2 and 3, and the filter keeps what meets the
    // condition.
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(ListExtensions::Pop(list), 4);
    EXPECT_EQ(ListExtensions::Dequeue(list), 1);
    ListExtensions::FilterByCondition<int>(list, [](const int& v) { return v != 2; });
    EXPECT_EQ(list, std::vector<int>{3});

    Weighted p2(0, 2), p1a(0, 1), p1b(0, 1), p3(0, 3);
    std::vector<Weighted*> items{&p2, &p1a, &p1b, &p3};
    ListExtensions::FilterNonPrioritisedItems(items);
    // The lowest number wins: all items with priority 1 stay, in their original order.
    EXPECT_EQ(items, (std::vector<Weighted*>{&p1a, &p1b}));
}

TEST(StringExtensionsTest, UpperCasesEveryScriptByEnUsRules) {
    // The process's default locale must not matter: Turkish would upper-case "i" to "İ".
    icu::Locale previous = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
    ASSERT_TRUE(U_SUCCESS(status));
    // Letters may change in number, as "ß" becomes "SS", and both sigma forms give the same
    // capital. Signs, emoji and Japanese text have no case and pass through.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"duel mode 2", "DUEL MODE 2"},
        {"istanbul ığüşöç", "ISTANBUL IĞÜŞÖÇ"},
        {"àéîõüçñ øåæ ÿ", "ÀÉÎÕÜÇÑ ØÅÆ Ÿ"},
        {"ǆ ệ ơ", "Ǆ Ệ Ơ"},
        {"straße", "STRASSE"},
        {"αβγ δέλτα ς", "ΑΒΓ ΔΈΛΤΑ Σ"},
        {"привет ёж ї", "ПРИВЕТ ЁЖ Ї"},
        {"x€y 🙂 日本", "X€Y 🙂 日本"},
    };
    for (const auto& [text, upper] : cases)
        EXPECT_EQ(StringExtensions::ToUpperWithCultureEnUS(text), upper) << text;
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    icu::Locale::setDefault(previous, status);
}

TEST(StringExtensionsTest, BlankTextIsOnlyWhiteSpace) {
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(" \t"));
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(" a"));
}

}  // namespace
}  // namespace Glimmets
