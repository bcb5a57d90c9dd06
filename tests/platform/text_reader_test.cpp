/*
 * Pins down how TextReader takes a text apart, whether the text lies in memory or comes in pieces
 * from a callback. ReadInteger skips blanks and line ends up to a number, ReadWord takes what is
 * left of the line up to a length limit, and NextLine moves behind the line end. The text is over
 * at its last byte, at the 0x1A mark or after kMaxTextLength bytes; from then on ReadInteger gives
 * 0 and ReadWord an empty string. Single numbers come from a table, while the other tests follow
 * one reader's position through its calls.
 */
#include "platform/text_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/in_out_error.h"

namespace zeltrin::platform {
namespace {

using namespace std::string_literals;

struct IntegerCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits
    // without blanks.
    const char* name;
    // A std::string and not a char pointer, because a text may hold zero bytes.
    std::string text;
    std::optional<std::int32_t> expected;  // nothing: "Invalid numeric input"
};

class ReadIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadIntegerTest, ReadsOneNumber) {
    const IntegerCase& c = GetParam();
    TextReader reader(c.text);
    if (c.expected) {
        EXPECT_EQ(reader.ReadInteger(), *c.expected);
    } else {
        try {
            reader.ReadInteger();
            FAIL() << "no error for " << c.name;
        } catch (const InOutError& error) {
            // Every rejected text gives the same code, be it out of range, without digits or with
            // letters right behind the number.
            EXPECT_EQ(error.Code(), 106);
            EXPECT_STREQ(error.what(), "Invalid numeric input");
        }
    }
}

// Hexadecimal numbers have at most eight digits and are taken as a 32-bit pattern: $80000008 is
// 2147483656, less 4294967296 gives -2147483640. Nine digits are refused even when the value is
// just 1. Two spellings matter: the s suffix keeps the text going past its \0, and "18\x1a" is
// joined to "5" because \x1a5 would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadIntegerTest,
    ::testing::Values(
        IntegerCase{"Plain", "18", 18}, IntegerCase{"LeadingZeros", "0018", 18},
        IntegerCase{"PlusSign", "+7", 7}, IntegerCase{"Negative", "-2147483633", -2147483633},
        IntegerCase{"Smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        IntegerCase{"Largest", "2147483647", std::numeric_limits<std::int32_t>::max()},
        IntegerCase{"TooLarge", "2147483648", std::nullopt},
        IntegerCase{"TooSmall", "-2147483649", std::nullopt},
        IntegerCase{"ManyDigitsTooLarge", "99999999999999999999", std::nullopt},
        IntegerCase{"HexSystemColor", "$80000008", -2147483640},
        IntegerCase{"HexAllOnes", "$FFFFFFFF", -1}, IntegerCase{"HexLowerCase", "$ff", 255},
        IntegerCase{"HexNineDigits", "$000000001", std::nullopt},
        IntegerCase{"HexNoDigits", "$", std::nullopt},
        IntegerCase{"SignBeforeHex", "-$1", std::nullopt},
        IntegerCase{"SignAlone", "-", std::nullopt},
        IntegerCase{"LettersBehind", "18px", std::nullopt},
        IntegerCase{"BlankEndsNumber", "18 px", 18},
        IntegerCase{"BlanksAndLineEndsSkipped", " \t\r\n\r\n\x01\0 18"s, 18},
        IntegerCase{"LoneLineFeedIsBlank", "\n18\nx", 18}, IntegerCase{"EndOfText", "", 0},
        IntegerCase{"OnlyBlanks", " \r\n ", 0}, IntegerCase{"EndOfTextMark", "  \x1a 5", 0},
        IntegerCase{"EndOfTextMarkEndsNumber", "18\x1a"s + "5", 18},
        IntegerCase{"ThirtyTwoCharacters", std::string(30, '0') + "18", 18},
        // Only the first 32 characters are the number: "000…01".
        IntegerCase{"ThirtyThreeCharacters", std::string(31, '0') + "18", 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TextReaderTest, ReadsLinesWithTheirLineEnds) {
    // CR ends a line, with an LF right behind it; a lone LF is part of the line.
    TextReader reader("18 px\r\n-5\rSam \n2\r\n\nTRUE");
    EXPECT_EQ(reader.ReadInteger(), 18);
    // ReadInteger stopped at the blank behind 18; NextLine drops the unread "px" together with the
    // line end.
    reader.NextLine();
    EXPECT_EQ(reader.ReadInteger(), -5);
    reader.NextLine();
    EXPECT_EQ(reader.ReadWord(), "Sam \n2");
    reader.NextLine();
    // CR LF ends the line before, and the second LF already belongs to this one.
    EXPECT_EQ(reader.ReadWord(), "\nTRUE");
    // The last line has no line end, so NextLine just runs to the end of the text.
    reader.NextLine();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadInteger(), 0);
    EXPECT_EQ(reader.ReadWord(), "");
}

TEST(TextReaderTest, EndOfTextMarkEndsEverything) {
    TextReader reader("TR\x1aUE\r\n5\r\n");
    EXPECT_EQ(reader.ReadWord(), "TR");
    // NextLine must not pass the mark: the 5 on the line behind it stays out of reach.
    reader.NextLine();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadInteger(), 0);
}

