#include "PasswordInput.h"

#include "EchoOffTerminal.h"
#include "Exception.h"
#include "SystemError.h"

#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <vector>

#include <sodium.h>

namespace {

void WaitForInput(int fd, int signalFd)
{
    pollfd watched[] = {{fd, POLLIN, 0}, {signalFd, POLLIN, 0}};
    while (poll(watched, 2, -1) < 0) {
        if (errno != EINTR)
            throw Exception(SystemError(QStringLiteral("cannot wait for standard input")));
    }
    // The signal is left pending: once the terminal is restored, it ends the program.
    if (watched[1].revents & POLLIN)
        throw Interrupted{};
}

// Whether another read is needed: the line is not yet complete. A line ends at LF, CR LF or a
// lone CR: the password box takes a pasted text up to a CR too, so a CR kept in the password
// could never be typed.
bool AppendUpToLineEnd(SecretBuffer &line, const char *bytes, size_t count)
{
    const char *end =
        std::find_if(bytes, bytes + count, [](char byte) { return byte == '\n' || byte == '\r'; });
    line.Append(bytes, size_t(end - bytes));
    return end == bytes + count;
}

// Reads to the first line end or the end of the input; signalFd, when not -1, interrupts.
SecretBuffer ReadLine(int fd, int signalFd)
{
    SecretBuffer line;
    char chunk[4096];
    bool more = true;
    while (more) {
        if (signalFd >= 0)
            WaitForInput(fd, signalFd);
        const ssize_t count = read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw Exception(SystemError(QStringLiteral("cannot read standard input")));
        more = count > 0 && AppendUpToLineEnd(line, chunk, size_t(count));
        sodium_memzero(chunk, sizeof chunk);
        if (line.Bytes().size() > qsizetype(MaximumPasswordLength))
            throw Exception(QStringLiteral("the password is longer than %1 bytes; nothing was done")
                                .arg(MaximumPasswordLength));
    }
    return line;
}

bool IsUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    std::vector<QChar> text(decoder.requiredSpace(bytes.size()));
    decoder.appendToBuffer(text.data(), bytes);
    sodium_memzero(text.data(), text.size() * sizeof(QChar));
    return !decoder.hasError();
}

// Control characters but the tab: C0, DEL and C1 (U+0080 to U+009F, C2 80 to C2 9F in UTF-8).
// No key gives one at the login window, and a password that holds one is rather a file's bytes
// than one that someone means to type. The tab is a blank, and a pasted one reaches the box.
bool HoldsControlCharacter(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto code = static_cast<unsigned char>(bytes[i]);
        const bool c1 = code == 0xC2 && i + 1 < bytes.size() &&
                        static_cast<unsigned char>(bytes[i + 1]) <= 0x9F;
        if ((code < 0x20 && code != '\t') || code == 0x7F || c1)
            return true;
    }
    return false;
}

void Prompt(const char *text)
{
    std::fputs(text, stderr);
    std::fflush(stderr);
}

SecretBuffer ReadFromTerminal(int fd)
{
    const EchoOffTerminal terminal(fd);
    Prompt("Password: ");
    SecretBuffer first = ReadLine(fd, terminal.SignalFd());
    if (first.Bytes().isEmpty())
        return first;
    Prompt("The same password again: ");
    const SecretBuffer second = ReadLine(fd, terminal.SignalFd());
    if (first.Bytes() != second.Bytes())
        throw Exception(QStringLiteral("the two passwords differ; nothing was done"));
    return first;
}

} // namespace

SecretBuffer ReadPassword(int fd)
{
    SecretBuffer password = isatty(fd) ? ReadFromTerminal(fd) : ReadLine(fd, -1);
    if (password.Bytes().isEmpty())
        throw Exception(QStringLiteral("the password is empty; nothing was done"));
    if (!IsUtf8(password.Bytes()))
        throw Exception(QStringLiteral("the password is not UTF-8 text; nothing was done"));
    if (HoldsControlCharacter(password.Bytes()))
        throw Exception(QStringLiteral("the password holds a control character (a NUL, an "
                                       "escape or the like), which no key types at the login "
                                       "window; nothing was done"));
    return password;
}
