#include "headless_review.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/game_record.h"
#include "test_support/temp_folder.h"

namespace zeltrin {
namespace {

using test_support::TempFolder;
using test_support::WriteBytes;

// The crosses' open three H8-J8 left alone by the circles on move 6, and the crosses' win
// missed on move 7.
constexpr std::string_view kBlunders =
    "(;FF[4]GM[4]SZ[15]\n;B[hh];W[aa];B[ih];W[oa];B[jh];W[ao];B[cc];W[gh];B[kh];W[lh])\n";
const std::string kBlundersFile = "open_three_left_alone.sgf";

// Enough for these tactics, and quick.
constexpr ReviewSettings kQuick{.nodesPerPosition = 30'000,
                                .forcedWin = {.nodes = 20'000, .maxMoves = 20, .maxThrees = 3}};

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

Outcome ReviewOf(const std::filesystem::path& game,
                 const std::optional<std::filesystem::path>& annotated = std::nullopt) {
    std::ostringstream out;
    std::ostringstream errors;
    const int status = ReviewGameFile(game, annotated, out, errors, kQuick);
    return {status, out.str(), errors.str()};
}

TEST(HeadlessReview, PrintsTheMarkedMovesAndSavesTheAnnotatedGame) {
    TempFolder folder;
    WriteBytes(folder.Path() / kBlundersFile, std::string(kBlunders));
    const std::filesystem::path annotated = folder.Path() / "rozbor.sgf";
    const Outcome run = ReviewOf(folder.Path() / kBlundersFile, annotated);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.out,
              "Tah č. 6 (0 A15): Chyba: soupeř teď vynutí výhru ve 2 tazích (X G8, 0 F8, X K8). "
              "Lepší byl tah 0 G8.\n"
              "Tah č. 7 (X C3): Promarněná vynucená výhra. Lepší byl tah X G8, který vyhrává ve "
              "2 tazích: X G8, 0 F8, X K8.\n");

    // The annotated file opens as the same game, marks and variations aside.
    const std::string text = test_support::ReadBytes(annotated);
    const GameRecord original = ReadGameRecord(kBlunders);
    EXPECT_EQ(ReadGameRecord(text), original) << text;
    for (const std::string_view mark :
         {";W[ao]BM[2]", ";B[cc]BM[1]", "(;B[gh]C[Vynucená výhra ve 2 tazích]", "GB[2]"}) {
        EXPECT_NE(text.find(mark), std::string::npos) << mark << " in " << text;
    }
}

TEST(HeadlessReview, SaysSoWhenNoMoveChangedTheGame) {
    TempFolder folder;
    WriteBytes(folder.Path() / "hra.sgf", "(;GM[4]SZ[19];B[jl];W[ii];B[jg];W[hi];B[kh];W[ij])");
    const Outcome run = ReviewOf(folder.Path() / "hra.sgf");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Žádný tah nezměnil výsledek hry.\n");
}

// A file that cannot be read, holds no game, or cannot be written is told in Czech, with a
// failing status, and nothing is saved.
TEST(HeadlessReview, RefusesABadFileWithACzechError) {
    TempFolder folder;
    WriteBytes(folder.Path() / "text.sgf", "Dobrý den");
    WriteBytes(folder.Path() / "chess.sgf", "(;GM[1];B[aa])");
    WriteBytes(folder.Path() / kBlundersFile, std::string(kBlunders));
    const struct {
        std::filesystem::path game;
        std::optional<std::filesystem::path> annotated;
        std::string error;
    } cases[] = {
        {folder.Path() / "missing.sgf", folder.Path() / "rozbor.sgf",
         "Vazuzive: Soubor nebyl nalezen.\n"},
        {folder.Path(), folder.Path() / "rozbor.sgf",
         "Vazuzive: Vybraná položka je složka, ne soubor se záznamem hry.\n"},
        {folder.Path() / "text.sgf", folder.Path() / "rozbor.sgf",
         "Vazuzive: Soubor není záznam hry ve formátu SGF, nebo je poškozený.\n"},
        {folder.Path() / "chess.sgf", folder.Path() / "rozbor.sgf",
         "Vazuzive: Soubor je záznam jiné hry než piškvorek (GM[1]).\n"},
        {folder.Path() / kBlundersFile, folder.Path() / "none" / "rozbor.sgf",
         "Vazuzive: Složka, do které se má hra uložit, neexistuje; hra nebyla uložena.\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = ReviewOf(c.game, c.annotated);
        EXPECT_EQ(run.status, 1) << c.game;
        EXPECT_EQ(run.errors, c.error) << c.game;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "rozbor.sgf"));
    }
}

}  // namespace
}  // namespace zeltrin
