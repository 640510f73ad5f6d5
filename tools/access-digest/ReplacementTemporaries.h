#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// The temporary files that FileReplacement writes beside a file: ".NAME.XXXXXX" in its folder,
// mkostemp() putting six letters or digits in place of the X's.
namespace ReplacementTemporaries {

// A temporary file left by a run that was killed (SIGKILL, a power cut) is taken for stale
// once it has not been written for this long: the write of a settings file takes milliseconds,
// so that another run's temporary file is never taken.
inline constexpr std::chrono::minutes StaleAfter{10};

// The template for mkostemp().
QByteArray Template(const QString &file);

// Removes the stale temporary files beside file: of its name, regular (not a link, nor a
// folder), owned by the effective user and not written for StaleAfter. What can't be removed
// is left.
void RemoveStale(const QString &file);

} // namespace ReplacementTemporaries
