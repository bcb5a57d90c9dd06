// pbrain-zeltrin: lets a Gomocup tournament manager, or any program speaking the brain
// protocol on stdin and stdout, play against Zeltrin's computer player.

#include <iostream>
#include <optional>

#include "gomocup/brain_options.h"
#include "gomocup/brain_session.h"
#include "gomocup/line_reader.h"

int main(int argc, char* argv[]) {
    const zeltrin::BrainOptions options = zeltrin::ReadBrainOptions(argc, argv);
    if (const std::optional<int> status =
            zeltrin::AnswerBrainOptions(options, std::cout, std::cerr)) {
        return *status;
    }
    zeltrin::BrainSession session(options.level);
    zeltrin::LineReader reader(std::cin, zeltrin::BrainSession::kMaxLineLength);
    while (auto line = reader.Next()) {
        for (const std::string& reply : session.Handle(*line)) {
            std::cout << reply << '\n';
        }
        // The manager waits for each answer before it sends the next command.
        std::cout.flush();
        if (session.Finished()) {
            break;
        }
    }
    return 0;
}
