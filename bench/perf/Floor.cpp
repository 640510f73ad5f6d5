// The least a Qt Widgets clock of the login window's size can cost: one window, three labels,
// two edit boxes and a one-second timer that rewrites the boxes and recolours the labels.
// With --images it also decodes the program's three pictures and shows one, as the login and
// content windows do.
#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstring>

namespace {

void SetColour(QLabel &label, bool blue)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, blue ? Qt::blue : Qt::white);
    label.setPalette(palette);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const bool images = argc > 2 && std::strcmp(argv[1], "--images") == 0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(803, 605);
    window.move(85, 114);
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);

    // The pictures are read from files, not compiled in: the folder comes after --images.
    std::array<QImage, 3> pictures;
    QLabel picture(&window);
    if (images) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const std::array<const char *, 3> names{"hacker.jpg", "waterfall.jpg", "credits.jpg"};
        for (std::size_t index = 0; index < names.size(); ++index)
            pictures[index].load(folder + QLatin1Char('/') + QLatin1String(names[index]));
        picture.setGeometry(420, 40, 360, 520);
        picture.setPixmap(QPixmap::fromImage(pictures[1]).scaled(picture.size()));
    }

    std::array<QLabel, 3> labels;
    const std::array<const char *, 3> texts{"type the password here", "title", "credits"};
    for (std::size_t index = 0; index < labels.size(); ++index) {
        labels[index].setParent(&window);
        labels[index].setText(QLatin1String(texts[index]));
        labels[index].setGeometry(40, 40 + int(index) * 60, 300, 30);
        SetColour(labels[index], false);
    }
    QLineEdit time(&window);
    time.setGeometry(168, 300, 121, 40);
    QLineEdit date(&window);
    date.setGeometry(168, 360, 121, 40);

    bool blue = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const QDateTime now = QDateTime::currentDateTime();
        time.setText(now.toString(QStringLiteral("HH:mm:ss")));
        date.setText(now.toString(QStringLiteral("dd.MM.yyyy")));
        blue = !blue;
        for (QLabel &label : labels)
            SetColour(label, blue);
    });
    timer.start(1000);

    window.show();
    return QApplication::exec();
}
