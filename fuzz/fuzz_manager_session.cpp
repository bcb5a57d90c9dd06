// Feeds arbitrary bytes to the manager's session as a brain's output, in a state the first
// byte picks and in pieces the second byte sizes. It must never crash; however the bytes are
// split, the same replies must come out; a reply's text must be short and fit to show; a move
// must stand on the board as the brain's; and no more than a line's worth of bytes may be held.
// After each answer the opponent plays the first free cell, so one input can run a whole game.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "gomocup/command_text.h"
#include "gomocup/manager_session.h"

namespace {

using zeltrin::BoardCell;
using zeltrin::BrainReply;
using zeltrin::ManagerSession;
using Kind = BrainReply::Kind;

constexpr int kSize = 7;

struct Driver {
    ManagerSession session;
    std::vector<BoardCell> moves;
    std::vector<BrainReply> replies;

    void Prepare(std::uint8_t state) {
        switch (state % 7) {
            case 0:  // nothing awaited
                break;
            case 1:
                session.Start(kSize);
                break;
            case 2:
                session.Start(kSize);
                Ask(BoardCell{4, 4});
                break;
            case 3:
                session.AskAbout();
                break;
            case 4:  // a move given up under a new position, an OK, an ABOUT
                session.Start(kSize);
                Ask(BoardCell{4, 4});
                moves = {{1, 1}, {2, 2}, {3, 3}};
                session.AskMove(moves);
                session.Restart();
                moves.clear();
                session.AskAbout();
                break;
            case 5:
                session.Start(kSize);
                session.AskMove(moves);
                break;
            case 6:
                session.Start(kSize);
                session.End();
                break;
        }
    }

    void Ask(BoardCell opponent) {
        moves.push_back(opponent);
        session.AskMove(moves);
    }

    void Feed(std::string_view bytes) {
        session.Receive(bytes);
        while (auto reply = session.NextReply()) {
            Follow(*reply);
            replies.push_back(std::move(*reply));
        }
        Check(session.HeldBytes() <= zeltrin::BrainOutputReader::kMaxLineLength);
    }

    void Follow(const BrainReply& reply) {
        if (reply.kind == Kind::kMove) {
            Check(session.StoneAt(reply.cell) == ManagerSession::Stone::kBrain);
            moves.push_back(reply.cell);
        }
        const bool answered = reply.kind == Kind::kMove || reply.kind == Kind::kOk ||
                              reply.kind == Kind::kMoveOntoStone ||
                              reply.kind == Kind::kMoveOffBoard;
        if (!answered || session.AwaitingReply()) {
            return;
        }
        for (int i = 0; i < kSize * kSize; ++i) {
            const BoardCell cell{i % kSize + 1, i / kSize + 1};
            if (session.StoneAt(cell) == ManagerSession::Stone::kEmpty &&
                std::find(moves.begin(), moves.end(), cell) == moves.end()) {
                Ask(cell);
                return;
            }
        }
    }
};

void CheckText(const BrainReply& reply) {
    Check(reply.text.size() <= zeltrin::kMaxEchoLength + zeltrin::kEchoCut.size());
    for (const char c : reply.text) {
        const auto byte = static_cast<unsigned char>(c);
        Check(byte >= 0x20 && byte != 0x7F);
        // Only a brain's name may keep bytes of other scripts.
        Check(byte < 0x80 || reply.kind == Kind::kAbout);
    }
}

bool Same(const BrainReply& a, const BrainReply& b) {
    return a.kind == b.kind && a.request == b.request && a.cell == b.cell && a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t piece = data[1] % 64 + 1;
    const std::string_view output(reinterpret_cast<const char*>(data + 2), size - 2);

    Driver whole;
    whole.Prepare(data[0]);
    whole.Feed(output);
    whole.session.OutputEnded();
    whole.Feed({});

    Driver pieces;
    pieces.Prepare(data[0]);
    for (std::size_t at = 0; at < output.size(); at += piece) {
        pieces.Feed(output.substr(at, piece));
    }
    pieces.session.OutputEnded();
    pieces.Feed({});

    Check(whole.replies.size() == pieces.replies.size());
    for (std::size_t i = 0; i < whole.replies.size(); ++i) {
        Check(Same(whole.replies[i], pieces.replies[i]));
        CheckText(whole.replies[i]);
    }
    return 0;
}
