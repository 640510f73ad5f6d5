#pragma once

#include <QByteArray>
#include <QString>

// A name in a settings file that seems to mean another one without being it: a key typed with
// a slip, or copied with characters that don't show. Read as "not that key", it would let the
// setting it was meant to be go unseen.
namespace NearMissName {

// Whether written (UTF-8) is not meant but becomes it once the characters that don't show are
// left out (byte-order marks, zero-width and other format characters, spaces of every kind,
// control characters) and the case is folded, or is then at most two letters away from it:
// two insertions, deletions or replacements of one letter.
bool Is(const QByteArray &written, const QByteArray &meant);

// written as a report shows it: each character that doesn't show, but the space, as
// <U+XXXX>, so that the reader sees why it is not the name it looks like.
QString Shown(const QByteArray &written);

} // namespace NearMissName
