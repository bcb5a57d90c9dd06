#include "platform/memo.h"

#include <QScrollBar>
#include <QTextBlock>

#include "platform/fonts.h"

namespace zeltrin::platform {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setUndoRedoEnabled(false);
    setFont(MoveListFont());
}

void Memo::Append(const QString& line) {
    appendPlainText(line);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void Memo::Clear() {
    clear();
}

QStringList Memo::Lines() const {
    QStringList lines;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        lines.append(block.text());
    }
    if (lines.size() == 1 && lines.front().isEmpty()) {
        lines.clear();
    }
    return lines;
}

}  // namespace zeltrin::platform
