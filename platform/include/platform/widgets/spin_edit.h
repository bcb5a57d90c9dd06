#pragma once

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zeltrin::platform {

// A number field with up and down arrows:
// - its value is the integer its text spells, or its minimum when the text is no integer; a
//   typed number is not brought into range while the field is being edited;
// - setting a value (the arrows and the up and down keys add or take one) brings it into
//   min..max and writes it as the text;
// - the change handler runs whenever the text changes (typing, the arrows, or the program
//   setting a different value), and not when the value shown is set again;
// - when the keyboard focus leaves the field with a value outside min..max, the value is brought
//   into range; a text that is no integer stays, as its value is the minimum anyway.
class SpinEdit final : public QWidget {
  public:
    SpinEdit(QWidget* parent, std::int32_t minimum, std::int32_t maximum, std::int32_t value);

    std::int32_t Minimum() const { return minimum_; }
    std::int32_t Maximum() const { return maximum_; }
    std::int32_t Value() const;
    void SetValue(std::int64_t value);
    QString Text() const { return edit_ ? edit_->text() : pendingText_; }
    // The edit field of the spin edit, made now if it was not made yet.
    QLineEdit& Edit();
    void setVisible(bool visible) override;

    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Step(int steps);
    void ReportChange();
    void LayOutParts();

    std::int32_t minimum_;
    std::int32_t maximum_;
    QToolButton up_;
    QToolButton down_;
    // An edit field loads the font as soon as it is made. It is made when the spin edit first
    // shows (a window created at the start but not yet opened costs no font work); until then
    // the text waits here.
    std::unique_ptr<QLineEdit> edit_;
    QString pendingText_;
    std::function<void()> onChange_;
};

// The integer a text spells (ParseInteger), after blanks before it.
std::optional<std::int32_t> IntegerOf(const QString& text);

}  // namespace zeltrin::platform
