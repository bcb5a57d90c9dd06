#pragma once

#include <QPushButton>
#include <functional>

namespace zeltrin::platform {

// A push button. A click first takes the keyboard focus, so a field being edited is left (and
// brought into its range) before the click's handler reads it.
class Button final : public QPushButton {
  public:
    Button(QWidget* parent, const QString& caption);

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

  private:
    std::function<void()> onClick_;
};

}  // namespace zeltrin::platform
