/*
 * Fixes how JSON text becomes records and how records become text, using profile, user info and
 * level data. Reading is lenient about unknown keys, key case and absent values, but strict about
 * syntax and value types, where it throws ParseError. Writing is complete: unset fields appear
 * with their defaults or as null.
 */
#include <gtest/gtest.h>

#include "online/protocol/UserRecords.h"

namespace Glimmets {
namespace {

TEST(JsonRecordTest, KeysMatchExactlyFirstThenIgnoringCase) {
    auto profile = Json::Parse<ProfileData>(
        R"({"UserGlimmets": [{"glimmy": {"id": 4, "assetCode": "Bubo"}, "isSelected": 1}],
            "userGlimmets_unknown": 5, "totalKill": 9, "TOTALKILL": 3, "extra": {"x": 1}})");
    ASSERT_TRUE(profile);
    ASSERT_EQ(profile->userGlimmets.size(), 1u);
    ASSERT_TRUE(profile->userGlimmets[0].Glimmy);
    EXPECT_EQ(profile->userGlimmets[0].Glimmy->id, 4);
    EXPECT_EQ(profile->userGlimmets[0].Glimmy->assetCode, "Bubo");
    EXPECT_EQ(profile->userGlimmets[0].IsSelected, 1);
    // Two keys differ only in case, and the exact match wins: 9 is kept and the later 3 does not
    // replace it.
    EXPECT_EQ(profile->totalKill, 9);
    EXPECT_FALSE(profile->userBalance);
}

TEST(JsonRecordTest, MissingKeysKeepDefaultsAndNullMeansNone) {
    auto info = Json::Parse<UserInfoData>(R"({"token": "abc", "user": {"id": 12}})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->expiresIn, 0);
    EXPECT_EQ(info->user->id, 12);
    EXPECT_EQ(info->user->hashId, "");

    // A top-level null is not an error: a record comes back as no value and an array as an empty
    // one.
    EXPECT_FALSE(Json::Parse<UserInfoData>("null"));
    EXPECT_TRUE(Json::ParseArray<Glimmy>("null").empty());
    auto withNulls =
        Json::Parse<ProfileData>(R"({"userGlimmets": null, "user": null, "totalKill": null})");
    EXPECT_TRUE(withNulls->userGlimmets.empty());
    EXPECT_FALSE(withNulls->user);
}

TEST(JsonRecordTest, MalformedOrMistypedTextIsAParseError) {
    // In order: cut-off text, no text, a word for a number, a fraction, a number too large for the
    // field, an array for an object, and a byte that is not valid UTF-8.
    for (const char* text : {"{", "", R"({"expiresIn": "soon"})", R"({"expiresIn": 1.5})",
                             R"({"expiresIn": 99999999999})", R"({"user": [1]})", "\"\xff\""}) {
        EXPECT_THROW(Json::Parse<UserInfoData>(text), Json::ParseError) << text;
    }
    // A decimal point alone is no reason to refuse an integer, as long as the value is whole.
    EXPECT_EQ(Json::Parse<UserInfoData>(R"({"expiresIn": 3600.0})")->expiresIn, 3600);
}

TEST(JsonRecordTest, WritingEmitsEveryFieldInDeclarationOrder) {
    UserInfoData info;
    info.token = "t";
    info.expiresIn = 7200;
    EXPECT_EQ(Json::Serialize(info), R"({"token":"t","expiresIn":7200,"id":"","user":null})");
    info.user = User{5, "h"};
    auto back = Json::Parse<UserInfoData>(Json::Serialize(info));
    EXPECT_EQ(back->user->hashId, "h");
}

TEST(JsonRecordTest, AttackPowerAverageTruncates) {
    LevelData level;
    // The sums are 4, 31 and 2. Divided by three they give 1.33, 10.33 and 0.67, and the fraction
    // is dropped without rounding, so the last becomes 0.
    for (auto [a, b, c, expected] :
         {std::tuple{1, 1, 2, 1.0f}, {10, 10, 11, 10.0f}, {0, 0, 2, 0.0f}}) {
        level.skill1Atk = a;
        level.skill2Atk = b;
        level.skill3Atk = c;
        EXPECT_EQ(level.GetAttackPowerAverage(), expected);
    }
}

}  // namespace
}  // namespace Glimmets
