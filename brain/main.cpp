// pbrain-zeltrin: lets a Gomocup tournament manager, or any program speaking the brain
// protocol on stdin and stdout, play against Zeltrin's computer player.

#include <iostream>

#include "brain/brain_session.h"
#include "brain/line_reader.h"

int main() {
    zeltrin::BrainSession session;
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
