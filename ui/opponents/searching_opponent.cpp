#include "ui/opponents/searching_opponent.h"

#include <utility>

namespace zeltrin {

SearchingOpponent::SearchingOpponent(int level, Search search)
    : level_(level), search_(std::move(search)) {}

SearchingOpponent::~SearchingOpponent() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        stop_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void SearchingOpponent::Ask(const Position& position, Answer answer) {
    answer_ = std::move(answer);
    {
        const std::lock_guard lock(mutex_);
        next_ = Question{++asked_, position, level_};
        stop_ = true;  // a search still under way is for a question given up
    }
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
}

void SearchingOpponent::Stop() {
    answer_ = nullptr;
    const std::lock_guard lock(mutex_);
    ++asked_;
    next_.reset();
    stop_ = true;
}

void SearchingOpponent::Work() {
    // Made here, with the first question: its tables are allocated by its first search.
    Computer computer;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || next_.has_value(); });
        if (quit_) {
            return;
        }
        const Question question = std::move(*next_);
        next_.reset();
        stop_ = false;
        lock.unlock();
        const BoardCell cell = search_
                                   ? search_(question.position, question.level, &stop_)
                                   : computer.Search(question.position, question.level, {&stop_});
        lock.lock();
        // A stopped search's move is worth nothing, and its question was given up anyway.
        if (!stop_) {
            QMetaObject::invokeMethod(
                &receiver_, [this, number = question.number, cell] { Deliver(number, cell); },
                Qt::QueuedConnection);
        }
    }
}

void SearchingOpponent::Deliver(std::uint64_t number, BoardCell cell) {
    if (number != asked_ || !answer_) {
        return;
    }
    const Answer answer = std::exchange(answer_, nullptr);
    answer(cell);
}

}  // namespace zeltrin
