/*
 * Checks the spoken Czech phrases for cells, moves and results, which name the sides křížek and
 * kolečko in words where the written texts use X and 0.
 */
#include "ui/words/board_words.h"

#include <gtest/gtest.h>

namespace zeltrin {
namespace {

TEST(BoardWords, CellsByTheirCoordinateAndWhatStandsOnThem) {
    EXPECT_EQ(CellText({10, 10}, kCross), "J10, křížek");
    EXPECT_EQ(CellText({9, 11}, kCircle), "I11, kolečko");
    EXPECT_EQ(CellText({11, 9}, kNoSide), "K9, prázdné");
    EXPECT_EQ(CellText({26, 26}, kNoSide), "Z26, prázdné");
}

TEST(BoardWords, WhatHappensAsAScreenReaderSaysIt) {
    EXPECT_EQ(MoveSaying(kCross, {10, 10}), "křížek J10");
    EXPECT_EQ(MoveSaying(kCircle, {1, 1}), "kolečko A1");
    EXPECT_EQ(TakeBackSaying(kCircle, {11, 11}), "vrácen tah kolečko K11");
    EXPECT_EQ(ResultSaying(GameResult::kCrossWon), "křížek vyhrál");
    EXPECT_EQ(ResultSaying(GameResult::kCircleWon), "kolečko vyhrálo");
    EXPECT_EQ(ResultSaying(GameResult::kDrawn), "remíza");
    EXPECT_EQ(ResultSaying(GameResult::kOpen), "");
    // An empty first part adds no comma, so a message can be built up from nothing, one saying at
    // a time.
    EXPECT_EQ(JoinedSayings(JoinedSayings("", "křížek J10"), "kolečko K11"),
              "křížek J10, kolečko K11");
}

}  // namespace
}  // namespace zeltrin
