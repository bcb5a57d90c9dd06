#pragma once

// A brain process for the tests of the game as its manager: started with pipes for its
// standard input and output, and the session's commands exchanged with it.

#include <optional>
#include <string>
#include <vector>

#include "gomocup/manager_session.h"
#include "test_support/child_process.h"

namespace zeltrin::test_support {

using BrainProcess = ChildProcess;

// Sends the commands and reads the brain's output until the session hands out a reply that is
// not ignored: nothing if the brain ended first, or said nothing for waitMs.
inline std::optional<BrainReply> Exchange(BrainProcess& brain, ManagerSession& session,
                                          const std::vector<std::string>& commands,
                                          int waitMs = 10000) {
    EXPECT_FALSE(commands.empty());
    brain.Send(WireText(commands));
    for (;;) {
        while (std::optional<BrainReply> reply = session.NextReply()) {
            if (reply->kind != BrainReply::Kind::kIgnored) {
                return reply;
            }
        }
        const std::optional<std::string> bytes = brain.Read(waitMs);
        if (!bytes) {
            session.OutputEnded();
            const std::optional<BrainReply> last = session.NextReply();
            return last && last->kind != BrainReply::Kind::kIgnored ? last : std::nullopt;
        }
        if (bytes->empty()) {
            return std::nullopt;
        }
        session.Receive(*bytes);
    }
}

inline BrainReply::Kind KindOf(const std::optional<BrainReply>& reply) {
    return reply ? reply->kind : BrainReply::Kind::kIgnored;
}

}  // namespace zeltrin::test_support
