#pragma once

// What the misbehaving test brains share: reading the manager's commands and, where a brain
// plays at all, playing the first free cell. Each brain is its own small program, so that a
// test starts exactly the fault it wants.

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace test_brain {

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

// The board as far as the brain follows it.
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

// A brain that plays the first free cells through a whole session. `heard` sees every line
// the manager writes, a BOARD set-up's too; `moving` runs before each move (it may end the
// program); without `knowsRestart`, RESTART is an unknown command; a START that `playsOn` refuses
// gets "ERROR unsupported size". Returns main()'s status.
struct FirstFreeBrain {
    std::string name;
    std::function<void(const std::string&)> heard = [](const std::string&) {};
    std::function<void()> moving = [] {};
    bool knowsRestart = true;
    std::function<bool(int boardSize)> playsOn = [](int) { return true; };

    int Run() const {
        Board board;
        const auto move = [&] {
            moving();
            Say(board.PlayFirstFree());
        };
        std::string line;
        while (ReadCommand(line)) {
            heard(line);
            const Command command = Parse(line);
            if (command.word == "START" && !playsOn(command.numbers[0])) {
                Say("ERROR unsupported size");
            } else if (command.word == "START") {
                board.Reset(command.numbers[0]);
                Say("OK");
            } else if (command.word == "RESTART" && knowsRestart) {
                board.Reset(board.Size());
                Say("OK");
            } else if (command.word == "BEGIN") {
                move();
            } else if (command.word == "TURN") {
                board.Take(command.numbers[0], command.numbers[1]);
                move();
            } else if (command.word == "BOARD") {
                board.Reset(board.Size());
                while (ReadCommand(line)) {
                    heard(line);
                    if (line == "DONE") {
                        break;
                    }
                    const Command stone = Parse(line);
                    board.Take(stone.numbers[0], stone.numbers[1]);
                }
                move();
            } else if (command.word == "ABOUT") {
                SayAbout(name);
            } else if (command.word == "END") {
                return 0;
            } else if (command.word != "INFO") {
                Say("UNKNOWN " + line);
            }
        }
        return 0;
    }
};

}  // namespace test_brain
