#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>

// A secret text held as its code points, away from Qt's strings: in pages of its own that
// are kept out of core dumps and, where the limit allows, out of the swap, and wiped when
// they go and each time the text moves to other ones. A code point is one character
// here, whatever its size in UTF-16; a surrogate without its other half is no character
// and is dropped on the way in. Each character takes as many bytes as the widest one held
// needs (1 up to U+00FF, 2 up to U+FFFF, else 4), so a long pasted Latin text costs a byte
// a character.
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
    // The bytes each character takes at present.
    int CharacterWidth() const { return width; }

    // How many characters `text` has, lone surrogates left out.
    static int CharacterCount(QStringView text);

private:
    // Room for at least `needed` characters of `newWidth` bytes, those held moved (and
    // widened) and their old place wiped.
    void Reserve(int needed, int newWidth);
    char32_t At(int index) const;
    void Put(int index, char32_t character);

    unsigned char *data = nullptr;
    size_t bytes = 0;
    int width = 1;
    int size = 0;
};
