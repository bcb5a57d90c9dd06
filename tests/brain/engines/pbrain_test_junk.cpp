// A test engine that answers its first command with a megabyte of junk and no line end: NUL
// bytes, bytes that are no UTF-8, escapes and text. Then it reads on and says nothing more.

#include <cstdio>
#include <string>

#include "test_engine.h"

int main() {
    std::string line;
    if (!test_engine::ReadCommand(line)) {
        return 0;
    }
    const std::string pattern("junk \0\x1b[2J\xc3\x28\xff\xfe OK 7,7 ", 26);
    std::string junk;
    while (junk.size() < 1024 * 1024) {
        junk += pattern;
    }
    junk.resize(1024 * 1024);
    std::fwrite(junk.data(), 1, junk.size(), stdout);
    std::fflush(stdout);
    while (test_engine::ReadCommand(line)) {
    }
    return 0;
}
