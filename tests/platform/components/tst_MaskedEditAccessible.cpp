/*
 * Types, pastes, drops and sets text in a masked edit box and checks that accessibility events and
 * interfaces carry mask characters instead. init() installs Record() as Qt's update handler and
 * turns accessibility on; an event of a MaskedEditWidget then adds its texts, and what
 * ReadInterface() gets at that moment, to the list in Told(), while Kinds() notes how the text
 * changed. A test acts on the box and afterwards searches the list with Leaked(). Both lists are
 * shared by the whole program, so init() empties them before each test and data row.
 */
#include "FakeServices.h"
#include "TestForm.h"
#include "qt/MaskedEditWidget.h"
#include "reader/DescriptionReader.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <functional>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// A password box named by its label, whose letters are none of those typed, and a plain box.
const QString Description =
    QStringLiteral("object TestForm: TTestForm\n  Color = clBlack\n"
                   "  object Label1: TLabel\n    Caption = 'MOT CLE'\n"
                   "    FocusControl = Edit1\n  end\n"
                   "  object Edit1: TEdit\n    Top = 20\n    Width = 121\n    PasswordChar = '#'\n"
                   "  end\n  object Edit2: TEdit\n    Top = 60\n  end\nend\n");

// Everything the box tells or shows through the accessibility interfaces: the texts that
// each event carries, and what its interface answers at each event.
QStringList &Told()
{
    // A static list, because Qt calls the handler with the event alone and no place to pass one
    // in.
    static QStringList told;
    return told;
}

QStringList &Kinds()
{
    static QStringList kinds;
    return kinds;
}

// Asks as a screen reader would, so a letter that leaks through one of these calls lands in
// Told().
void ReadInterface(QAccessibleInterface *face)
{
    // An event may come without an interface, and an interface without text; then there is nothing
    // more to read.
    if (!face)
        return;
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        Told() << face->text(kind);
    QAccessibleTextInterface *text = face->textInterface();
    if (!text)
        return;
    const int count = text->characterCount();
    Told() << text->text(0, count);
    // The end position counts too: with 8 characters the offsets run from 0 to 8, the last being
    // where the cursor stands after the text.
    for (int offset = 0; offset <= count; ++offset)
        for (const auto boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
            int start = 0, end = 0;
            Told() << text->textAtOffset(offset, boundary, &start, &end)
                   << text->textBeforeOffset(offset, boundary, &start, &end)
                   << text->textAfterOffset(offset, boundary, &start, &end);
        }
}

// The events of the masked box.
void Record(QAccessibleEvent *event)
{
    // Events of the plain box and of other objects are skipped, since a plain box may tell its
    // text.
    if (!dynamic_cast<MaskedEditWidget *>(event->object()))
        return;
    switch (event->type()) {
    case QAccessible::TextInserted:
        Kinds() << QStringLiteral("inserted");
        Told() << static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        Kinds() << QStringLiteral("removed");
        Told() << static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved();
        break;
    case QAccessible::TextUpdated: {
        Kinds() << QStringLiteral("updated");
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        Told() << update->textRemoved() << update->textInserted();
        break;
    }
    // The value is kept for Leaked(), but no kind is noted.
    case QAccessible::ValueChanged:
        Told() << static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
        break;
    default:
        break;
    }
    // Read while the event is being delivered, which catches a text that is unmasked just during
    // the change.
    ReadInterface(event->accessibleInterface());
}

// The characters of `typed` that the box must never tell.
QString Leaked(const QString &typed)
{
    // A character found is listed once. The mask is left out, and the comparison goes by UTF-16
    // unit, so either half of a surrogate pair would count. With `ab` typed and `#a#` told, the
    // result is `a`.
    QString leaked;
    for (const QString &text : Told())
        for (const QChar character : text)
            if (character != u'#' && typed.contains(character) && !leaked.contains(character))
                leaked += character;
    return leaked;
}

