#include "gomocup/wire_format.h"

namespace zeltrin {

std::string CellOnWire(BoardCell cell) {
    return std::to_string(cell.column - 1) + "," + std::to_string(cell.row - 1);
}

std::string WireText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace zeltrin
