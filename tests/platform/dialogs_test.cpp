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
#include <filesystem>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <QFileSystemModel>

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

// The file dialog shows a folder and goes by the files' names: it opens none of them. A file
// whose name says nothing of its type is the one Qt's own dialog would read to guess it.
class FileDialogTest : public StandardDialogsTest {
  protected:
    // Opens the file dialog on the folder with every file shown, and closes it once the folder
    // is listed and every file's details have come in.
    void Browse(const std::filesystem::path& folder) {
        StandardDialogs dialogs;
        bool listed = false;
        WhenOpen([&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            files.setNameFilter(QStringLiteral("*"));
            // Qt keeps the last folder a dialog showed for the next one, in the player's files.
            const QString before = files.directory().absolutePath();
            files.setDirectory(QString::fromStdU16String(folder.u16string()));
            auto* model = files.findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            const QModelIndex root = model->index(files.directory().absolutePath());
            listed = QTest::qWaitFor(
                [&] { return !model->canFetchMore(root) && model->rowCount(root) > 0; }, 10000);
            QTest::qWait(300);  // the details of each file, fetched after the names
            files.setDirectory(before);
        });
        EXPECT_EQ(dialogs.ChooseFileToOpen(&owner, QStringLiteral("Otevřít hru"),
                                           QStringLiteral("Hry (*.sgf)")),
                  std::nullopt);
        EXPECT_TRUE(listed);
    }
};

TEST_F(FileDialogTest, AFolderIsShownWithoutReadingItsFiles) {
    const test_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "poznamky";
    std::ofstream(file) << "(;FF[4]GM[4]SZ[15];B[hh])\n";
    // A read shows in the file's access time, once that lies well before its last change;
    // where the system keeps no access times, this test has nothing to see.
    const auto accessed = [&] {
        struct stat status {};
        ::stat(file.c_str(), &status);
        return status.st_atim.tv_sec;
    };
    const auto backdate = [&] {
        const timespec times[2] = {{0, 0}, {0, UTIME_OMIT}};
        ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    };
    backdate();
    const auto before = accessed();
    std::ifstream(file).get();
    if (accessed() == before) {
        GTEST_SKIP() << "reading a file leaves its access time here";
    }
    backdate();
    Browse(folder.Path());
    EXPECT_EQ(accessed(), before) << "the dialog read the file";
}

// A file of the system's own that never ends when read: /proc/kmsg, which only the system's
// administrator may read. A dialog that read it to guess its type would hang for good.
TEST_F(FileDialogTest, TheSystemsSpecialFilesAreShownWithoutReadingThem) {
    if (std::ifstream("/proc/kmsg").fail()) {
        GTEST_SKIP() << "/proc/kmsg cannot be opened here";
    }
    Browse("/proc");
}

}  // namespace
}  // namespace zeltrin::platform
