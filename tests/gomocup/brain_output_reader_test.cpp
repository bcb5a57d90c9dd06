#include "gomocup/brain_output_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltrin {
namespace {

struct Read {
    std::vector<std::string> lines;
    std::vector<bool> cut;
};

void Drain(BrainOutputReader& reader, Read& read) {
    while (auto line = reader.Next()) {
        read.lines.push_back(line->text);
        read.cut.push_back(line->cut);
    }
}

// The chunks appended one after another, each read out at once, then the output closed.
Read ReadChunks(const std::vector<std::string>& chunks, std::size_t maxLineLength = 1024) {
    BrainOutputReader reader(maxLineLength);
    Read read;
    for (const std::string& chunk : chunks) {
        reader.Append(chunk);
        Drain(reader, read);
    }
    reader.EndOfOutput();
    Drain(reader, read);
    return read;
}

TEST(BrainOutputReader, SplitsOnEveryLineEnd) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CR LF", "OK\r\n7,7\r\n", {"OK", "7,7"}},
        {"LF", "OK\n7,7\n", {"OK", "7,7"}},
        {"CR", "OK\r7,7\r", {"OK", "7,7"}},
        {"empty lines are skipped", "\r\n\nOK\r\r\n\n\r7,7\n\n", {"OK", "7,7"}},
        {"LF CR is two line ends", "OK\n\r7,7", {"OK", "7,7"}},
        {"NUL and bytes of no encoding pass", "a\0b\xff\xc3("s + "\r\n", {"a\0b\xff\xc3("s}},
        {"a last line without its end", "OK\r\n7,7", {"OK", "7,7"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadChunks({c.input}).lines, c.lines) << c.name;
    }
}

// The pipe may cut the output anywhere, also between the CR and the LF of a line end.
TEST(BrainOutputReader, GivesTheSameLinesHoweverTheBytesAreSplit) {
    const std::string output =
        "OK\r\nMESSAGE thinking\r\r\n7,7\rname=\"Pela\", version=\"1\"\n\r\nERROR x\r\nlast";
    const std::vector<std::string> expected{
        "OK", "MESSAGE thinking", "7,7", "name=\"Pela\", version=\"1\"", "ERROR x", "last"};
    for (std::size_t split = 0; split <= output.size(); ++split) {
        EXPECT_EQ(ReadChunks({output.substr(0, split), output.substr(split)}).lines, expected)
            << "split at " << split;
    }
    std::vector<std::string> bytes;
    for (const char c : output) {
        bytes.emplace_back(1, c);
    }
    EXPECT_EQ(ReadChunks(bytes).lines, expected);
}

TEST(BrainOutputReader, CutsAnOverlongLineWithoutWaitingForItsEnd) {
    BrainOutputReader reader(8);
    Read read;
    reader.Append("12345678\r\n1234");
    Drain(reader, read);
    EXPECT_EQ(read.lines, std::vector<std::string>{"12345678"}) << "a line of the limit is whole";
    reader.Append("56789");
    Drain(reader, read);
    reader.Append(std::string(5000, 'x'));
    Drain(reader, read);
    EXPECT_LE(reader.HeldBytes(), 8u);
    reader.Append("\r\nOK\r\n");
    Drain(reader, read);
    EXPECT_EQ(read.lines, (std::vector<std::string>{"12345678", "12345678", "OK"}));
    EXPECT_EQ(read.cut, (std::vector<bool>{false, true, false}));
}

TEST(BrainOutputReader, AMegabyteWithoutALineEndCostsOneLine) {
    BrainOutputReader reader;
    Read read;
    const std::string chunk(4096, 'j');
    for (int i = 0; i < 256; ++i) {
        reader.Append(chunk);
        Drain(reader, read);
        ASSERT_LE(reader.HeldBytes(), BrainOutputReader::kMaxLineLength);
        ASSERT_EQ(read.lines.size(), 1u) << "the junk is known after its first chunk";
    }
    EXPECT_TRUE(read.cut[0]);
    EXPECT_EQ(read.lines[0].size(), BrainOutputReader::kMaxLineLength);

    // All at once it is read in one go, and nothing of it is kept.
    BrainOutputReader whole;
    whole.Append(std::string(1024 * 1024, 'j') + "\r\n7,7\r\n");
    Read wholeRead;
    Drain(whole, wholeRead);
    EXPECT_EQ(wholeRead.lines.size(), 2u);
    EXPECT_EQ(wholeRead.lines.back(), "7,7");
    EXPECT_EQ(whole.HeldBytes(), 0u);
}

}  // namespace
}  // namespace zeltrin
