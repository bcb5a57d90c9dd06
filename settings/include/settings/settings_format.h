#pragma once

#include "platform/text_file.h"
#include "platform/text_reader.h"
#include "settings/settings.h"

namespace zeltrin {

// The settings file's 21 lines, one value each, every line ending in CR LF:
//
//   1 CellSize              8 GridColor           15 main window width (outer frame)
//   2 BoardSize             9 CrossColor          16 settings window left
//   3 CrossMargin          10 CircleColor         17 settings window top
//   4 CircleMargin         11 Aggressiveness      18 settings window client height
//   5 main window colour   12 main window left    19 settings window client width
//   6 main window font     13 main window top     20 GameMode: "Sam", "Dva" or "PC"
//   7 CellColor            14 main window height  21 move list shown: "TRUE" or "FALSE"
//
// Lines 1 to 19 are decimal integers, colours as signed 32-bit numbers. Reading and writing
// live together here so that the order cannot drift apart between them.

// Reads the lines into the record, each value as soon as it is read, so that a failure keeps
// the values before it and leaves the rest as they were. A word that names no kind of game
// leaves GameMode alone; only "TRUE" shows the move list. Afterwards, also when the reading
// failed, every ranged value is brought into its range; the failure (InOutError) then goes on
// to the caller.
void ReadSettings(platform::TextReader& reader, Settings& settings);

// Writes the 21 lines to a file open for writing.
void WriteSettings(platform::TextFile& file, const Settings& settings);

}  // namespace zeltrin