TEST(TextReaderTest, LongWordKeepsItsStartAndTheLineStillEnds) {
    // 45 characters more than a word holds. ReadWord drops them, and NextLine still has to find
    // the end of this same line.
    const std::string line(TextReader::kMaxWordLength + 45, 'a');
    TextReader reader(line + "\r\nPC");
    EXPECT_EQ(reader.ReadWord(), std::string(TextReader::kMaxWordLength, 'a'));
    reader.NextLine();
    EXPECT_EQ(reader.ReadWord(), "PC");
}

TEST(TextReaderTest, SourceHandingOutOneByteAtATimeReadsLikeMemory) {
    const std::string text = "  -123\r\n$Ff x\r\nDva\r\n\r\n7";
    std::size_t next = 0;
    // A source returns how many bytes it put into the buffer, and 0 means the end. Single bytes
    // split each CR LF, the sign from its digits and the $ from its number, so the reader has to
    // carry its state from one request to the next.
    TextReader reader([&](char* buffer, std::size_t) -> std::size_t {
        if (next == text.size()) {
            return 0;
        }
        buffer[0] = text[next++];
        return 1;
    });
    EXPECT_EQ(reader.ReadInteger(), -123);
    reader.NextLine();
    EXPECT_EQ(reader.ReadInteger(), 255);
    reader.NextLine();
    EXPECT_EQ(reader.ReadWord(), "Dva");
    reader.NextLine();
    // The line behind "Dva" is empty; ReadInteger skips its line end to reach the 7.
    EXPECT_EQ(reader.ReadInteger(), 7);
    EXPECT_TRUE(reader.AtEnd());
}

// The text ends after kMaxTextLength bytes, from memory and from a source alike; up to there
// it reads as it always did.
TEST(TextReaderTest, TextEndsAtItsLengthLimit) {
    constexpr std::size_t kLimit = TextReader::kMaxTextLength;
    // The padding places the limit exactly. In the first case "18" fills the last two bytes; in
    // the second just the 1 fits, so the number is 1. In the fourth, 2 + (kLimit - 5) + 2 bytes
    // make kLimit - 1, so the 7 is the last byte that counts; in the fifth the line end lies
    // behind the limit and the second number is 0.
    const struct {
        const char* name;
        std::string text;
        std::int32_t first;
        std::int32_t second;
    } cases[] = {
        {"number ending at the limit", std::string(kLimit - 2, ' ') + "18\r\n7", 18, 0},
        {"number cut by the limit", std::string(kLimit - 1, '\0') + "18", 1, 0},
        {"number behind the limit", std::string(kLimit, '\n') + "18", 0, 0},
        {"line ending at the limit", "5 " + std::string(kLimit - 5, 'x') + "\r\n7", 5, 7},
        {"line running past the limit", "5 " + std::string(kLimit, 'x') + "\r\n7", 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In pieces of an odd size, so that the limit falls inside a piece.
        std::size_t next = 0;
        TextReader fromSource([&](char* buffer, std::size_t capacity) {
            // Bounded by the buffer, by what is left and by 1000. Once everything is handed out
            // the count is 0, which tells the reader that the text is over.
            const std::size_t count = std::min({capacity, c.text.size() - next, std::size_t{1000}});
            c.text.copy(buffer, count, next);
            next += count;
            return count;
        });
        TextReader fromMemory(c.text);
        for (TextReader* reader : {&fromMemory, &fromSource}) {
            EXPECT_EQ(reader->ReadInteger(), c.first);
            reader->NextLine();
            EXPECT_EQ(reader->ReadInteger(), c.second);
            EXPECT_TRUE(reader->AtEnd());
        }
    }
}

// A source far longer than the limit, such as a huge file of zeros, is asked for no more.
TEST(TextReaderTest, LongSourceIsReadOnlyUpToTheLimit) {
    const std::size_t length = 16 * TextReader::kMaxTextLength;
    std::size_t handedOut = 0;
    TextReader reader([&](char* buffer, std::size_t capacity) {
        const std::size_t count = std::min(capacity, length - handedOut);
        std::fill_n(buffer, count, '\0');
        handedOut += count;
        return count;
    });
    EXPECT_EQ(reader.ReadInteger(), 0);
    EXPECT_EQ(reader.ReadWord(), "");
    EXPECT_TRUE(reader.AtEnd());
    // Exactly the limit is fetched, although the source had sixteen times as much: the request
    // that reaches the limit may not ask for a byte more.
    EXPECT_EQ(handedOut, TextReader::kMaxTextLength);
}

TEST(TextReaderTest, FailureOfTheSourceReachesTheCaller) {
    // The reader is built outside EXPECT_THROW, so the source must stay unasked until the first
    // read. Its exception has to pass through ReadInteger and not be taken for the end of the
    // text, which would give 0.
    TextReader reader([](char*, std::size_t) -> std::size_t { throw InOutError::FromErrno(5); });
    EXPECT_THROW(reader.ReadInteger(), InOutError);
}

}  // namespace
}  // namespace zeltrin::platform
