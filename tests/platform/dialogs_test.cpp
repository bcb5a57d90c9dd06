#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/widgets/dialogs.h"
#include "test_support/temp_folder.h"

namespace zeltrin::platform {
namespace {

// The captions of the dialog's labels and buttons.
QStringList Texts(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts.append(button->text());
    }
    return texts;
}

bool QtsCzechTranslationInstalled() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_cs.qm"));
}

// Whether any Qt translation is in use: Qt's own texts then read otherwise.
bool QtTextsTranslated() {
    return QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:");
}

// A window the boxes and dialogs belong to, with the keyboard.
class StandardDialogsTest : public ::testing::Test {
  protected:
    StandardDialogsTest() {
        owner.resize(200, 100);
        owner.show();
        owner.activateWindow();
    }

    // Runs `inspect` on the modal dialog once it is open, and then closes it.
    static void WhenOpen(std::function<void(QDialog&)> inspect) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, inspect = std::move(inspect)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                return;
            }
            poll->stop();
            poll->deleteLater();
            inspect(*dialog);
            dialog->reject();
        });
        poll->start(1);
    }

    QWidget owner;
};

TEST_F(StandardDialogsTest, EachDialogHasTheKeyboardAndGivesItBackToItsWindow) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    StandardDialogs dialogs;
    bool hadKeyboard = false;
    WhenOpen([&](QDialog& box) {
        hadKeyboard = QTest::qWaitForWindowActive(&box);
        EXPECT_EQ(Texts(box).filter(QStringLiteral("OK")).size(), 1);
    });
    dialogs.ShowInformation(&owner, QStringLiteral("Zeltrin"), QStringLiteral("Ahoj"));
    EXPECT_TRUE(hadKeyboard);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&owner)) << "the window has the keyboard again";

    hadKeyboard = false;
    WhenOpen([&](QDialog& dialog) { hadKeyboard = QTest::qWaitForWindowActive(&dialog); });
    EXPECT_EQ(dialogs.ChooseFileToSave(&owner, QStringLiteral("Uložit hru"),
                                       QStringLiteral("Hry (*.sgf)"), QStringLiteral("sgf")),
              std::nullopt);
    EXPECT_TRUE(hadKeyboard);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
}

TEST_F(StandardDialogsTest, QtsCzechTextsComeWithTheFirstFileOrColourDialog) {
    if (!QtsCzechTranslationInstalled()) {
        GTEST_SKIP() << "Qt's Czech translation (qt6-translations-l10n) is not installed";
    }
    StandardDialogs dialogs;
    EXPECT_FALSE(QtTextsTranslated()) << "nothing is read at the start";
    WhenOpen([](QDialog&) {});
    dialogs.ShowError(&owner, QStringLiteral("Zeltrin"), QStringLiteral("Chyba."));
    EXPECT_FALSE(QtTextsTranslated()) << "nor for a box";

    WhenOpen([](QDialog& dialog) {
        ASSERT_NE(qobject_cast<QColorDialog*>(&dialog), nullptr);
        const QStringList texts = Texts(dialog);
        EXPECT_TRUE(texts.contains(QStringLiteral("Základní &barvy")))
            << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Zrušit"))) << texts.join('|').toStdString();
    });
    EXPECT_EQ(dialogs.ChooseColor(&owner, Color(0x0000FFu)), std::nullopt);

    WhenOpen([](QDialog& dialog) {
        ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
        const QStringList texts = Texts(dialog);
        EXPECT_TRUE(texts.contains(QStringLiteral("Hledat v:"))) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Zrušit"))) << texts.join('|').toStdString();
    });
    EXPECT_EQ(dialogs.ChooseFileToOpen(&owner, QStringLiteral("Otevřít hru"),
                                       QStringLiteral("Hry (*.sgf)")),
              std::nullopt);

    WhenOpen([](QDialog& box) {
        EXPECT_EQ(Texts(box).filter(QStringLiteral("OK")), QStringList{QStringLiteral("OK")})
            << "a box's button reads as before";
    });
    dialogs.ShowInformation(&owner, QStringLiteral("Zeltrin"), QStringLiteral("Ahoj"));
}

TEST_F(StandardDialogsTest, WithoutQtsTranslationTheDialogsKeepTheirEnglishTexts) {
    const test_support::TempFolder empty;
    StandardDialogs dialogs(QString::fromStdU16String(empty.Path().u16string()));
    WhenOpen([](QDialog& dialog) {
        const QStringList texts = Texts(dialog);
        EXPECT_TRUE(texts.contains(QStringLiteral("&Basic colors")))
            << texts.join('|').toStdString();
    });
    EXPECT_EQ(dialogs.ChooseColor(&owner, Color(0x0000FFu)), std::nullopt);
    EXPECT_FALSE(QtTextsTranslated());
}

}  // namespace
}  // namespace zeltrin::platform
