/*
 * Replaces a file on a background thread that runs from construction until the destructor joins
 * it. A round writes one text to a staged file and renames it over the target. The first step that
 * fails stores its errno, which ends the loop and which Error() turns into words. Thread and owner
 * communicate through the three atomics.
 */
#include "FileFlipper.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// The thread gets its own copies of the name and the texts. It is the last member, so the atomics
// exist before Run() uses them.
FileFlipper::FileFlipper(const QString &file, const QList<QByteArray> &texts)
    : thread(&FileFlipper::Run, this, QFile::encodeName(file), texts)
{}

FileFlipper::~FileFlipper()
{
    stopping = true;
    thread.join();
}

QString FileFlipper::Error() const
{
    const int number = failure.load();
    return number == 0 ? QString()
                       : QStringLiteral("replacing the file failed: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(number)));
}

void FileFlipper::Run(const QByteArray &file, const QList<QByteArray> &texts)
{
    const QByteArray staged = file + ".flip";
    // `texts` needs at least one entry, as texts[0] is read at once.
    for (qsizetype next = 0; !stopping && Replace(file, staged, texts[next]);
         next = (next + 1) % texts.size()) {
        ++flips;
        // Paced, not waiting for anything: some hundreds of replacements in the tenth of a
        // second that a verification takes, without a core kept busy on them.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

bool FileFlipper::Replace(const QByteArray &file, const QByteArray &staged, const QByteArray &text)
{
    const int fd = open(staged.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        failure = errno;
        return false;
    }
    const bool whole = write(fd, text.constData(), text.size()) == text.size();
    // Taken before close(), which may change errno.
    const int writeError = whole ? 0 : (errno != 0 ? errno : EIO);
    if (close(fd) != 0 || !whole) {
        failure = whole ? errno : writeError;
        return false;
    }
    if (rename(staged.constData(), file.constData()) != 0) {
        failure = errno;
        return false;
    }
    return true;
}
