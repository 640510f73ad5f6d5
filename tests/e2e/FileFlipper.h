#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <thread>

// A file replaced over and over, by rename, with each of some texts in turn, from the moment
// this is made until it goes: an administrator's tool, or a synced folder, replacing a settings
// file while the program reads it. Each text is written beside the file first, so that a
// reader finds one of them whole, never a part. A text given twice is there twice as long.
class FileFlipper
{
public:
    FileFlipper(const QString &file, const QList<QByteArray> &texts);
    // Stops and leaves one of the texts in place.
    ~FileFlipper();
    FileFlipper(const FileFlipper &) = delete;
    FileFlipper &operator=(const FileFlipper &) = delete;

    // How many times the file has been replaced so far.
    int Flips() const { return flips.load(); }
    // Why a replacement failed, which stops the flipping; empty while none has.
    QString Error() const;

private:
    void Run(const QByteArray &file, const QList<QByteArray> &texts);
    bool Replace(const QByteArray &file, const QByteArray &staged, const QByteArray &text);

    std::atomic<bool> stopping{false};
    std::atomic<int> flips{0};
    std::atomic<int> failure{0};
    std::thread thread;
};
