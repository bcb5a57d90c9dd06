/*
 * Table-driven tests of two text helpers: one fills a span of ints from a comma-separated list,
 * the other turns arbitrary bytes into a short printable echo. Each row runs on its own and prints
 * its input on a mismatch, so one failing row doesn't hide the rest.
 */
#include "gomocup/command_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zeltrin {
namespace {

TEST(ParseNumbers, AcceptsOnlyExactlyTheWholeNumbersAsked) {
    struct Case {
        std::string_view text;
        std::size_t count;
        bool ok;
        std::vector<int> values;
    };
    // The lowest int is spelled -2147483647 - 1 because 2147483648 by itself doesn't fit an int.
    const Case cases[] = {
        {"3,14", 2, true, {3, 14}},
        {" 3 ,\t14 ", 2, true, {3, 14}},
        {"-1,0", 2, true, {-1, 0}},  // a range check is the caller's
        {"7,8,2", 3, true, {7, 8, 2}},
        {"2147483647,-2147483648", 2, true, {2147483647, -2147483647 - 1}},
        {"19", 1, true, {19}},
        {"", 1, false, {}},
        {"3", 2, false, {}},
        {"3,4,5", 2, false, {}},
        {"3,4,", 2, false, {}},
        {"3,,4", 2, false, {}},
        {",3", 1, false, {}},
        {"+3,4", 2, false, {}},
        {"3x,4", 2, false, {}},
        {"3 4", 1, false, {}},
        {"0x10", 1, false, {}},
        {"1.5", 1, false, {}},
        {"2147483648", 1, false, {}},
        {"99999999999999999999,1", 2, false, {}},
    };
    for (const Case& c : cases) {
        // The size of out tells ParseNumbers how many numbers to expect. No row holds -7, so any
        // write on a failed parse shows.
        std::vector<int> out(c.count, -7);
        const bool ok = ParseNumbers(c.text, out);
        EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(out, c.values) << '"' << c.text << '"';
        } else {
            EXPECT_EQ(out, std::vector<int>(c.count, -7)) << "written on failure: " << c.text;
        }
    }
}

TEST(EchoText, KeepsPrintableTextAndShortensLongLines) {
    using namespace std::string_literals;
    const std::string sixty(kMaxEchoLength, 'a');
    // The s suffix on the row with control bytes keeps the zero byte and everything after it; a
    // plain literal would end there. Each unprintable byte becomes one question mark, so a
    // two-byte UTF-8 letter gives two.
    const struct {
        std::string text;
        std::string echo;
    } cases[] = {
        {"", ""},
        {"PLAY 1,1 ~!", "PLAY 1,1 ~!"},
        {"a\0b\x1b[2Jc\td\x7f"s, "a?b?[2Jc?d?"},
        {"\xff\xfe\x80 \xc5\xbe", "??? ??"},  // other encodings, UTF-8 among them
        {sixty, sixty},
        {sixty + "b", sixty + "..."},
        {std::string(5000, '\x07'), std::string(kMaxEchoLength, '?') + "..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EchoText(c.text), c.echo) << testing::PrintToString(c.text);
    }
}

}  // namespace
}  // namespace zeltrin
