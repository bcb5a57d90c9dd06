#include "command_line.h"

#include <vector>

namespace zeltrin {

namespace {

constexpr std::string_view kUsageLine =
    "Použití: Vazuzive [--help] [--version] [--brain PROGRAM] [HRA.sgf]\n"
    "        Vazuzive --review HRA.sgf [--out ROZBOR.sgf]\n";

constexpr std::string_view kHelp =
    "Zeltrin: pět v řadě proti počítači, ve dvou u jedné myši, nebo počítač sám se sebou.\n"
    "\n"
    "  HRA.sgf          otevře uloženou hru\n"
    "  --brain PROGRAM  soupeřem bude jiný program pro turnaje piškvorek (protokol Gomocup);\n"
    "                   volba se pamatuje jako volba v nabídce Soupeř\n"
    "  --review HRA.sgf projde uloženou hru bez okna a vypíše tahy, které změnily její\n"
    "                   výsledek, každý s lepším tahem\n"
    "  --out ROZBOR.sgf k --review: uloží hru s rozborem (značky, hodnocení, komentáře\n"
    "                   a lepší tahy jako varianty, jak je ukazují editory SGF)\n"
    "  -h, --help       vypíše tuto nápovědu a skončí\n"
    "  -v, --version    vypíše verzi programu a skončí\n";

// The usual status of a program called the wrong way.
constexpr int kRefusedStatus = 2;

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

CommandLine Refuse(std::string problem) {
    return {CommandLine::Action::kRefuse, std::move(problem), {}, {}};
}

// The path after an option that takes one, or the reason to refuse the line.
std::optional<std::string> PathAfter(std::span<const std::string_view>::iterator& next,
                                     std::span<const std::string_view>::iterator end) {
    if (++next == end || next->empty()) {
        return std::nullopt;
    }
    return std::string(*next);
}

int Written(std::ostream& stream) {
    return stream.flush() ? 0 : 1;
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::optional<std::string> gameFile;
    std::optional<std::string> brainProgram;
    std::optional<std::string> reviewFile;
    std::optional<std::string> annotatedFile;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            if (gameFile || argument.empty()) {
                return Refuse("nečekaný argument " + Quoted(argument));
            }
            gameFile = std::string(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument == "-v" || argument == "--version") {
            version = true;
        } else if (argument == "--brain") {
            if (++next == arguments.end() || next->empty()) {
                return Refuse("volba „--brain“ chce cestu k programu");
            }
            if (brainProgram) {
                return Refuse("volba „--brain“ smí být jen jednou");
            }
            brainProgram = std::string(*next);
        } else if (argument == "--review" || argument == "--out") {
            std::optional<std::string>& path = argument == "--review" ? reviewFile : annotatedFile;
            const std::string option = "volba " + Quoted(argument);
            const bool twice = path.has_value();
            path = PathAfter(next, arguments.end());
            if (!path) {
                return Refuse(option + " chce jméno souboru");
            }
            if (twice) {
                return Refuse(option + " smí být jen jednou");
            }
        } else {
            return Refuse("neznámá volba " + Quoted(argument));
        }
    }
    if (help) {
        return {CommandLine::Action::kShowHelp, {}, {}, {}};
    }
    if (version) {
        return {CommandLine::Action::kShowVersion, {}, {}, {}};
    }
    if (annotatedFile && !reviewFile) {
        return Refuse("volba „--out“ patří k volbě „--review“");
    }
    if (reviewFile) {
        if (gameFile) {
            return Refuse("nečekaný argument " + Quoted(*gameFile) + " k volbě „--review“");
        }
        if (brainProgram) {
            return Refuse("volby „--review“ a „--brain“ nejdou spolu");
        }
        return {CommandLine::Action::kReview, {}, reviewFile, {}, annotatedFile};
    }
    return {CommandLine::Action::kPlay, {}, gameFile, brainProgram};
}

CommandLine ReadCommandLine(int argc, const char* const argv[]) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return ReadCommandLine(arguments);
}

std::optional<int> AnswerWithoutPlaying(const CommandLine& commandLine, std::ostream& out,
                                        std::ostream& errors) {
    switch (commandLine.action) {
        case CommandLine::Action::kPlay:
        case CommandLine::Action::kReview:
            return std::nullopt;
        case CommandLine::Action::kShowHelp:
            out << kUsageLine << kHelp;
            return Written(out);
        case CommandLine::Action::kShowVersion:
            out << "Vazuzive (Zeltrin) " << ZELTRIN_VERSION << '\n';
            return Written(out);
        case CommandLine::Action::kRefuse:
            errors << "Vazuzive: " << commandLine.problem << '\n'
                   << kUsageLine << "Více ukáže „Vazuzive --help“.\n";
            errors.flush();
            return kRefusedStatus;
    }
    return std::nullopt;
}

}  // namespace zeltrin
