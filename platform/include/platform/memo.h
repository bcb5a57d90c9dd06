#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace zeltrin::platform {

// A read-only list of lines with a vertical scroll bar, always scrolled to its last line.
class Memo final : public QPlainTextEdit {
  public:
    explicit Memo(QWidget* parent);

    void Append(const QString& line);
    void Clear();
    QStringList Lines() const;
};

}  // namespace zeltrin::platform
