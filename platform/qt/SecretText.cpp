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

size_t MappedBytes(int capacity)
{
    const size_t page = PageSize();
    return (size_t(capacity) * sizeof(char32_t) + page - 1) / page * page;
}

// A mapping of its own, so that it can be marked: madvise() and mlock() work on whole pages.
// Locking is refused past RLIMIT_MEMLOCK; the text is then only kept out of core dumps.
char32_t *MapPages(size_t bytes)
{
    void *pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    madvise(pages, bytes, MADV_DONTDUMP);
    mlock(pages, bytes);
    return static_cast<char32_t *>(pages);
}

void UnmapPages(char32_t *pages, size_t bytes)
{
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

} // namespace

SecretText::~SecretText()
{
    if (data)
        UnmapPages(data, MappedBytes(capacity));
}

int SecretText::CharacterCount(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool pair = false;
        if (StartsCharacter(text, i, pair))
            ++count;
        if (pair)
            ++i;
    }
    return count;
}

int SecretText::Replace(int position, int count, QStringView text)
{
    position = std::clamp(position, 0, size);
    count = std::clamp(count, 0, size - position);
    const int inserted = CharacterCount(text);
    const int newSize = size - count + inserted;
    Reserve(newSize);
    const int tail = size - position - count;
    if (tail > 0)
        std::memmove(data + position + inserted, data + position + count,
                     size_t(tail) * sizeof(char32_t));
    if (newSize < size)
        explicit_bzero(data + newSize, size_t(size - newSize) * sizeof(char32_t));
    char32_t *out = data + position;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool pair = false;
        if (!StartsCharacter(text, i, pair))
            continue;
        *out++ = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (pair)
            ++i;
    }
    size = newSize;
    return inserted;
}

void SecretText::Clear()
{
    if (data)
        explicit_bzero(data, size_t(size) * sizeof(char32_t));
    size = 0;
}

bool SecretText::Equals(QStringView text) const
{
    qsizetype i = 0;
    for (int index = 0; index < size; ++index) {
        const char32_t character = data[index];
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
    return i == text.size();
}

QString SecretText::ToString() const
{
    return size == 0 ? QString() : QString::fromUcs4(data, size);
}

void SecretText::Reserve(int needed)
{
    if (needed <= capacity)
        return;
    const int perPage = int(PageSize() / sizeof(char32_t));
    const int grown = std::max({needed, 2 * capacity, perPage});
    const size_t bytes = MappedBytes(grown);
    char32_t *moved = MapPages(bytes);
    if (data) {
        std::memcpy(moved, data, size_t(size) * sizeof(char32_t));
        UnmapPages(data, MappedBytes(capacity));
    }
    data = moved;
    capacity = int(bytes / sizeof(char32_t));
}
