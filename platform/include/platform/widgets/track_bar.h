#pragma once

#include <QSlider>
#include <functional>

namespace zeltrin::platform {

// A horizontal track bar with a tick mark below every position. Setting its position brings the
// number into range and runs no handler; the change handler runs only when the player moves it.
class TrackBar final : public QSlider {
  public:
    TrackBar(QWidget* parent, int minimum, int maximum, int position);

    int Position() const { return value(); }
    void SetPosition(int position);

    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  private:
    bool settingPosition_ = false;
    std::function<void()> onChange_;
};

}  // namespace zeltrin::platform
