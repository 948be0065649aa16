/*
 * Runs real CLI11 parses to pin the text that NumberRange gives for a refused value. Each
 * expectation passes a value through ErrorOf, which builds a one-option app and turns the outcome
 * into a string.
 */
#include "platform/cli/NumberRange.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::cli {
namespace {

// The error a command line with these words after the program name prints, or "" when parsed.
template <typename T>
std::string ErrorOf(CLI::Validator range, const std::string& value) {
    CLI::App app;
    // T can be narrower than the value: 70000 does not fit the 16-bit Port. The expected range
    // message therefore shows that the check ran on the text before the conversion.
    T parsed{};
    app.add_option("--number", parsed)->check(range);
    std::vector<std::string> args{value, "--number"};  // parse() takes them in reverse
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        return e.what();
    }
    return "";
}

TEST(NumberRange, SaysTheRangeInWordsAndChecksBeforeConversion) {
    using Port = std::uint16_t;
    EXPECT_EQ(ErrorOf<Port>(NumberRange(0, 65535), "70000"),
              "--number: 70000 is not a whole number from 0 to 65535");
    EXPECT_EQ(ErrorOf<Port>(NumberRange(0, 65535), "-3"),
              "--number: -3 is not a whole number from 0 to 65535");
    EXPECT_EQ(ErrorOf<Port>(NumberRange(0, 65535), "80x"),
              "--number: 80x is not a whole number from 0 to 65535");
    EXPECT_EQ(ErrorOf<Port>(NumberRange(0, 65535), "65535"), "");
    // With one argument there is a lower bound and no upper one, and the wording changes to match.
    EXPECT_EQ(ErrorOf<double>(NumberRange(0.0), "-1"), "--number: -1 is not a number of 0 or more");
    EXPECT_EQ(ErrorOf<double>(NumberRange(0.0), "2.5"), "");
    EXPECT_EQ(ErrorOf<double>(NumberRange(0.0, 100.0), "100.5"),
              "--number: 100.5 is not a number from 0 to 100");
    EXPECT_EQ(ErrorOf<int>(NumberRange(1, 86400), "0"),
              "--number: 0 is not a whole number from 1 to 86400");
}

}  // namespace
}  // namespace platform::cli
