#pragma once

#include <string>
#include <string_view>

namespace zeltrin {

// The main window's own words beyond its controls' captions, in Czech: its title, the greeting,
// the help box, its commands and its file dialogs.

inline constexpr std::string_view kProgramTitle = "Zeltrin";
// The title while another program plays, by its short name (BrainShortName): "Zeltrin – Pela".
std::string TitleWithProgram(std::string_view shortName);

// The one-time greeting over the first empty board: what the game is, and where its extras are.
inline constexpr std::string_view kNoticeTitle = "Information";
inline constexpr std::string_view kNoticeText =
    "Vítejte ve hře Zeltrin: kdo první složí pět v řadě, vyhrává. Klávesy ukáže F1, další "
    "příkazy pravé tlačítko myši na seznamu tahů.";

// The help box. Each line is a paragraph of its own, and the box wraps it to its width.
inline constexpr std::string_view kHelpTitle = "Nápověda";
inline constexpr std::string_view kHelpText =
    "F1 ukáže tuto nápovědu. Pravé tlačítko myši na seznamu tahů nabídne všechny příkazy; "
    "příkaz, který teď nic neudělá, je šedý.\n"
    "\n"
    "Klepnutí na pole kterýmkoli tlačítkem myši: tah (proti počítači odpoví počítač).\n"
    "Šipky: kurzor na ploše (první ukáže poslední tah nebo střed). Home, End, PageUp, PageDown: "
    "na kraj řádku nebo sloupce. Mezerník nebo Enter: tah na pole kurzoru.\n"
    "\n"
    "Ctrl+Z nebo Backspace: vrátit tah (proti počítači celé kolo, tah počítače i váš). Na "
    "začátku nové hry vrátí hru, kterou nová hra nahradila.\n"
    "Ctrl+Y nebo Ctrl+Shift+Z: znovu vrácený tah (proti počítači i s jeho odpovědí).\n"
    "Ctrl+Home, Ctrl+End: na začátek hry, na konec hry.\n"
    "Ctrl+H: nápověda tahu; pole, které by zvolil počítač, třikrát blikne.\n"
    "Ctrl+M: označit poslední tah.\n"
    "Ctrl+R: rozbor v okně vedle hry: hodnocení pozice, nejlepší tahy a pokračování (i na "
    "ploše), hledání vynucené výhry a průchod celou hrou s tahy, které změnily výsledek.\n"
    "Ctrl+S: uložit hru do souboru SGF.\n"
    "Ctrl+O: otevřít uloženou hru (také „Vazuzive HRA.sgf“ při spuštění).\n"
    "Ctrl+C: kopírovat tahy, vybrané řádky, jinak celý seznam.\n"
    "Ctrl+A: vybrat všechny tahy.\n"
    "\n"
    "Nabídka Soupeř: Základní počítač, nebo silnější Pokročilý, Zkušený, Mistr a Velmistr, nebo "
    "jiný program pro turnaje piškvorek (také „Vazuzive --brain PROGRAM“) a jeho čas na tah. "
    "Začíná počítač: ve hře proti počítači hraje počítač křížky a táhne první. Statistika: "
    "výhry, prohry a remízy proti každému soupeři. Volby se pamatují.\n"
    "\n"
    "Řádky seznamu tahů se vybírají myší.";
// The help box while another program plays: the help, then the program by its whole name and
// its file.
std::string HelpWithProgram(std::string_view programName, std::string_view programFile);

// The commands, as the move list's context menu names them.
inline constexpr std::string_view kCopyCommand = "Kopírovat";
inline constexpr std::string_view kSelectAllCommand = "Vybrat vše";
inline constexpr std::string_view kTakeBackCommand = "Vrátit tah";
inline constexpr std::string_view kReplayCommand = "Znovu";
inline constexpr std::string_view kToStartCommand = "Na začátek";
inline constexpr std::string_view kToEndCommand = "Na konec";
inline constexpr std::string_view kHintCommand = "Nápověda tahu";
inline constexpr std::string_view kMarkCommand = "Označit poslední tah";
inline constexpr std::string_view kSaveCommand = "Uložit hru…";
inline constexpr std::string_view kOpenCommand = "Otevřít hru…";
inline constexpr std::string_view kHelpCommand = "Nápověda";

// The file dialogs for saved games, and the box about an opened game's moves left out.
inline constexpr std::string_view kGameFilter = "Hry SGF (*.sgf);;Všechny soubory (*)";
inline constexpr std::string_view kSaveGameTitle = "Uložit hru";
inline constexpr std::string_view kOpenGameTitle = "Otevřít hru";

}  // namespace zeltrin
