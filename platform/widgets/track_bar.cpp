/*
 * A horizontal slider that runs onChange_ when the user moves it, but not when SetPosition does.
 */
#include "platform/widgets/track_bar.h"

#include "platform/widgets/form.h"

namespace zeltrin::platform {

TrackBar::TrackBar(QWidget* parent, int minimum, int maximum, int position)
    : QSlider(Qt::Horizontal, parent) {
    setRange(minimum, maximum);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2);
    SetPosition(position);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (!settingPosition_ && onChange_) {
            RunHandler(this, onChange_);
        }
    });
}

void TrackBar::SetPosition(int position) {
    // Qt emits valueChanged from within setValue, so the flag has to be up before the call and
    // down after it.
    settingPosition_ = true;
    setValue(position);  // Qt brings it into range
    settingPosition_ = false;
}

}  // namespace zeltrin::platform
