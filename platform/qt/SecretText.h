#pragma once

#include <QString>
#include <QStringView>

// A secret text held as its code points, away from Qt's strings: in pages of its own that
// are kept out of core dumps and, where the limit allows, out of the swap, and wiped when
// they go and each time the text moves to larger ones. A code point is one character
// here, whatever its size in UTF-16; a surrogate without its other half is no character
// and is dropped on the way in.
class SecretText
{
public:
    SecretText() = default;
    ~SecretText();
    SecretText(const SecretText &) = delete;
    SecretText &operator=(const SecretText &) = delete;

    int Size() const { return size; }
    bool IsEmpty() const { return size == 0; }
    // Replaces `count` characters from `position` with those of `text`; how many came in.
    int Replace(int position, int count, QStringView text);
    void Clear();
    bool Equals(QStringView text) const;
    // A copy in a plain string, for the one who checks it.
    QString ToString() const;

    // How many characters `text` has, lone surrogates left out.
    static int CharacterCount(QStringView text);

private:
    // Room for at least `needed` characters, those held moved and their old place wiped.
    void Reserve(int needed);

    char32_t *data = nullptr;
    int capacity = 0;
    int size = 0;
};
