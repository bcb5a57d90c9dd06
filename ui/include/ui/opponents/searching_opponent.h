#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "computer/computer.h"
#include "ui/opponents/opponent.h"

namespace zeltrin {

// The searching levels as an opponent: one worker thread owns one Computer and searches the
// questions one at a time; the answer goes back to the interface thread as a queued call.
//
// One worker for the whole run, not a thread per search: the searcher's tables (some 16 MiB)
// are made once and reused, as a game reuses them, and a question asked while a search is still
// ending merely waits its turn instead of a second search running beside the first. The worker
// starts with the first question, so a player who never picks a searching level gets no thread
// and no tables. A question asked while another is searched raises the searcher's stop flag, so
// the old search ends at once; its move is dropped, as is every answer to a question given up.
class SearchingOpponent final : public Opponent {
  public:
    // The search itself; tests put one of their own in place of Computer::Search.
    using Search = std::function<BoardCell(const Position&, int, const std::atomic<bool>* stop)>;

    // Must be made on the interface thread, which then gets the answers.
    explicit SearchingOpponent(int level = 1, Search search = {});
    // Stops the search under way and waits for the worker to end, which is prompt.
    ~SearchingOpponent() override;
    SearchingOpponent(const SearchingOpponent&) = delete;
    SearchingOpponent& operator=(const SearchingOpponent&) = delete;

    // The level of the questions asked from now on.
    void SetLevel(int level) { level_ = level; }
    int Level() const { return level_; }

    void Ask(const Position& position, Answer answer) override;
    void Stop() override;
    bool Thinking() const override { return answer_ != nullptr; }

  private:
    struct Question {
        std::uint64_t number;
        Position position;
        int level;
    };

    void Work();
    // On the interface thread: the answer to question `number`, if it is still the one asked.
    void Deliver(std::uint64_t number, BoardCell cell);

    // The interface thread's side; calls queued to it are dropped when it goes.
    QObject receiver_;
    int level_;
    Search search_;
    std::uint64_t asked_ = 0;  // the number of the last question asked or given up
    Answer answer_;            // for the last question, until it is answered or given up

    // Shared with the worker, under the mutex (the stop flag is read by the search itself).
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Question> next_;
    bool quit_ = false;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace zeltrin
