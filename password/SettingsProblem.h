#pragma once

#include <QString>

// Why a settings file that is there can't be used. The program and access-digest each put
// it in words of their own.
struct SettingsProblem
{
    enum class Kind
    {
        SystemError,        // open() or read() failed; systemError holds errno
        DanglingLink,       // a symbolic link to nothing
        DanglingFolderLink, // subject, a folder of the path, is a symbolic link to nothing
        NotARegularFile,    // a folder, a fifo, a device, a socket
        TooLarge,           // more than SettingsFile::MaximumSize bytes
        Empty,              // no byte, or blank lines only
        NotText,            // line holds bytes that are not UTF-8 text, or control characters
        MalformedLine,      // line is no setting, section header, comment or blank line
        DuplicateSetting,   // the setting twice in the general section, at line and otherLine
        NearMissKey,        // line's key, subject as shown, seems to mean the setting's
        NearMissHeader,     // line sets the key in the section that starts at otherLine, under
                            // the header subject, which seems to mean [General]
    };

    Kind kind;
    int systemError = 0;
    int line = 0;
    int otherLine = 0;
    QString subject{};
};
