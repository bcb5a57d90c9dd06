#pragma once

#include <QString>
#include <deque>
#include <filesystem>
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

    std::optional<std::filesystem::path> ChooseFileToOpen(QWidget*, const QString& title,
                                                          const QString&) override {
        return NextFile(title);
    }
    std::optional<std::filesystem::path> ChooseFileToSave(QWidget*, const QString& title,
                                                          const QString&, const QString&) override {
        return NextFile(title);
    }

    std::vector<Box> boxes;
    std::deque<std::optional<platform::Color>> colorAnswers;
    std::vector<platform::Color> colorsOffered;
    // The file dialogs' answers in turn (nothing: cancelled), and their titles as asked.
    std::deque<std::optional<std::filesystem::path>> fileAnswers;
    std::vector<QString> fileDialogs;

  private:
    std::optional<std::filesystem::path> NextFile(const QString& title) {
        fileDialogs.push_back(title);
        if (fileAnswers.empty()) {
            return std::nullopt;
        }
        std::optional<std::filesystem::path> answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

}  // namespace zeltrin::test_support
