#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "platform/widgets/dialogs.h"

namespace zeltrin::test_support {

// Boxes and dialogs that return at once: boxes are recorded, and the colour dialog gives the
// answers the test queued (a colour, or nothing for a cancelled dialog).
class RecordingDialogs final : public platform::Dialogs {
  public:
    struct Box {
        enum Kind { kInformation, kError } kind;
        QString title;
        QString text;
        friend bool operator==(const Box&, const Box&) = default;
    };

    void ShowInformation(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({Box::kInformation, title, text});
    }
    void ShowError(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({Box::kError, title, text});
    }
    std::optional<platform::Color> ChooseColor(QWidget*, platform::Color initial) override {
        colorsOffered.push_back(initial);
        if (colorAnswers.empty()) {
            return std::nullopt;
        }
        const std::optional<platform::Color> answer = colorAnswers.front();
        colorAnswers.pop_front();
        return answer;
    }

    std::vector<Box> boxes;
    std::deque<std::optional<platform::Color>> colorAnswers;
    std::vector<platform::Color> colorsOffered;
};

}  // namespace zeltrin::test_support
