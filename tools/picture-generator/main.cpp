// Draws the program's four pictures and its icon and writes them into the
// resources folder given as the only argument.

#include "PictureSet.h"

#include <QGuiApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char **argv)
{
    // The pictures are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        errors << "usage: picture-generator RESOURCES-FOLDER\n";
        return 2;
    }
    try {
        WritePictureSet(QDir(arguments.at(1)));
    } catch (const std::exception &failure) {
        errors << "picture-generator: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
