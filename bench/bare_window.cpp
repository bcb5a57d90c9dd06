// The floor for the start-up of any Qt program that greets its player: one empty window with an
// information box over it. scripts/startup_bench.sh starts it and the game in turn.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(459, 372);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        QMessageBox::information(&window, QStringLiteral("Information"),
                                 QStringLiteral("An empty window."));
    });
    return QApplication::exec();
}
