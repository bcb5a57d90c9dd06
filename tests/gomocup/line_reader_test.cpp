/*
 * Tests how a byte stream is cut into lines at CR LF, LF or CR, and how long lines are capped. Two
 * tests drain a string stream through ReadAll. The third uses a stream buffer that notes any
 * request for more input, since a reader that looks for an LF after a CR would block on a live
 * pipe.
 */
#include "gomocup/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zeltrin {
namespace {

std::vector<std::string> ReadAll(const std::string& input, std::size_t maxKept) {
    std::istringstream in(input);
    LineReader reader(in, maxKept);
    std::vector<std::string> lines;
    // An empty line is a value too, so it doesn't stop the loop.
    while (auto line = reader.Next()) {
        lines.push_back(*line);
    }
    return lines;
}

TEST(LineReader, SplitsOnEveryLineEnd) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CR LF", "START 19\r\nBEGIN\r\n", {"START 19", "BEGIN"}},
        {"LF", "START 19\nBEGIN\n", {"START 19", "BEGIN"}},
        {"CR", "START 19\rBEGIN\r", {"START 19", "BEGIN"}},
        {"mixed, with empty lines", "A\r\rB\n\r\nC", {"A", "", "B", "", "C"}},
        {"LF CR is two line ends", "A\n\rB", {"A", "", "B"}},
        {"no input", "", {}},
        {"last line without an end", "END", {"END"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.input, 100), c.lines) << c.name;
    }
}

TEST(LineReader, KeepsOneByteMoreThanTheCapAndDropsTheRest) {
    const std::string overlong(5000, 'x');
    // With a cap of 8 the ninth byte tells a line that is too long from one that just fits. The
    // other x's are dropped up to their line end, so ABOUT still arrives whole.
    const auto lines = ReadAll("12345678\r\n123456789\r\n" + overlong + "\r\nABOUT\r\n", 8);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "12345678");
    EXPECT_EQ(lines[1], "123456789");
    EXPECT_EQ(lines[2], std::string(9, 'x'));
    EXPECT_EQ(lines[3], "ABOUT");
}

// A stream that notes any attempt to read past what the manager has sent so far: in a pipe
// that read would wait for the next command, which never comes before the answer.
class SentSoFar : public std::streambuf {
  public:
    explicit SentSoFar(std::string data) : data_(std::move(data)) {
        // The whole text is the get area, so underflow runs only once all of it has been read.
        setg(data_.data(), data_.data(), data_.data() + data_.size());
    }
    bool waited = false;

  protected:
    int_type underflow() override {
        waited = true;
        return traits_type::eof();
    }

  private:
    std::string data_;
};

TEST(LineReader, ReturnsACrEndedLineWithoutWaitingForAnLf) {
    SentSoFar sent("TURN 3,4\r");
    std::istream in(&sent);
    LineReader reader(in, 100);
    EXPECT_EQ(reader.Next(), "TURN 3,4");
    EXPECT_FALSE(sent.waited);
}

}  // namespace
}  // namespace zeltrin
