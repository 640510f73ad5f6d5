#pragma once

#include "DeferredSignals.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// New contents for a file, written to a temporary file beside it and put in its place only
// once they are wholly on disk: whenever the writer is stopped, the file holds either its old
// contents or the new ones, never a part. Without Commit() the temporary file goes. SIGINT,
// SIGTERM, SIGHUP and SIGQUIT are held back meanwhile: one that comes ends the program once the
// temporary file is gone, before the file is replaced if it came before then. What a killed
// writer left beside the file, the next one removes (ReplacementTemporaries).
class FileReplacement
{
public:
    // Raises Exception when the temporary file can't be made with the mode.
    FileReplacement(const QString &file, mode_t mode);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Writes bytes and puts them in the file's place; raises Exception when this fails, and
    // Interrupted when a signal held back would end the program.
    void Commit(const QByteArray &bytes);

private:
    void WriteAll(const QByteArray &bytes);
    void Close();

    // First, so that it holds the signals back from before the temporary file is made until
    // after it is gone.
    DeferredSignals deferred;
    QString file;
    QByteArray temporary;
    int fd = -1;
    bool committed = false;
};
