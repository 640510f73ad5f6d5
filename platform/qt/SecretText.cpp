/*
 * Holds a text as code points of one common width in mapped pages, which are wiped before they are
 * given back. Replace() measures the incoming text, lets Reserve() provide the room and the width,
 * then shifts the tail, wipes what a shorter result leaves over and writes the new characters.
 * Reading and writing both depend on the present width, so it changes only where the characters
 * are moved or dropped. Bytes past the last character stay zero.
 */
#include "SecretText.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

size_t PageSize()
{
    return size_t(sysconf(_SC_PAGESIZE));
}

// Rounds up to whole pages and gives at least one, as mmap() refuses a length of zero: with pages
// of 4096 bytes, 0 gives 4096 and 4097 gives 8192.
size_t PagesFor(size_t needed)
{
    const size_t page = PageSize();
    return std::max<size_t>(1, (needed + page - 1) / page) * page;
}

// A mapping of its own, so that it can be marked: madvise() and mlock() work on whole pages.
// Locking is refused past RLIMIT_MEMLOCK; the text is then only kept out of core dumps.
unsigned char *MapPages(size_t bytes)
{
    void *pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    madvise(pages, bytes, MADV_DONTDUMP);
    mlock(pages, bytes);
    return static_cast<unsigned char *>(pages);
}

void UnmapPages(unsigned char *pages, size_t bytes)
{
    // Wiped before the lock goes, so that the text cannot reach the swap in between;
    // explicit_bzero() is not optimised away, as a memset() before an unmapping could be.
    explicit_bzero(pages, bytes);
    munlock(pages, bytes);
    munmap(pages, bytes);
}

// Whether text[i] starts a character: a surrogate pair or a code point of the BMP.
bool StartsCharacter(QStringView text, qsizetype i, bool &pair)
{
    const QChar unit = text[i];
    pair = unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return pair || !unit.isSurrogate();
}

int WidthOf(char32_t character)
{
    return character <= 0xFF ? 1 : character <= 0xFFFF ? 2 : 4;
}

// How many characters `text` has, and the bytes its widest one needs.
int Measure(QStringView text, int &widest)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool pair = false;
        if (!StartsCharacter(text, i, pair))
            continue;
        ++count;
        // Only ever raised, so the caller's starting value is a floor: 1 for a plain count, the
        // present width in Replace().
        widest = std::max(widest, pair ? 4 : WidthOf(text[i].unicode()));
        if (pair)
            ++i;
    }
    return count;
}

// The character at `index` of pages holding `width` bytes a character, and its writing.
char32_t Read(const unsigned char *pages, int width, int index)
{
    switch (width) {
    case 1:
        return pages[index];
    case 2:
        return reinterpret_cast<const char16_t *>(pages)[index];
    default:
        return reinterpret_cast<const char32_t *>(pages)[index];
    }
}

void Write(unsigned char *pages, int width, int index, char32_t character)
{
    switch (width) {
    case 1:
        pages[index] = static_cast<unsigned char>(character);
        break;
    case 2:
        reinterpret_cast<char16_t *>(pages)[index] = static_cast<char16_t>(character);
        break;
    default:
        reinterpret_cast<char32_t *>(pages)[index] = character;
    }
}

} // namespace

SecretText::~SecretText()
{
    if (data)
        UnmapPages(data, bytes);
}

int SecretText::CharacterCount(QStringView text)
{
    int widest = 1;
    return Measure(text, widest);
}

char32_t SecretText::At(int index) const
{
    return Read(data, width, index);
}

void SecretText::Put(int index, char32_t character)
{
    Write(data, width, index, character);
}

int SecretText::Replace(int position, int count, QStringView text)
{
    position = std::clamp(position, 0, size);
    // Bounded by the clamped position, hence second: of 5 characters, position 3 and count 9 leave
    // a count of 2.
    count = std::clamp(count, 0, size - position);
    int widest = width;
    const int inserted = Measure(text, widest);
    const int newSize = size - count + inserted;
    // Before anything is shifted, as this may move the characters and widen them; if no pages can
    // be had, it throws with the old text intact.
    Reserve(newSize, widest);
    const int tail = size - position - count;
    // With 5 characters, replacing 1 at position 1 by 3 moves a tail of 3 from index 2 to 4; the
    // places overlap, hence memmove().
    if (tail > 0)
        std::memmove(data + size_t(position + inserted) * size_t(width),
                     data + size_t(position + count) * size_t(width), size_t(tail) * size_t(width));
    if (newSize < size)
        explicit_bzero(data + size_t(newSize) * size_t(width),
                       size_t(size - newSize) * size_t(width));
    int out = position;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool pair = false;
        if (!StartsCharacter(text, i, pair))
            continue;
        Put(out++, pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode());
        if (pair)
            ++i;
    }
    size = newSize;
    return inserted;
}

void SecretText::Clear()
{
    // Wiped by the old width, so before the width is reset. The pages stay mapped for the next
    // text.
    if (data)
        explicit_bzero(data, size_t(size) * size_t(width));
    size = 0;
    width = 1;
}

bool SecretText::Equals(QStringView text) const
{
    qsizetype i = 0;
    for (int index = 0; index < size; ++index) {
        const char32_t character = At(index);
        if (QChar::requiresSurrogates(character)) {
            if (i + 1 >= text.size() || text[i] != QChar::highSurrogate(character) ||
                text[i + 1] != QChar::lowSurrogate(character))
                return false;
            i += 2;
        } else {
            if (i >= text.size() || text[i] != QChar(char16_t(character)))
                return false;
            ++i;
        }
    }
    // A longer text that merely begins with the held one is no match: "ab" held against "abc" ends
    // with i at 2 of 3.
    return i == text.size();
}

QString SecretText::ToString() const
{
    if (size == 0)
        return {};
    switch (width) {
    case 1:
        return QString::fromLatin1(reinterpret_cast<const char *>(data), size);
    case 2:
        return QString(reinterpret_cast<const QChar *>(data), size);
    default:
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(data), size);
    }
}

void SecretText::Reserve(int needed, int newWidth)
{
    const size_t capacity = bytes / size_t(width);
    if (size_t(needed) <= capacity && newWidth == width)
        return;
    // Grown by doubling while the width stays, so that typing costs no move a character; a
    // wider text first moves whole, before a replacement can shorten it.
    const size_t room =
        newWidth == width ? std::max(size_t(needed), 2 * capacity) : size_t(std::max(needed, size));
    // With 4096-byte pages and width 1, a need of 4097 makes room for 8192; widening 10 characters
    // to 2 bytes takes 20 bytes, so one page.
    const size_t newBytes = PagesFor(room * size_t(newWidth));
    unsigned char *moved = MapPages(newBytes);
    if (data) {
        if (newWidth == width)
            std::memcpy(moved, data, size_t(size) * size_t(width));
        else
            for (int index = 0; index < size; ++index)
                Write(moved, newWidth, index, Read(data, width, index));
        UnmapPages(data, bytes);
    }
    data = moved;
    bytes = newBytes;
    width = newWidth;
}
