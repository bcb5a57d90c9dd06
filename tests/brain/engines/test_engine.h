#pragma once

// What the misbehaving test engines share: reading the manager's commands and, where an engine
// plays at all, playing the first free cell. Each engine is its own small program, so that a
// test starts exactly the fault it wants.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace test_engine {

// The next command without its line end (the manager ends lines with CR LF); false at the end
// of the input.
inline bool ReadCommand(std::string& line) {
    if (!std::getline(std::cin, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

inline void Say(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

struct Command {
    std::string word;  // in capitals, as the manager writes it
    int numbers[3] = {};
};

// The command word and up to three numbers after it, "TURN 3,4" or "3,4,1".
inline Command Parse(const std::string& line) {
    Command command;
    std::string text = line;
    for (char& c : text) {
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream in(text);
    if (!line.empty() && (line[0] < '0' || line[0] > '9')) {
        in >> command.word;
    }
    for (int& number : command.numbers) {
        in >> number;
    }
    return command;
}

inline void SayAbout(const std::string& name) {
    Say("name=\"" + name + "\", version=\"1.0\", author=\"Zeltrin tests\", country=\"CZ\"");
}

// The board as far as the engine follows it.
class Board {
  public:
    void Reset(int size) {
        size_ = size;
        taken_.assign(static_cast<std::size_t>(size * size), false);
    }
    void Take(int x, int y) {
        if (x >= 0 && x < size_ && y >= 0 && y < size_) {
            taken_[static_cast<std::size_t>(y * size_ + x)] = true;
        }
    }
    // Takes the first free cell, row by row, and names it as the manager counts.
    std::string PlayFirstFree() {
        for (int i = 0; i < size_ * size_; ++i) {
            if (!taken_[static_cast<std::size_t>(i)]) {
                taken_[static_cast<std::size_t>(i)] = true;
                return std::to_string(i % size_) + "," + std::to_string(i / size_);
            }
        }
        return "ERROR the board is full";
    }
    int Size() const { return size_; }

  private:
    int size_ = 0;
    std::vector<bool> taken_;
};

// Reads a BOARD set-up up to DONE and returns its stones' lines, "x,y,field".
inline std::vector<Command> ReadSetUp() {
    std::vector<Command> stones;
    std::string line;
    while (ReadCommand(line) && line != "DONE") {
        stones.push_back(Parse(line));
    }
    return stones;
}

}  // namespace test_engine