void Type(QWidget *box, const QString &text)
{
    // The text travels in the event and not in the key code, so characters without a key of their
    // own, such as a surrogate pair, can be typed. sendEvent() returns after delivery, so the
    // event may live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
}

// The offscreen platform has no bridge to turn Qt's accessibility on; its switch does.
void SetActive(bool active)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

} // namespace

class tst_MaskedEditAccessible : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tellsTheMaskAndNothingTyped_data();
    void tellsTheMaskAndNothingTyped();
    void aPasswordTextOfMasks();
};

void tst_MaskedEditAccessible::init()
{
    QAccessible::installUpdateHandler(Record);
    SetActive(true);
    // Emptied last, so that nothing recorded while switching on remains.
    Told().clear();
    Kinds().clear();
}

void tst_MaskedEditAccessible::cleanup()
{
    SetActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

void tst_MaskedEditAccessible::tellsTheMaskAndNothingTyped_data()
{
    using Action = std::function<void(QWidget * box, TEdit * edit)>;
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("expected"); // the text afterwards
    // The returned action runs after this function has ended, so it captures the key and modifiers
    // by value.
    const auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return [=](QWidget *box, TEdit *) {
            QTest::keyClick(box, key, modifiers);
        };
    };
    // The test types `pa55wörd` before it runs a row's action, so this row has nothing to add.
    QTest::newRow("typed") << Action([](QWidget *, TEdit *) {}) << "pa55wörd";
    QTest::newRow("a character above U+FFFF")
        << Action([](QWidget *box, TEdit *) { Type(box, QStringLiteral("\U0001D400")); })
        << "pa55wörd\U0001D400";
    QTest::newRow("backspace") << Action(key(Qt::Key_Backspace)) << "pa55wör";
    QTest::newRow("delete") << Action([](QWidget *box, TEdit *) {
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
    }) << "a55wörd";
    // Shift+Left selects the `d`, and the typed `x` takes its place.
    QTest::newRow("shift+left, then type") << Action([](QWidget *box, TEdit *) {
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        Type(box, QStringLiteral("x"));
    }) << "pa55wörx";
    // The eight characters go as one word.
    QTest::newRow("ctrl+backspace") << Action(key(Qt::Key_Backspace, Qt::ControlModifier)) << "";
    // One undo takes back the whole typed text, not just its last letter.
    QTest::newRow("undo") << Action(key(Qt::Key_Z, Qt::ControlModifier)) << "";
    QTest::newRow("select all, type") << Action([](QWidget *box, TEdit *) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        Type(box, QStringLiteral("q"));
    }) << "q";
    // The pasted text is cut at the line break, so `vu` does not arrive.
    QTest::newRow("pasted, a line and more") << Action([](QWidget *box, TEdit *) {
        QGuiApplication::clipboard()->setText(QStringLiteral("zy\U0001F600x\nvu"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }) << "pa55wördzy\U0001F600x";
    QTest::newRow("pasted, long") << Action([](QWidget *box, TEdit *) {
        QGuiApplication::clipboard()->setText(QString(1000, u'k'));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }) << "pa55wörd" + QString(1000, u'k');
    // A drop at x = 1 lands before the first character. The enter event goes first, as in a real
    // drag.
    QTest::newRow("dropped") << Action([](QWidget *box, TEdit *) {
        QMimeData data;
        data.setText(QStringLiteral("jh"));
        QDragEnterEvent enter(QPoint(1, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(1, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box, &drop);
    }) << "jhpa55wörd";
    // Neither the preedit text nor the commit changes the box, and `ig` must not be told either.
    QTest::newRow("an input method's commit") << Action([](QWidget *box, TEdit *) {
        QInputMethodEvent preedit(QStringLiteral("ig"), {});
        QCoreApplication::sendEvent(box, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ig"));
        QCoreApplication::sendEvent(box, &commit);
    }) << "pa55wörd";
    QTest::newRow("set by the program")
        << Action([](QWidget *, TEdit *edit) { edit->SetText(QStringLiteral("fe")); }) << "fe";
    QTest::newRow("focus out and in") << Action([](QWidget *box, TEdit *) {
        box->clearFocus();
        box->setFocus(Qt::TabFocusReason);
    }) << "pa55wörd";
}

// Whatever changes the text, the events and the interface carry the mask, never a character
// typed, pasted, dropped or set; but they do tell that the text changed.
void tst_MaskedEditAccessible::tellsTheMaskAndNothingTyped()
{
    using Action = std::function<void(QWidget * box, TEdit * edit)>;
    QFETCH(Action, action);
    QFETCH(QString, expected);
    TestApplication test;
    TTestForm form(&test.application, {"Label1", "Edit1", "Edit2"});
    ReadDescription(form, Description);
    form.Show();
    QWidget *box = form.Edit1->Widget();
    box->setFocus(Qt::MouseFocusReason);
    // One key event per letter, before the action starts, so the lists already hold these
    // insertions.
    for (const QChar character : QStringLiteral("pa55wörd"))
        Type(box, character);
    action(box, form.Edit1);
    QCOMPARE(form.Edit1->Text(), expected);
    // Letters that the rows type, paste, drop, commit or set. A row with new letters must add them
    // here, or their leak would go unseen.
    const QString secret = QStringLiteral("pa55wördx\U0001D400qzy\U0001F600kjhigfe");
    QCOMPARE(Leaked(secret), QString());
    // The typing above already accounts for an insertion, so this holds for rows that only delete
    // as well.
    QVERIFY(Kinds().contains(QStringLiteral("inserted")));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    // Characters are counted as code points: the text of the row with the pasted line is 13 UTF-16
    // units but 12 characters, hence 12 masks.
    QCOMPARE(face->textInterface()->characterCount(), int(expected.toUcs4().size()));
    QCOMPARE(face->textInterface()->text(0, -1), QString(expected.toUcs4().size(), u'#'));
}

// Made before a screen reader turns up, as is usual, and asked once it has.
void tst_MaskedEditAccessible::aPasswordTextOfMasks()
{
    // init() has switched accessibility on; it goes off again so that the form is built without
    // it.
    SetActive(false);
    TestApplication test;
    TTestForm form(&test.application, {"Label1", "Edit1", "Edit2"});
    ReadDescription(form, Description);
    form.Show();
    SetActive(true);
    // Five UTF-16 units but four characters, so four masks below.
    form.Edit1->SetText(QStringLiteral("ab\U0001F600c"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(form.Edit1->Widget());
    QCOMPARE(face->role(), QAccessible::EditableText);
    QVERIFY(face->state().passwordEdit);
    QVERIFY(face->state().editable);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("MOT CLE"));
    // Not even the masks are given as the value.
    QCOMPARE(face->text(QAccessible::Value), QString());
    // No other program writes into the box.
    QVERIFY(!face->editableTextInterface());
    QAccessibleTextInterface *text = face->textInterface();
    QCOMPARE(text->text(0, -1), QStringLiteral("####"));
    int start = 0, end = 0;
    QCOMPARE(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), QStringLiteral("#"));
    QCOMPARE(QPoint(start, end), QPoint(2, 3));
    // Asked from inside the text, the word is the whole of it, so the masks show no word limits.
    QCOMPARE(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("####"));
    // Selection offsets count characters too: 1 to 3 covers the `b` and the emoji.
    text->setSelection(0, 1, 3);
    text->selection(0, &start, &end);
    QCOMPARE(QPoint(start, end), QPoint(1, 3));
    // The plain box beside it is Qt's own, and reads its text.
    form.Edit2->SetText(QStringLiteral("12:30"));
    // Edit2 has no PasswordChar, so its real text comes back.
    QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(form.Edit2->Widget());
    QCOMPARE(plain->textInterface()->text(0, 5), QStringLiteral("12:30"));
}

QTEST_MAIN(tst_MaskedEditAccessible)
#include "tst_MaskedEditAccessible.moc"
