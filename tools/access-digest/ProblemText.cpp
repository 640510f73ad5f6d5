/*
 * Turns each kind of settings problem into a phrase without a capital or a full stop, since
 * callers put it after words of their own, as ReadBackFault() does. Which of the problem's fields
 * are read depends on its kind, so whoever reports a kind must fill in those used here.
 */
#include "ProblemText.h"

#include <cstring>

QString ProblemText(const SettingsProblem &problem)
{
    switch (problem.kind) {
    case SettingsProblem::Kind::SystemError:
        // Uses the error number kept in the problem, as errno may have changed since.
        return QString::fromLocal8Bit(std::strerror(problem.systemError));
    case SettingsProblem::Kind::DanglingLink:
        return QStringLiteral("it is a symbolic link to nothing");
    case SettingsProblem::Kind::DanglingFolderLink:
        return QStringLiteral("its folder %1 is a symbolic link to nothing").arg(problem.subject);
    case SettingsProblem::Kind::NotARegularFile:
        return QStringLiteral("it is not a regular file");
    case SettingsProblem::Kind::TooLarge:
        return QStringLiteral("it is larger than 64 KiB");
    case SettingsProblem::Kind::Empty:
        return QStringLiteral("it is empty");
    case SettingsProblem::Kind::NotText:
        return QStringLiteral("line %1 is not text").arg(problem.line);
    case SettingsProblem::Kind::MalformedLine:
        return QStringLiteral("line %1 is neither a setting, a section header nor a comment")
            .arg(problem.line);
    case SettingsProblem::Kind::DuplicateSetting:
        return QStringLiteral("it sets AccessPasswordDigest twice, on lines %1 and %2")
            .arg(problem.line)
            .arg(problem.otherLine);
    case SettingsProblem::Kind::NearMissKey:
        return QStringLiteral("the key \"%1\" on line %2 seems to mean AccessPasswordDigest: "
                              "correct or remove that line first")
            .arg(problem.subject)
            .arg(problem.line);
    // Here line is the setting's and otherLine the header's, in whose section it stands.
    case SettingsProblem::Kind::NearMissHeader:
        return QStringLiteral("line %1 sets AccessPasswordDigest under the header \"%2\" of "
                              "line %3, which seems to mean [General]: correct that header first")
            .arg(problem.line)
            .arg(problem.subject)
            .arg(problem.otherLine);
    }
    // Reached only by a value outside the cases above. Without a default label, a compiler can
    // warn of a kind that has no text.
    return {};
}
