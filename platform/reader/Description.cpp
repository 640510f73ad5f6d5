/*
 * Parses the text of a window description into a tree of objects by recursive descent. Document
 * reads the root; Object reads a header line and then items up to its end line, calling itself for
 * nested objects and Property for the rest; Value picks the kind of a value by its first
 * character. The methods share one position and one line counter and move forward through the
 * text, except where Object steps back over a word. The first error throws EReadError with the
 * current line, so no partial tree is returned.
 */
#include "Description.h"

#include "Exception.h"
#include "texts/PlatformTexts.h"

namespace {

// Objects nested deeper are refused: no window needs more than a few levels, and the parser
// takes a level of the stack for each, as the tree's destruction does.
constexpr int MaximumNesting = 64;

class Parser
{
public:
    explicit Parser(const QString &text) : text(text) {}

    std::unique_ptr<DescriptionObject> Document()
    {
        SkipBlank();
        auto root = Object(1);
        SkipBlank();
        if (!AtEnd())
            Fail(PlatformTexts::TextAfterEnd());
        return root;
    }

private:
    // An object at that level of nesting, the root's being 1.
    std::unique_ptr<DescriptionObject> Object(int level)
    {
        // The root is level 1, so level 64 is still read and level 65 is refused before it
        // recurses further.
        if (level > MaximumNesting)
            Fail(PlatformTexts::NestingTooDeep(MaximumNesting));
        auto object = std::make_unique<DescriptionObject>();
        object->line = line;
        if (Word() != QLatin1String("object"))
            Fail(PlatformTexts::ObjectExpected());
        SkipSpaces();
        object->name = Word();
        SkipSpaces();
        Expect(QLatin1Char(':'));
        SkipSpaces();
        object->className = Word();
        if (object->name.isEmpty() || object->className.isEmpty())
            Fail(PlatformTexts::NameOrClassMissing());
        EndOfLine();
        for (;;) {
            SkipBlank();
            if (AtEnd())
                Fail(PlatformTexts::EndMissing());
            const int start = pos;
            const QString word = Word();
            if (word == QLatin1String("end")) {
                EndOfLine();
                return object;
            }
            if (word == QLatin1String("object")) {
                // The nested Object checks for this word itself, so the position goes back to its
                // start. No line end has been passed since, so the line counter still fits.
                pos = start;
                object->items.emplace_back(Object(level + 1));
                continue;
            }
            // The word is empty when the line starts with a character that no word can have;
            // Property refuses that.
            object->items.emplace_back(Property(word));
        }
    }

    DescriptionProperty Property(const QString &name)
    {
        if (name.isEmpty())
            Fail(PlatformTexts::PropertyNameExpected());
        // Integer(0) holds the place until the value is parsed below.
        DescriptionProperty property{name, DescriptionValue::Integer(0), line};
        SkipSpaces();
        Expect(QLatin1Char('='));
        SkipSpaces();
        property.value = Value();
        EndOfLine();
        return property;
    }

    DescriptionValue Value()
    {
        // At the end of the text Peek gives a null character, which falls through to an empty word
        // and fails there.
        const QChar c = Peek();
        if (c == QLatin1Char('\''))
            return DescriptionValue::Text(Quoted());
        if (c == QLatin1Char('['))
            return DescriptionValue::Set(Names());
        if (c == QLatin1Char('-') || c.isDigit())
            return DescriptionValue::Integer(Number());
        const QString name = Word();
        if (name.isEmpty())
            Fail(PlatformTexts::ValueExpected());
        return DescriptionValue::Name(name);
    }

    QString Quoted()
    {
        QString result;
        ++pos;
        for (;;) {
            if (AtEnd() || Peek() == QLatin1Char('\n'))
                Fail(PlatformTexts::UnterminatedString());
            // Two quotes in a row inside a text stand for one: 'It''s' gives It's, while '' alone
            // gives an empty text.
            const QChar c = text.at(pos++);
            if (c != QLatin1Char('\''))
                result += c;
            else if (Peek() == QLatin1Char('\''))
                result += text.at(pos++);
            else
                return result;
        }
    }

    QStringList Names()
    {
        QStringList names;
        ++pos;
        for (;;) {
            SkipSpaces();
            if (Peek() == QLatin1Char(']')) {
                ++pos;
                return names;
            }
            // A comma is needed before each name but the first: [] is an empty set, [a, b] has two
            // names, and [a,] fails because no word follows the comma.
            if (!names.isEmpty()) {
                Expect(QLatin1Char(','));
                SkipSpaces();
            }
            const QString name = Word();
            if (name.isEmpty())
                Fail(PlatformTexts::MalformedSet());
            names << name;
        }
    }

    int Number()
    {
        const int start = pos;
        if (Peek() == QLatin1Char('-'))
            ++pos;
        while (!AtEnd() && Peek().isDigit())
            ++pos;
        bool ok = false;
        // toInt rejects a lone minus and values beyond the range of int, such as 2147483648.
        const int value = text.mid(start, pos - start).toInt(&ok);
        if (!ok)
            Fail(PlatformTexts::BadNumber());
        return value;
    }

    // Returns an empty string without moving when no word starts here, which callers test for. The
    // dot belongs to a word so that Font.Style is read as one name.
    QString Word()
    {
        const int start = pos;
        while (!AtEnd() && (Peek().isLetterOrNumber() || Peek() == QLatin1Char('_') ||
                            Peek() == QLatin1Char('.')))
            ++pos;
        return text.mid(start, pos - start);
    }

    void Expect(QChar c)
    {
        if (Peek() != c)
            Fail(PlatformTexts::CharacterExpected(c));
        ++pos;
    }

    // Leaves the line end itself for SkipBlank, which counts it. A comment after a value on the
    // same line is refused.
    void EndOfLine()
    {
        SkipSpaces();
        if (!AtEnd() && Peek() != QLatin1Char('\n'))
            Fail(PlatformTexts::EndOfLineExpected());
    }

    void SkipSpaces()
    {
        // Taking the carriage return for a space lets texts with CR LF line ends parse.
        while (!AtEnd() && (Peek() == QLatin1Char(' ') || Peek() == QLatin1Char('\t') ||
                            Peek() == QLatin1Char('\r')))
            ++pos;
    }

    // Blanks, line ends and comment lines (starting with //) between items.
    void SkipBlank()
    {
        // Line ends are passed only in this loop, which keeps the line counter right. Skipping a
        // comment stops before its line end, so the next round counts it.
        for (;;) {
            SkipSpaces();
            if (text.mid(pos, 2) == QLatin1String("//")) {
                while (!AtEnd() && Peek() != QLatin1Char('\n'))
                    ++pos;
            } else if (Peek() == QLatin1Char('\n')) {
                ++pos;
                ++line;
            } else {
                return;
            }
        }
    }

    bool AtEnd() const { return pos >= text.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : text.at(pos); }

    [[noreturn]] void Fail(const QString &what) const
    {
        throw EReadError(PlatformTexts::DescriptionSyntax(line, what));
    }

    // Held by reference: the text must outlive the parser.
    const QString &text;
    int pos = 0;
    int line = 1;
};

} // namespace

std::unique_ptr<DescriptionObject> ParseDescription(const QString &text)
{
    return Parser(text).Document();
}
