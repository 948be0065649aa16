/*
 * Checks the two parsers that take raw client input: FormBody for URL-encoded HTTP bodies and
 * TabFramer for the TAB-ended messages of a byte stream. FormBody reports bad input by throwing
 * Refused, either while parsing or when a value is read; TabFramer does so by returning false from
 * Feed().
 */
#include "devserver/backend/FormBody.h"

#include <gtest/gtest.h>

#include "devserver/backend/Refused.h"
#include "devserver/battle/TabFramer.h"

namespace devserver {
namespace {

TEST(FormBodyTest, ReadsEscapedPairs) {
    auto form = FormBody::Parse("u=ann+lee&p=a%26b%3D%25&e=x%40y.z&gm=-7&ir=true&empty=");
    EXPECT_EQ(form.Text("u"), "ann lee");
    EXPECT_EQ(form.Text("p"), "a&b=%");
    // Five characters against a limit of 5: the limit is inclusive.
    EXPECT_EQ(form.Text("e", 5), "x@y.z");
    EXPECT_EQ(form.Int("gm"), -7);
    EXPECT_TRUE(form.Bool("ir"));
    EXPECT_TRUE(form.Has("empty"));
    EXPECT_FALSE(form.Has("none"));
    EXPECT_EQ(FormBody::Parse("n=%C3%A9").Text("n"), "\xC3\xA9");
    EXPECT_FALSE(FormBody::Parse("").Has("u"));
}

TEST(FormBodyTest, RefusesMalformedBodiesAndValues) {
    // In order: no "=", an empty key, a repeated key, a cut-off escape, an escape that is not hex,
    // four values that are not valid UTF-8 (a stray byte, a wrong second byte, a surrogate, an
    // overlong form) and an empty pair.
    for (const char* body : {"u", "=x", "u=1&u=2", "u=%4", "u=%zz", "u=%FF", "u=%C3%28",
                             "u=%ED%A0%80", "u=%C0%AF", "u=1&&p=2"}) {
        EXPECT_THROW(FormBody::Parse(body), Refused) << body;
    }
    // This body parses; its values fail only when read as a type or with a limit. "big" does not
    // fit an int, and "long" has six characters against 5.
    auto form = FormBody::Parse("n=12x&big=99999999999&b=yes&long=abcdef&e=");
    for (const auto& read : std::vector<std::function<void()>>{
             [&] { form.Int("n"); }, [&] { form.Int("big"); }, [&] { form.Int("missing"); },
             [&] { form.Bool("b"); }, [&] { form.Text("long", 5); }, [&] { form.Text("e", 5); }}) {
        try {
            read();
            ADD_FAILURE() << "accepted";
        } catch (const Refused& refused) {
            EXPECT_EQ(refused.Status(), 400);
        }
    }
}

TEST(TabFramerTest, SplitsMessagesAcrossReadsAndRefusesAnEndlessOne) {
    TabFramer framer;
    std::vector<std::string> messages;
    EXPECT_TRUE(framer.Feed("A\tB", messages));
    // The first TAB completes the "B" kept from the previous read, and the second ends an empty
    // message. Feed() appends, so "A" is still in the list.
    EXPECT_TRUE(framer.Feed("C\t\t", messages));
    EXPECT_EQ(messages, (std::vector<std::string>{"A", "BC", ""}));

    TabFramer endless;
    std::string chunk(4096, 'x');
    bool open = true;
    // The bound on sent ends the loop even if Feed() accepts everything, so a missing limit fails
    // the test instead of hanging it.
    for (std::size_t sent = 0; open && sent <= TabFramer::kMaxMessageBytes + chunk.size();
         sent += chunk.size())
        open = endless.Feed(chunk, messages);
    EXPECT_FALSE(open);

    TabFramer exact;
    messages.clear();
    EXPECT_TRUE(exact.Feed(std::string(TabFramer::kMaxMessageBytes, 'y') + "\t", messages));
    EXPECT_EQ(messages.size(), 1u) << "a message of exactly 1 MiB is allowed";
}

}  // namespace
}  // namespace devserver
