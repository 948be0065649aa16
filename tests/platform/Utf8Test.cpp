/*
 * Checks that IsValidUtf8 accepts and refuses the right byte sequences, taking cases from the
 * edges of the encoding.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8Test, AcceptsWellFormedText) {
    // The last two entries are U+D7FF, just below the surrogates, and U+10FFFF, the highest code
    // point. Empty text counts as valid.
    for (std::string_view text : {"", "plain ascii", "caf\xc3\xa9", "\xe2\x82\xac",
                                  "\xf0\x9f\x98\x80", "\xed\x9f\xbf", "\xf4\x8f\xbf\xbf"}) {
        EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
}

TEST(Utf8Test, RejectsMalformedText) {
    for (std::string_view text : {
             "caf\xe9",           // Latin-1
             "\xc3",              // truncated
             "\xc0\xaf",          // overlong
             "\xe0\x80\xaf",      // overlong
             "\xed\xa0\x80",      // surrogate
             "\xf4\x90\x80\x80",  // above U+10FFFF
             "\x80",              // stray continuation
             "\xe2\x82\x41",      // bad continuation
             "\xff",
         }) {
        // PrintToString escapes the bad bytes, so a failure message stays readable.
        EXPECT_FALSE(IsValidUtf8(text)) << ::testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace platform
