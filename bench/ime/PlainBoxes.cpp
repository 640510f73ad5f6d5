// Two of Qt's own line edits, the yardstick for what an input method leaves in Project1's
// clock boxes: "plain" is never written by the program, "rewritten" gets the time written
// into it every second with setText and its cursor put at the start, as Project1's time box
// does. Each is named for AT-SPI by its role, and every input method event that reaches a box
// is written to standard output, so that a run shows what the input method sent.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

namespace {

class InputMethodLog : public QObject
{
protected:
    bool eventFilter(QObject *box, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod) {
            const auto *input = static_cast<QInputMethodEvent *>(event);
            std::printf("%s: preedit \"%s\", commit \"%s\"\n", qPrintable(box->objectName()),
                        qPrintable(input->preeditString()), qPrintable(input->commitString()));
            std::fflush(stdout);
        }
        return false;
    }
};

QLineEdit *Box(const QString &name, QObject *log)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    box->setAccessibleName(name);
    box->installEventFilter(log);
    return box;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    InputMethodLog log;
    QWidget window;
    window.setWindowTitle(QStringLiteral("PlainBoxes"));
    auto *layout = new QVBoxLayout(&window);
    QLineEdit *plain = Box(QStringLiteral("plain"), &log);
    QLineEdit *rewritten = Box(QStringLiteral("rewritten"), &log);
    layout->addWidget(plain);
    layout->addWidget(rewritten);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, rewritten, [rewritten] {
        rewritten->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        rewritten->setCursorPosition(0);
    });
    clock.start(1000);
    window.resize(300, 100);
    window.show();
    return application.exec();
}
