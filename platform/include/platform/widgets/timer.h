#pragma once

#include <QTimer>
#include <functional>

namespace zeltrin::platform {

// A repeating timer of a form. It runs only while enabled, so a disabled timer costs nothing;
// its handler runs under the form's error report.
class Timer final : public QObject {
  public:
    // The owner is a control or a form; the timer goes with it.
    Timer(QObject* owner, int intervalMs);

    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }

    void SetOnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }

  private:
    QTimer timer_;
    std::function<void()> onTimer_;
};

}  // namespace zeltrin::platform
