#include "gomocup/brain_options.h"

#include <charconv>
#include <vector>

namespace zeltrin {

namespace {

constexpr std::string_view kUsage = "usage: pbrain-zeltrin [--level N] [--help]\n";

constexpr std::string_view kHelp =
    "Plays gomoku by the Gomocup brain protocol on standard input and output.\n"
    "\n"
    "  --level N   the computer's strength: 0 the designed computer (the default),\n"
    "              1 to 4 the searching opponents in rising strength;\n"
    "              a manager may also send INFO level N\n"
    "  -h, --help  shows this help and ends\n";

// The usual status of a program called the wrong way.
constexpr int kRefusedStatus = 2;

BrainOptions Refuse(std::string problem) {
    return {BrainOptions::Action::kRefuse, 0, std::move(problem)};
}

std::optional<int> LevelOf(std::string_view text) {
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size() ||
        !kComputerLevelRange.Contains(level)) {
        return std::nullopt;
    }
    return level;
}

}  // namespace

BrainOptions ReadBrainOptions(std::span<const std::string_view> arguments) {
    constexpr std::string_view kLevel = "--level";
    BrainOptions options;
    bool help = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            help = true;
            continue;
        }
        std::optional<std::string_view> value;
        if (argument == kLevel) {
            if (i + 1 == arguments.size()) {
                return Refuse("--level needs a number, 0 to " +
                              std::to_string(kComputerLevelRange.max));
            }
            value = arguments[++i];
        } else if (argument.starts_with(kLevel) && argument[kLevel.size()] == '=') {
            value = argument.substr(kLevel.size() + 1);
        } else {
            return Refuse("unknown argument \"" + std::string(argument) + "\"");
        }
        const std::optional<int> level = LevelOf(*value);
        if (!level) {
            return Refuse("the level must be a whole number from 0 to " +
                          std::to_string(kComputerLevelRange.max) + ", not \"" +
                          std::string(*value) + "\"");
        }
        options.level = *level;
    }
    if (help) {
        return {BrainOptions::Action::kShowHelp, 0, {}};
    }
    return options;
}

BrainOptions ReadBrainOptions(int argc, const char* const argv[]) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return ReadBrainOptions(arguments);
}

std::optional<int> AnswerBrainOptions(const BrainOptions& options, std::ostream& out,
                                      std::ostream& errors) {
    switch (options.action) {
        case BrainOptions::Action::kPlay:
            return std::nullopt;
        case BrainOptions::Action::kShowHelp:
            out << kUsage << kHelp;
            out.flush();
            return out ? 0 : 1;
        case BrainOptions::Action::kRefuse:
            errors << "pbrain-zeltrin: " << options.problem << '\n' << kUsage;
            errors.flush();
            return kRefusedStatus;
    }
    return std::nullopt;
}

}  // namespace zeltrin
