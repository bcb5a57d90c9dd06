#include "gomocup/brain_identity.h"

#include <gtest/gtest.h>

#include <string>

namespace zeltrin {
namespace {

TEST(ParseAboutReply, ReadsThePairsHoweverTheyAreWritten) {
    struct Case {
        const char* name;
        std::string line;
        std::string brainName;
        std::string version;
        std::string country;
    };
    const Case cases[] = {
        {"as the protocol writes it",
         R"(name="Pela", version="1.2", author="Jan Novák", country="CZ")", "Pela", "1.2", "CZ"},
        {"any order, keys in any case", R"(Country="SK",VERSION="2",  NAME="Embryo")", "Embryo",
         "2", "SK"},
        {"blanks between the pairs", R"(name="A" version="3")", "A", "3", ""},
        {"a quote and a comma inside a value", R"(name="The "Best", One", version="4")",
         "The \"Best\", One", "4", ""},
        {"unquoted values", "name=Plain Brain, version=5", "Plain Brain", "5", ""},
        {"other keys are read over", R"(www="x.cz", email="a@b", name="Y")", "Y", "", ""},
        {"control bytes become '?'", "name=\"a\x01\x1b[2Jb\"", "a??[2Jb", "", ""},
        {"blanks around a value go", R"(name="  Spaced  ")", "Spaced", "", ""},
        // 59 letters and a two-byte letter: the cut at 60 bytes may not split the letter.
        {"cut at a character boundary", "name=\"" + std::string(59, 'a') + "é\"",
         std::string(59, 'a'), "", ""},
    };
    for (const Case& c : cases) {
        const auto identity = ParseAboutReply(c.line);
        ASSERT_TRUE(identity.has_value()) << c.name;
        EXPECT_EQ(identity->name, c.brainName) << c.name;
        EXPECT_EQ(identity->version, c.version) << c.name;
        EXPECT_EQ(identity->country, c.country) << c.name;
    }
    EXPECT_EQ(ParseAboutReply(R"(name="Pela", author="Jan Novák")")->author, "Jan Novák");
}

TEST(ParseAboutReply, RefusesWhatIsNoPairs) {
    for (const char* line : {"", "   ", "OK", "7,7", "Pela 1.2 by Jan", R"(name="unclosed)",
                             R"(="x")", R"(name="x" and more)", R"(name "x")"}) {
        EXPECT_FALSE(ParseAboutReply(line).has_value()) << line;
    }
}

}  // namespace
}  // namespace zeltrin
