#include "gomocup/brain_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zeltrin {
namespace {

using Action = BrainOptions::Action;

TEST(BrainOptions, ReadsTheLevelAndRefusesAnythingElse) {
    struct Case {
        std::vector<std::string_view> arguments;
        Action action;
        int level;
        const char* problem;  // a part of it
    };
    const Case cases[] = {
        {{}, Action::kPlay, 0, ""},
        {{"--level", "3"}, Action::kPlay, 3, ""},
        {{"--level=2"}, Action::kPlay, 2, ""},
        {{"--level", "1", "--level=0"}, Action::kPlay, 0, ""},
        {{"--help", "--level", "2"}, Action::kShowHelp, 0, ""},
        {{"--level", "4"}, Action::kPlay, 4, ""},
        {{"--level", "5"}, Action::kRefuse, 0, "\"5\""},
        {{"--level=-1"}, Action::kRefuse, 0, "\"-1\""},
        {{"--level", "2x"}, Action::kRefuse, 0, "\"2x\""},
        {{"--level="}, Action::kRefuse, 0, "0 to 4"},
        {{"--level"}, Action::kRefuse, 0, "needs a number"},
        {{"--levels=2"}, Action::kRefuse, 0, "unknown argument \"--levels=2\""},
        {{"3"}, Action::kRefuse, 0, "unknown argument"},
    };
    for (const Case& c : cases) {
        const BrainOptions options = ReadBrainOptions(c.arguments);
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : std::string(c.arguments.front()));
        EXPECT_EQ(options.action, c.action);
        EXPECT_EQ(options.level, c.level);
        EXPECT_NE(options.problem.find(c.problem), std::string::npos) << options.problem;
    }
}

TEST(BrainOptions, RefusalGoesToStandardErrorWithStatusTwo) {
    std::ostringstream out;
    std::ostringstream errors;
    const std::vector<std::string_view> bad{"--level", "9"};
    EXPECT_EQ(AnswerBrainOptions(ReadBrainOptions(bad), out, errors), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(errors.str().starts_with("pbrain-zeltrin: the level must be")) << errors.str();

    const std::vector<std::string_view> help{"-h"};
    EXPECT_EQ(AnswerBrainOptions(ReadBrainOptions(help), out, errors), 0);
    EXPECT_NE(out.str().find("--level N"), std::string::npos);
    const std::vector<std::string_view> play{"--level", "1"};
    EXPECT_EQ(AnswerBrainOptions(ReadBrainOptions(play), out, errors), std::nullopt);
}

}  // namespace
}  // namespace zeltrin
