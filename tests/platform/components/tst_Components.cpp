#include "FakeServices.h"
#include "Focused.h"
#include "ShownPixel.h"
#include "TestForm.h"
#include "components/FontMapping.h"
#include "components/StandInLine.h"
#include "qt/EditWidget.h"
#include "qt/FormWindow.h"
#include "qt/LineEditWidget.h"
#include "qt/MaskedEditWidget.h"
#include "qt/TextLine.h"
#include "qt/WindowOwner.h"
#include "reader/DescriptionReader.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

namespace {

const QString Head = QStringLiteral("object TestForm: TTestForm\n  Color = clBlack\n");
// A masked box above a plain one of the same font and width: the plain box's layout of masks
// tells where a click on the masked box lands.
const QString MaskedAbovePlain = Head +
                                 "  object Edit1: TEdit\n    Width = 121\n    PasswordChar = '#'\n"
                                 "    Font.Height = -19\n  end\n"
                                 "  object Edit2: TEdit\n    Top = 40\n    Width = 121\n"
                                 "    Font.Height = -19\n  end\nend\n";

// Counts the paint events that reach a widget, and the area they cover.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};

// Counts the font changes that reach each object of the program.
class FontChangeCounter : public QObject
{
public:
    FontChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int Count(const QObject *object) const
    {
        const auto found = changes.find(object);
        return found == changes.end() ? 0 : found->second;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            ++changes[watched];
        return false;
    }

private:
    std::map<const QObject *, int> changes;
};

// Timers whose phase is where the test puts it, and that start none.
class PhaseTimers : public SystemTimers
{
public:
    explicit PhaseTimers(int untilPhase) : untilPhase(untilPhase) {}
    int Start(int, std::function<void()>) override { return 0; }
    void Stop(int) override {}
    int UntilPhase(int) const override { return untilPhase; }

private:
    int untilPhase;
};

} // namespace

class tst_Components : public QObject
{
    Q_OBJECT

private slots:
    void labelSizesItselfToItsText_data();
    void labelSizesItselfToItsText();
    void editBox();
    void editBoxIsALineOfItsDesignFace_data();
    void editBoxIsALineOfItsDesignFace();
    void standInLineIsTheMeasuredOne_data();
    void standInLineIsTheMeasuredOne();
    void editSelectsAllUnlessClicked();
    void maskedBoxLooksLikeItsMaskTyped_data();
    void maskedBoxLooksLikeItsMaskTyped();
    void maskedBoxShowsTheEndOfAMegabyte();
    void maskedBoxTakesTheMouse();
    void maskedBoxClickedBesideAPair_data();
    void maskedBoxClickedBesideAPair();
    void maskedBoxEditing_data();
    void maskedBoxEditing();
    void editReadsLeftToRight_data();
    void editReadsLeftToRight();
    void pasteTakesTheFirstLine_data();
    void pasteTakesTheFirstLine();
    void maskedPasteReplacesTheSelection();
    void editBoxesBlinkOnlyTheirOwnCaret();
    void editBoxBlinksOnTheTicksPhase_data();
    void editBoxBlinksOnTheTicksPhase();
    void plainBoxBlinksQtsCaret();
    void maskedBoxEditsAPastedMegabyte();
    void maskedBoxClearedByAChangeOfItsOwn_data();
    void maskedBoxClearedByAChangeOfItsOwn();
    void editMenuInThePlatformsWords();
    void inputMethodsComposeInPlainBoxesOnly_data();
    void inputMethodsComposeInPlainBoxesOnly();
    void stackingFollowsCreationOrder();
    void imageShowsItsPictureUnscaledAndClipped();
    void tabOrderAndFirstFocus();
    void passwordCharChangedAtRunTime();
    void scalingForTheScreen_data();
    void scalingForTheScreen();
    void fontReachesTheWidgetOnce_data();
    void fontReachesTheWidgetOnce();
    void standInForAFaceNotInstalled();
    void writingTheSameValueRepaintsNothing();
    void onlyControlsInTheChangedAreaArePainted();
    void labelShowsEveryChangeOfItsLook_data();
    void labelShowsEveryChangeOfItsLook();
    void editRepaintsOnlyWhatChanged_data();
    void editRepaintsOnlyWhatChanged();
    void buttonPressedByClickSpaceAndEnter();
    void timerTicksUnderTheGuardUntilDestroyed();
};

void tst_Components::labelSizesItselfToItsText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QSize>("size");
    // As Liberation Sans and Amiri draw them: the Arabic face's line is the taller.
    QTest::newRow("latin") << "type the paswoord here" << false << QSize(335, 36);
    QTest::newRow("arabic, with blanks at both ends")
        << " برنامج لتوضيح كيفية  " << true << QSize(232, 57);
}

void tst_Components::labelSizesItselfToItsText()
{
    QFETCH(QString, caption);
    QFETCH(bool, arabic);
    QFETCH(QSize, size);
    TestApplication test;
    TTestForm form(&test.application, {"Label1"});
    ReadDescription(form, Head +
                              "  object Label1: TLabel\n    Left = 136\n    Top = 320\n"
                              "    Width = 5\n    Height = 5\n    Caption = '" +
                              caption +
                              "'\n    Font.Name = 'MS Sans Serif'\n    Font.Height = -32\n"
                              "  end\nend\n");
    QCOMPARE(form.Label1->BoundsRect(), QRect(QPoint(136, 320), size));
    // Trailing blanks count, as the text is drawn with them.
    if (arabic)
        QVERIFY(size.width() >
                TextLine(ToQFont(form.Label1->Font()), caption.trimmed()).Size().width());
}

void tst_Components::editBox()
{
    TestApplication test;
    TTestForm form(&test.application, {"Edit1", "Edit2"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n    Width = 121\n    Height = 99\n"
                                 "    PasswordChar = '#'\n    Font.Height = -19\n  end\n"
                                 "  object Edit2: TEdit\n  end\nend\n");
    auto *box = static_cast<QLineEdit *>(form.Edit1->Widget());

    // Sized to its font: the 21-pixel line of 19-pixel Liberation Sans, and 8 pixels more.
    QCOMPARE(form.Edit1->Height(), 29);
    form.Edit1->SetText(QStringLiteral("0123 56"));
    QVERIFY(box->displayText().isEmpty());
    QCOMPARE(form.Edit1->Text(), QStringLiteral("0123 56"));

    const QString pasted(1 << 20, QLatin1Char('7'));
    form.Edit2->SetText(pasted);
    QCOMPARE(form.Edit2->Text().size(), pasted.size());
    // A text wider than the box shows from its start.
    QCOMPARE(static_cast<QLineEdit *>(form.Edit2->Widget())->cursorPosition(), 0);

    form.Edit2->SetText(QStringLiteral("12:") + QChar(0) + QStringLiteral("30"));
    QCOMPARE(form.Edit2->Text(), QStringLiteral("12:"));
}

void tst_Components::editReadsLeftToRight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("leftmost"); // the character that the bidirectional order puts first
    QTest::newRow("latin") << "10:45:38 AM" << 0;
    QTest::newRow("an Arabic marker after the time") << "10:45:38 ص" << 0;
    QTest::newRow("an Arabic word first") << "ص 10:45:38" << 2;
}

// Whatever its first strong letter, the text starts at the box's left edge, shown from there
// when it is wider than the box.
void tst_Components::editReadsLeftToRight()
{
    QFETCH(QString, text);
    QFETCH(int, leftmost);
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n    Width = 50\n  end\nend\n");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Handle()));
    form.Edit1->SetText(text);
    auto *box = static_cast<QLineEdit *>(form.Edit1->Widget());
    const auto cursorX = [box](int position) {
        box->setCursorPosition(position);
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    // The time's first digit at the left edge, and the next one right of it.
    const int first = cursorX(leftmost), next = cursorX(leftmost + 1);
    QVERIFY2(first <= 4 && next > first, qPrintable(QStringLiteral("%1, %2").arg(first).arg(next)));
}

void tst_Components::pasteTakesTheFirstLine_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("expected");
    for (const bool byMenu : {false, true}) {
        const char *way = byMenu ? "menu" : "Ctrl+V";
        QTest::addRow("%s, a password with its line end", way) << "0123456789\n"
                                                               << byMenu << "ab0123456789cd";
        QTest::addRow("%s, two lines", way) << "first\nsecond" << byMenu << "abfirstcd";
        QTest::addRow("%s, CR LF", way) << "one\r\ntwo" << byMenu << "abonecd";
        QTest::addRow("%s, a line break first", way) << "\nlost" << byMenu << "abcd";
        QTest::addRow("%s, one line", way) << "text" << byMenu << "abtextcd";
        QTest::addRow("%s, a surrogate pair", way) << "x\U0001F600" << byMenu << "abx\U0001F600cd";
        // No character at all: what is checked is always a character string.
        QTest::addRow("%s, lone surrogates dropped", way)
            << QStringLiteral("x") + QChar(0xD83D) + u'y' + QChar(0xDE00) << byMenu << "abxycd";
    }
}

// Pasted between "ab" and "cd".
void tst_Components::pasteTakesTheFirstLine()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, byMenu);
    QFETCH(QString, expected);
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n    PasswordChar = '#'\n  end\nend\n");
    form.Show();
    auto *box = static_cast<LineEditWidget *>(form.Edit1->Widget());
    form.Edit1->SetText(QStringLiteral("abcd"));
    box->setCursorPosition(2);
    QGuiApplication::clipboard()->setText(clipboard);

    if (byMenu) {
        std::unique_ptr<QMenu> menu(box->ContextMenu());
        const QList<QAction *> actions = menu->actions();
        const auto paste = std::find_if(actions.cbegin(), actions.cend(), [](QAction *action) {
            return action->text().startsWith(QStringLiteral("C&oller"));
        });
        QVERIFY(paste != actions.cend());
        (*paste)->trigger();
    } else {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(form.Edit1->Text(), expected);
}

// In a masked box undo clears the text, a paste included.
void tst_Components::maskedPasteReplacesTheSelection()
{
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n    PasswordChar = '#'\n  end\nend\n");
    form.Show();
    auto *box = static_cast<LineEditWidget *>(form.Edit1->Widget());
    form.Edit1->SetText(QStringLiteral("abcd"));
    box->setSelection(1, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("XY\nZ"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("aXYd"));
    QCOMPARE(box->cursorPosition(), 3);

    std::unique_ptr<QMenu> menu(box->ContextMenu());
    QVERIFY(menu->actions().first()->isEnabled());
    menu->actions().first()->trigger();
    QCOMPARE(form.Edit1->Text(), QString());
}

// A megabyte pasted, then a character wider than any before typed into it and one deleted at
// its end: one mask for each character throughout, and the text checked is the one typed.
void tst_Components::maskedBoxEditsAPastedMegabyte()
{
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n    PasswordChar = '#'\n  end\nend\n");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    auto *box = static_cast<LineEditWidget *>(form.Edit1->Widget());
    box->setFocus(Qt::MouseFocusReason);
    const QString pasted(1 << 20, u'7');
    QGuiApplication::clipboard()->setText(pasted + QStringLiteral("\nrest"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->cursorPosition(), 1 << 20);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right);
    // Keys that type a pair and a Cyrillic letter, as a keyboard layout's do.
    for (const QString &typed : {QStringLiteral("😀"), QStringLiteral("ж")}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &key);
    }
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("7😀ж") + QString((1 << 20) - 2, u'7'));
    QCOMPARE(box->text(), QString((1 << 20) + 1, u'#'));
    QCOMPARE(box->cursorPosition(), (1 << 20) + 1);
}

void tst_Components::maskedBoxClearedByAChangeOfItsOwn_data()
{
    using Change = std::function<void(QLineEdit *)>;
    QTest::addColumn<Change>("change");
    QTest::newRow("setText") << Change([](QLineEdit *box) { box->setText(QStringLiteral("xy")); });
    QTest::newRow("insert") << Change([](QLineEdit *box) { box->insert(QStringLiteral("x")); });
    QTest::newRow("backspace") << Change([](QLineEdit *box) { box->backspace(); });
    QTest::newRow("undo") << Change([](QLineEdit *box) { box->undo(); });
}

// A change of the line edit underneath that did not come through the box itself clears both
// texts, so that the text checked is never one other than the masks show.
void tst_Components::maskedBoxClearedByAChangeOfItsOwn()
{
    using Change = std::function<void(QLineEdit *)>;
    QFETCH(Change, change);
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n    PasswordChar = '#'\n  end\nend\n");
    auto *box = static_cast<QLineEdit *>(form.Edit1->Widget());
    form.Edit1->SetText(QStringLiteral("abcd"));
    box->end(false);
    change(box);
    QCOMPARE(form.Edit1->Text(), QString());
    QCOMPARE(box->text(), QString());
}

void tst_Components::editMenuInThePlatformsWords()
{
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n  end\nend\n");
    std::unique_ptr<QMenu> menu(static_cast<LineEditWidget *>(form.Edit1->Widget())->ContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(texts, QStringList({"&Annuler", "&Rétablir", "Co&uper", "&Copier", "C&oller",
                                 "&Supprimer", "Sélectionner &tout"}));
}

void tst_Components::inputMethodsComposeInPlainBoxesOnly_data()
{
    QTest::addColumn<QString>("passwordChar");
    QTest::addColumn<bool>("composes");
    QTest::newRow("plain box") << "" << true;
    QTest::newRow("password box") << "#" << false;
}

// An input method's preedit shows what is typed, and what it commits comes in past the keys:
// the password box takes neither, a plain box both, as Qt's own does.
void tst_Components::inputMethodsComposeInPlainBoxesOnly()
{
    QFETCH(QString, passwordChar);
    QFETCH(bool, composes);
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n    PasswordChar = '" + passwordChar +
                              "'\n  end\nend\n");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    QWidget *box = form.Edit1->Widget();
    box->setFocus(Qt::MouseFocusReason);
    form.Edit1->SetText(QStringLiteral("ab"));
    static_cast<QLineEdit *>(box)->end(false);

    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(box, &query);
    QCOMPARE(query.value(Qt::ImEnabled).toBool(), composes);
    QCOMPARE(box->testAttribute(Qt::WA_InputMethodEnabled), composes);

    QInputMethodEvent preedit(QStringLiteral("zhong"), {});
    QCoreApplication::sendEvent(box, &preedit);
    QInputMethodQueryEvent surrounding(Qt::ImSurroundingText);
    QCoreApplication::sendEvent(box, &surrounding);
    QCOMPARE(surrounding.value(Qt::ImSurroundingText).toString(),
             composes ? QStringLiteral("ab") : QString());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("中文"));
    QCoreApplication::sendEvent(box, &commit);
    QCOMPARE(form.Edit1->Text(), composes ? QStringLiteral("ab中文") : QStringLiteral("ab"));
}

void tst_Components::editSelectsAllUnlessClicked()
{
    TestApplication test;
    TTestForm form(&test.application);
    form.Create();
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    form.Edit1->SetText(QStringLiteral("typed"));
    auto *box = static_cast<QLineEdit *>(form.Edit1->Widget());

    form.Edit1->Widget()->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->selectedText(), QStringLiteral("typed"));

    form.Edit2->Widget()->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(box->hasFocus());
    QVERIFY(box->selectedText().isEmpty());
}

void tst_Components::maskedBoxLooksLikeItsMaskTyped_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionStart"); // -1: none
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<bool>("focused");
    for (const bool focused : {false, true}) {
        const char *focus = focused ? "focused" : "unfocused";
        QTest::addRow("%s, empty", focus) << 0 << 0 << -1 << 0 << focused;
        QTest::addRow("%s, short, cursor at the end", focus) << 10 << 10 << -1 << 0 << focused;
        QTest::addRow("%s, short, cursor inside", focus) << 10 << 4 << -1 << 0 << focused;
        QTest::addRow("%s, wider than the box, cursor at the end", focus)
            << 40 << 40 << -1 << 0 << focused;
        QTest::addRow("%s, wider than the box, cursor at the start", focus)
            << 40 << 0 << -1 << 0 << focused;
        QTest::addRow("%s, wider than the box, cursor inside", focus)
            << 40 << 23 << -1 << 0 << focused;
        QTest::addRow("%s, a selection inside", focus) << 10 << 7 << 3 << 4 << focused;
        QTest::addRow("%s, a selection backwards, scrolled", focus)
            << 40 << 40 << 38 << -30 << focused;
    }
}

// A masked box shows exactly what a plain box shows with the mask typed into it: the same
// characters at the same places, scrolled the same way, selection and caret included.
void tst_Components::maskedBoxLooksLikeItsMaskTyped()
{
    QFETCH(int, length);
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(bool, focused);
    TestApplication test;
    TTestForm form(&test.application, {"Edit1", "Edit2"});
    ReadDescription(form, MaskedAbovePlain);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    const auto shown = [&](TEdit *edit, const QString &typed) {
        auto *box = static_cast<QLineEdit *>(edit->Widget());
        box->setFocus(Qt::MouseFocusReason);
        edit->SetText(typed);
        box->setCursorPosition(cursor);
        if (selectionStart >= 0)
            box->setSelection(selectionStart, selectionLength);
        if (!focused)
            box->clearFocus();
        return box->grab().toImage();
    };
    const QImage masked = shown(form.Edit1, QString(length, u'x'));
    const QImage plain = shown(form.Edit2, QString(length, u'#'));
    QCOMPARE(masked, plain);
}

// However long the text, the box shows its end as it shows the end of a short one. Both
// lengths are multiples of 64, so that the last mask ends on the same fraction of a pixel
// whatever the font's advance, in Qt's 64ths.
void tst_Components::maskedBoxShowsTheEndOfAMegabyte()
{
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n    Width = 121\n    PasswordChar = '#'\n"
                                 "    Font.Height = -19\n  end\nend\n");
    auto *box = static_cast<QLineEdit *>(form.Edit1->Widget());
    const auto shown = [&](qsizetype length) {
        form.Edit1->SetText(QString(length, u'7'));
        box->end(false);
        return box->grab().toImage();
    };
    const QImage sixtyFour = shown(64);
    QCOMPARE(shown(1 << 20), sixtyFour);
}

// Clicks place the cursor where Qt's own box would, by its layout of the same characters.
void tst_Components::maskedBoxTakesTheMouse()
{
    TestApplication test;
    TTestForm form(&test.application, {"Edit1", "Edit2"});
    ReadDescription(form, MaskedAbovePlain);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    form.Edit1->SetText(QStringLiteral("0123456789"));
    form.Edit2->SetText(QStringLiteral("##########"));
    auto *masked = static_cast<QLineEdit *>(form.Edit1->Widget());
    auto *plain = static_cast<QLineEdit *>(form.Edit2->Widget());
    const auto at = [plain](int position) {
        plain->setCursorPosition(position);
        const QRect caret = plain->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return QPoint(caret.x() + 1, caret.center().y());
    };

    QTest::mouseClick(masked, Qt::LeftButton, {}, at(3));
    QCOMPARE(masked->cursorPosition(), 3);
    QVERIFY(!masked->hasSelectedText());
    QTest::mouseClick(masked, Qt::LeftButton, Qt::ShiftModifier, at(7));
    QCOMPARE(masked->selectionStart(), 3);
    QCOMPARE(masked->selectionLength(), 4);

    QTest::mousePress(masked, Qt::LeftButton, {}, at(8));
    QTest::mouseMove(masked, at(2));
    QTest::mouseRelease(masked, Qt::LeftButton, {}, at(2));
    QCOMPARE(masked->selectionStart(), 2);
    QCOMPARE(masked->selectionLength(), 6);
    QCOMPARE(masked->cursorPosition(), 2);

    QTest::mouseClick(masked, Qt::LeftButton, {}, at(9) + QPoint(200, 0));
    QCOMPARE(masked->cursorPosition(), 10);
    QVERIFY(!masked->hasSelectedText());

    // A masked text shows no words: a double click selects it all, and so does a third.
    QTest::mouseDClick(masked, Qt::LeftButton, {}, at(5));
    QCOMPARE(masked->selectionLength(), 10);
    QTest::mouseClick(masked, Qt::LeftButton, {}, at(5));
    QCOMPARE(masked->selectionLength(), 10);
}

void tst_Components::maskedBoxClickedBesideAPair_data()
{
    QTest::addColumn<int>("mask"); // clicked just after this many masks
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("expected");
    QTest::newRow("after the pair, type") << 2 << "x" << 0 << "0\U0001F600x23";
    QTest::newRow("after the pair, type, backspace twice") << 2 << "x" << 2 << "023";
    QTest::newRow("before the pair, type") << 1 << "x" << 0 << "0x\U0001F60023";
    QTest::newRow("before the pair, backspace") << 1 << "" << 1 << "\U0001F60023";
}

// "0😀23" shows four masks, one for the pair; a click between two of them puts the cursor
// between two characters, never between the halves of the pair.
void tst_Components::maskedBoxClickedBesideAPair()
{
    QFETCH(int, mask);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, expected);
    TestApplication test;
    TTestForm form(&test.application, {"Edit1", "Edit2"});
    ReadDescription(form, MaskedAbovePlain);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    form.Edit1->SetText(QStringLiteral("0\U0001F60023"));
    form.Edit2->SetText(QStringLiteral("####"));
    auto *masked = static_cast<QLineEdit *>(form.Edit1->Widget());
    auto *plain = static_cast<QLineEdit *>(form.Edit2->Widget());
    plain->setCursorPosition(mask);
    const QRect caret = plain->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QTest::mouseClick(masked, Qt::LeftButton, {}, QPoint(caret.x() + 1, caret.center().y()));
    QCOMPARE(masked->cursorPosition(), mask);
    QTest::keyClicks(masked, typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(masked, Qt::Key_Backspace);
    QCOMPARE(form.Edit1->Text(), expected);
}

void tst_Components::maskedBoxEditing_data()
{
    QTest::addColumn<QString>("keys"); // one letter a key: < > Left/Right, { } with Shift,
                                       // D Delete, B Backspace, W Ctrl+Backspace, E Ctrl+Delete,
                                       // X Ctrl+X, H Home, N End, x types x
    QTest::addColumn<QString>("expected"); // the text, with | at the cursor
    QTest::newRow("left twice, type") << "<<x"
                                      << "abcx|de";
    QTest::newRow("left twice, delete") << "<<D"
                                        << "abc|e";
    QTest::newRow("home, right, type") << "H>x"
                                       << "ax|bcde";
    QTest::newRow("right at the end stays") << ">x"
                                            << "abcdex|";
    QTest::newRow("left at the start stays") << "H<x"
                                             << "x|abcde";
    QTest::newRow("shift-left twice, type") << "{{x"
                                            << "abcx|";
    QTest::newRow("shift-left, then left collapses to the start") << "{{<x"
                                                                  << "abcx|de";
    QTest::newRow("shift-left, then right collapses to the end") << "{{>x"
                                                                 << "abcdex|";
    QTest::newRow("shift-right from the start, delete") << "H}}D"
                                                        << "|cde";
    QTest::newRow("backspace") << "<B"
                               << "abc|e";
    QTest::newRow("ctrl+backspace clears before the cursor") << "<<W"
                                                             << "|de";
    QTest::newRow("ctrl+delete clears after the cursor") << "H>E"
                                                         << "a|";
    QTest::newRow("a cut deletes the selection") << "{{X"
                                                 << "abc|";
    QTest::newRow("a cut without a selection does nothing") << "<X"
                                                            << "abcd|e";
    QTest::newRow("delete at the end does nothing") << "ND"
                                                    << "abcde|";
    // "ab😀cde", the pair shown as c in the result.
    QTest::newRow("a surrogate pair is one step") << "H>>>D"
                                                  << "abc|de";
    QTest::newRow("a surrogate pair: backspace after it takes it whole") << "<<<B"
                                                                         << "ab|cde";
    QTest::newRow("a surrogate pair: delete before it takes it whole") << "H>>D"
                                                                       << "ab|cde";
    QTest::newRow("a surrogate pair: shift-right selects it whole, type") << "H>>}x"
                                                                          << "abx|cde";
    QTest::newRow("a surrogate pair: shift-left from the end, four characters") << "{{{{D"
                                                                                << "ab|";
}

// The keys that Qt handles by the text's layout, on a masked box, which keeps none.
void tst_Components::maskedBoxEditing()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  object Edit1: TEdit\n    PasswordChar = '#'\n  end\nend\n");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    auto *box = static_cast<QLineEdit *>(form.Edit1->Widget());
    box->setFocus(Qt::MouseFocusReason);
    const bool pair = QString::fromLatin1(QTest::currentDataTag()).contains(u"surrogate");
    const QString start = pair ? QStringLiteral("ab\U0001F600cde") : QStringLiteral("abcde");
    form.Edit1->SetText(start);
    // At the end: the cursor counts characters.
    box->setCursorPosition(int(start.toUcs4().size()));
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const QHash<QChar, Key> named = {
        {u'<', {Qt::Key_Left, {}}},
        {u'>', {Qt::Key_Right, {}}},
        {u'{', {Qt::Key_Left, Qt::ShiftModifier}},
        {u'}', {Qt::Key_Right, Qt::ShiftModifier}},
        {u'D', {Qt::Key_Delete, {}}},
        {u'B', {Qt::Key_Backspace, {}}},
        {u'W', {Qt::Key_Backspace, Qt::ControlModifier}},
        {u'E', {Qt::Key_Delete, Qt::ControlModifier}},
        {u'X', {Qt::Key_X, Qt::ControlModifier}},
        {u'H', {Qt::Key_Home, {}}},
        {u'N', {Qt::Key_End, {}}},
    };
    for (const QChar key : keys) {
        if (const auto found = named.constFind(key); found != named.cend())
            QTest::keyClick(box, found->key, found->modifiers);
        else
            QTest::keyClicks(box, QString(key));
    }
    // The cursor counts characters, the pair one of them.
    QString result = form.Edit1->Text();
    if (pair)
        result.replace(QStringLiteral("\U0001F600"), QStringLiteral("c"));
    result.insert(box->cursorPosition(), u'|');
    QCOMPARE(result, expected);
}

// Image1 comes before Label1: the label's black rectangle and white text lie over
// the red picture; the edit box lies above both, whatever the order.
void tst_Components::stackingFollowsCreationOrder()
{
    TestApplication test;
    TTestForm form(&test.application, {"Image1", "Label1", "Edit1"});
    ReadDescription(form, Head + "  object Image1: TImage\n    Width = 40\n    Height = 30\n"
                                 "    Picture = 'red.bmp'\n  end\n"
                                 "  object Label1: TLabel\n    Left = 20\n    Caption = 'label'\n"
                                 "    Font.Color = clWhite\n  end\n"
                                 "  object Edit1: TEdit\n    Left = 30\n    Top = 20\n  end\n"
                                 "end\n");
    form.Handle()->resize(300, 200);
    QCOMPARE(ShownPixel(form, {5, 5}), QColor(Qt::red));
    QCOMPARE(ShownPixel(form, {21, 1}), QColor(Qt::black));
    QCOMPARE(ShownPixel(form, {35, 25}), QColor(Qt::white)); // the edit box's own background
}

void tst_Components::imageShowsItsPictureUnscaledAndClipped()
{
    TestApplication test;
    TTestForm form(&test.application, {"Image1"});
    ReadDescription(form, Head + "  object Image1: TImage\n    Left = -10\n    Top = 5\n"
                                 "    Width = 60\n    Height = 20\n    Picture = 'red.bmp'\n"
                                 "  end\nend\n");
    form.Handle()->resize(300, 200);
    QCOMPARE(ShownPixel(form, {0, 5}), QColor(Qt::red));
    QCOMPARE(ShownPixel(form, {29, 24}), QColor(Qt::red));
    QCOMPARE(ShownPixel(form, {30, 10}), QColor(Qt::black)); // past the picture's 40 columns
    QCOMPARE(ShownPixel(form, {10, 25}), QColor(Qt::black)); // below the box's 20 rows
    QCOMPARE(ShownPixel(form, {10, 4}), QColor(Qt::black));
}

void tst_Components::tabOrderAndFirstFocus()
{
    TestApplication test;
    TTestForm form(&test.application);
    form.Create();
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    QTRY_VERIFY(Focused(*form.Edit2));

    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (TWinControl *control :
             {(TWinControl *)form.Edit1, (TWinControl *)form.Button1, (TWinControl *)form.Edit2})
            if (Focused(*control))
                visited << control->Name();
    }
    QCOMPARE(visited, QStringList({"Edit1", "Button1", "Edit2"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(Focused(*form.Button1));
}

void tst_Components::editBoxIsALineOfItsDesignFace_data()
{
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("drawnPixelSize");
    // Narkisim's line is its pixel height. Liberation Sans Narrow's 22-pixel line at 19 pixels
    // fits the 23 within the box's edge; its 37 at 32 pixels would overflow 36, so it is drawn
    // at 31 pixels, whose line is 36.
    QTest::newRow("Narkisim 19") << 96 << "Narkisim" << -19 << 27 << 19;
    QTest::newRow("Narkisim 32") << 96 << "Narkisim" << -32 << 40 << 31;
    QTest::newRow("face in any case") << 96 << "NARKISIM" << -32 << 40 << 31;
    // MS Sans Serif's 37-pixel line holds Liberation Sans's 36 at its own size.
    QTest::newRow("MS Sans Serif 32") << 96 << "MS Sans Serif" << -32 << 45 << 32;
    // Elsewhere the stand-in's own line: Liberation Sans Narrow's 27 and Liberation Serif's 36.
    QTest::newRow("Narkisim 24") << 96 << "Narkisim" << -24 << 35 << 24;
    QTest::newRow("MS Serif 32") << 96 << "MS Serif" << -32 << 44 << 32;
    // At 144 dpi the font grows by 19/13 to -28, a height with no designed line: the 32-pixel
    // line of Liberation Sans Narrow at 28 pixels.
    QTest::newRow("Narkisim 19 at 144 dpi") << 144 << "Narkisim" << -19 << 40 << 28;
}

void tst_Components::editBoxIsALineOfItsDesignFace()
{
    QFETCH(int, pixelsPerInch);
    QFETCH(QString, face);
    QFETCH(int, fontHeight);
    QFETCH(int, height);
    QFETCH(int, drawnPixelSize);
    TestApplication test;
    test.screen.pixelsPerInch = pixelsPerInch;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head +
                              "  PixelsPerInch = 96\n  TextHeight = 13\n"
                              "  Font.Name = 'MS Sans Serif'\n  Font.Height = -11\n"
                              "  object Edit1: TEdit\n    Height = 99\n    Font.Name = '" +
                              face + "'\n    Font.Height = " + QString::number(fontHeight) +
                              "\n  end\nend\n");
    QCOMPARE(form.Edit1->Height(), height);
    QCOMPARE(form.Edit1->Widget()->font().pixelSize(), drawnPixelSize);
}

void tst_Components::standInLineIsTheMeasuredOne_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    for (const char *family : {"Liberation Sans Narrow", "Liberation Sans", "Liberation Serif"})
        for (const bool bold : {false, true})
            for (const bool italic : {false, true})
                QTest::addRow("%s%s%s", family, bold ? " bold" : "", italic ? " italic" : "")
                    << QString::fromLatin1(family) << bold << italic;
}

// The computed line stands in for measuring the face at each size an edit box's font passes
// over, so it must be the measured one at every size, the ones at which rounding tips
// included (Liberation Sans at 37 pixels: 33.5 + 7.8, a 42-pixel line).
void tst_Components::standInLineIsTheMeasuredOne()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    TestApplication test;
    QFont face(family);
    face.setBold(bold);
    face.setItalic(italic);
    for (int pixelSize = 6; pixelSize <= 64; ++pixelSize) {
        face.setPixelSize(pixelSize);
        QCOMPARE(StandInLine(family, pixelSize), std::optional(QFontMetrics(face).height()));
    }
    if (family == QLatin1String("Liberation Sans"))
        QCOMPARE(StandInLine(family, 37), std::optional(42));
    QCOMPARE(StandInLine(QStringLiteral("DejaVu Sans"), 32), std::nullopt);
}

// Each box blinks its caret with a timer of its own, on the ticks' phase: a blink of Qt's line
// edit underneath, on fixed points of the clock, would only wake the program twice a second
// more.
void tst_Components::editBoxesBlinkOnlyTheirOwnCaret()
{
    TestApplication test;
    TTestForm form(&test.application, {"Edit1", "Edit2"});
    ReadDescription(form, MaskedAbovePlain);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    const int halfPeriod = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    QVERIFY(halfPeriod > 0);
    // The box's own blinks, and Qt's underneath.
    const auto blinks = [halfPeriod](QWidget *box) {
        const auto count = [halfPeriod](QObject *object) {
            int count = 0;
            for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(object))
                count += timer.interval == halfPeriod;
            return count;
        };
        QPair<int, int> found(count(box), 0);
        for (QObject *object : box->findChildren<QObject *>())
            found.second += count(object);
        return found;
    };
    const QPair<int, int> none(0, 0);
    const QPair<int, int> own(1, 0);
    QWidget *masked = form.Edit1->Widget();
    QWidget *plain = form.Edit2->Widget();
    masked->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(masked->hasFocus());
    QCOMPARE(blinks(masked), own);
    QCOMPARE(blinks(plain), none);
    plain->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(plain->hasFocus());
    QCOMPARE(blinks(masked), none);
    QCOMPARE(blinks(plain), own);
    QTest::keyClick(plain, Qt::Key_End);
    QCOMPARE(blinks(plain), own);
    static_cast<QLineEdit *>(plain)->setReadOnly(true);
    QCOMPARE(blinks(plain), none);
    static_cast<QLineEdit *>(plain)->setReadOnly(false);
    QCOMPARE(blinks(plain), own);
    masked->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(masked->hasFocus());
    QCOMPARE(blinks(masked), own);
    QCOMPARE(blinks(plain), none);
    plain->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(plain->hasFocus());
    QCOMPARE(blinks(plain), own);
}

void tst_Components::editBoxBlinksOnTheTicksPhase_data()
{
    QTest::addColumn<bool>("masked");
    QTest::addColumn<int>("untilPhase");
    QTest::addColumn<int>("firstBlink");
    // With a one-second flash time: blinks every 500 ms, the first no sooner than 250 ms.
    for (const bool masked : {true, false}) {
        const char *kind = masked ? "masked" : "plain";
        QTest::addRow("%s, no ticks", kind) << masked << -1 << 500;
        QTest::addRow("%s, on the phase", kind) << masked << 500 << 500;
        QTest::addRow("%s, early in the half", kind) << masked << 400 << 400;
        QTest::addRow("%s, a quarter", kind) << masked << 250 << 250;
        QTest::addRow("%s, too soon, the next one", kind) << masked << 249 << 749;
        QTest::addRow("%s, just before", kind) << masked << 1 << 501;
    }
}

// The first blink after a change comes on the ticks' phase, so that every other blink wakes
// the program with them; the caret shows no shorter than a quarter of the flash time.
void tst_Components::editBoxBlinksOnTheTicksPhase()
{
    QFETCH(bool, masked);
    QFETCH(int, untilPhase);
    QFETCH(int, firstBlink);
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
    const PhaseTimers ticks(untilPhase);
    std::unique_ptr<LineEditWidget> box;
    if (masked)
        box = std::make_unique<MaskedEditWidget>(u'#', &ticks);
    else
        box = std::make_unique<EditWidget>(&ticks);
    box->show();
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QList<int> intervals;
    for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(box.get()))
        intervals << timer.interval;
    QCOMPARE(intervals, QList<int>{firstBlink});
}

// The plain box's caret is the one Qt draws, hidden every other half of the flash time and
// shown again at once after a key.
void tst_Components::plainBoxBlinksQtsCaret()
{
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
    EditWidget box;
    QFont font = box.font();
    font.setPixelSize(19);
    box.setFont(font);
    box.resize(121, 30);
    box.SetText(QStringLiteral("10:45:38"));
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box.hasFocus());
    box.end(false);
    QTest::keyClick(&box, Qt::Key_End);
    const auto shown = [&box] {
        return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage withCaret = shown();
    // A blink changes nothing but the caret's neighbourhood.
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QImage outside = withCaret;
    QPainter(&outside).fillRect(caret, Qt::black);
    QTRY_VERIFY_WITH_TIMEOUT(shown() != withCaret, 5000);
    QImage hidden = shown();
    QImage hiddenOutside = hidden;
    QPainter(&hiddenOutside).fillRect(caret, Qt::black);
    QCOMPARE(hiddenOutside, outside);
    QTRY_COMPARE_WITH_TIMEOUT(shown(), withCaret, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(shown() != withCaret, 5000);
    QTest::keyClick(&box, Qt::Key_End);
    QCOMPARE(shown(), withCaret);
}

// The masked box is a widget of its own: a change of PasswordChar replaces the widget, and
// the new one takes the old one's text, place, look, name, tab order and focus.
void tst_Components::passwordCharChangedAtRunTime()
{
    TestApplication test;
    TTestForm form(&test.application);
    form.Create();
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    form.Edit1->Font().SetHeight(-19);
    form.Edit1->SetText(QStringLiteral("ab\U0001F600"));
    form.Edit1->SetAccessibleName(QStringLiteral("Password"));
    form.Edit1->Widget()->setFocus(Qt::TabFocusReason);
    const QRect place = form.Edit1->Widget()->geometry();
    const QFont font = form.Edit1->Widget()->font();

    for (const QChar mask : {QChar(u'#'), QChar(u'*'), QChar()}) {
        form.Edit1->SetPasswordChar(mask);
        auto *box = static_cast<QLineEdit *>(form.Edit1->Widget());
        QCOMPARE(form.Edit1->Text(), QStringLiteral("ab\U0001F600"));
        QCOMPARE(box->displayText().isEmpty(), !mask.isNull());
        QCOMPARE(box->geometry(), place);
        QCOMPARE(box->font(), font);
        QCOMPARE(box->accessibleName(), QStringLiteral("Password"));
        QVERIFY(box->isVisible());
        QVERIFY(Focused(*form.Edit1));
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(Focused(*form.Button1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(Focused(*form.Edit1));
    }
}

void tst_Components::scalingForTheScreen_data()
{
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("fontHeight");
    // The window font, -11 at 96 dpi, is -17 at 144 dpi (16.5 rounded away from zero), whose
    // Liberation Sans line is 19 pixels: everything grows by 19/13. At 72 dpi it is -8, with
    // a line of 9. So 80,40 130×26 becomes 117,58 190×38 (116.92, 58.46, 190, 38 rounded)
    // and 55,28 90×18 (55.38, 27.69, 90, 18). At 120 dpi the font is -14 (13.75), its line 16:
    // 98,49 160×32 (98.46, 49.23, 160, 32).
    QTest::newRow("as designed") << 96 << QRect(80, 40, 130, 26) << -13;
    QTest::newRow("120 dpi") << 120 << QRect(98, 49, 160, 32) << -16;
    QTest::newRow("larger") << 144 << QRect(117, 58, 190, 38) << -19;
    QTest::newRow("smaller") << 72 << QRect(55, 28, 90, 18) << -9;
}

void tst_Components::scalingForTheScreen()
{
    QFETCH(int, pixelsPerInch);
    QFETCH(QRect, bounds);
    QFETCH(int, fontHeight);
    TestApplication test;
    test.screen.pixelsPerInch = pixelsPerInch;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head + "  Width = 400\n  Height = 300\n  PixelsPerInch = 96\n"
                                 "  TextHeight = 13\n  Font.Name = 'MS Sans Serif'\n"
                                 "  Font.Height = -11\n  object Edit1: TEdit\n    Left = 80\n"
                                 "    Top = 40\n    Width = 130\n    AutoSize = False\n"
                                 "    Height = 26\n    Font.Height = -13\n  end\nend\n");
    QCOMPARE(form.Edit1->BoundsRect(), bounds);
    QCOMPARE(form.Edit1->Font().Height(), fontHeight);
    QCOMPARE(QSize(form.Width(), form.Height()), QSize(400, 300));
}

void tst_Components::fontReachesTheWidgetOnce_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("properties");
    QTest::addColumn<int>("pixelsPerInch");
    const QString font = "    Font.Name = 'Narkisim'\n    Font.Height = -32\n"
                         "    Font.Style = [fsBold, fsItalic]\n";
    QTest::newRow("edit box") << "Edit1"
                              << "    Color = clHighlight\n" + font << 96;
    QTest::newRow("masked box, mask before the font") << "Edit1"
                                                      << "    PasswordChar = '#'\n" + font << 96;
    QTest::newRow("masked box, mask after the font") << "Edit1" << font + "    PasswordChar = '#'\n"
                                                     << 96;
    QTest::newRow("button") << "Button1"
                            << "    Caption = 'ENTER'\n" + font << 96;
    QTest::newRow("edit box scaled for the screen") << "Edit1" << font << 144;
}

// Read one property at a time, a font would reach the widget once for each of its parts,
// and Qt would resolve a face for every one: the widget is told once, after the reading.
void tst_Components::fontReachesTheWidgetOnce()
{
    QFETCH(QString, field);
    QFETCH(QString, properties);
    QFETCH(int, pixelsPerInch);
    TestApplication test;
    test.screen.pixelsPerInch = pixelsPerInch;
    TTestForm form(&test.application, {field});
    const FontChangeCounter counter;
    const bool edit = field == QLatin1String("Edit1");
    ReadDescription(form, Head + "  PixelsPerInch = 96\n  TextHeight = 13\n  object " + field +
                              (edit ? ": TEdit\n" : ": TButton\n") + properties + "  end\nend\n");
    TWinControl *control =
        edit ? static_cast<TWinControl *>(form.Edit1) : static_cast<TWinControl *>(form.Button1);
    QCOMPARE(counter.Count(control->Widget()), 1);
    QVERIFY(control->Widget()->font().bold());

    // A change once the window is read still reaches it, once.
    control->Font().SetStyle(false, false);
    QCOMPARE(counter.Count(control->Widget()), 2);
    QVERIFY(!control->Widget()->font().bold());
}

// A face that is not installed is drawn in Liberation Sans, not in whatever Qt would pick.
void tst_Components::standInForAFaceNotInstalled()
{
    TestApplication test;
    TFont font;
    font.SetName(QStringLiteral("No Such Face"));
    QCOMPARE(QFontInfo(ToQFont(font)).family(), QStringLiteral("Liberation Sans"));
    font.SetName(QStringLiteral("MS Serif"));
    QCOMPARE(QFontInfo(ToQFont(font)).family(), QStringLiteral("Liberation Serif"));
}

void tst_Components::writingTheSameValueRepaintsNothing()
{
    TestApplication test;
    TTestForm form(&test.application);
    form.Create();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Handle()));
    PaintCounter counter(form.Handle()->ClientWidget());
    QCoreApplication::processEvents();
    counter.paints = 0;
    counter.painted = QRegion();

    form.Label1->Font().SetColor(clWhite);
    form.Image1->SetVisible(true);
    form.Edit1->SetText(form.Edit1->Text());
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    // Several writes of one handler are painted together, and only where they changed.
    form.Label1->Font().SetColor(clRed);
    form.Label1->Font().SetColor(clBlue);
    form.Image1->SetVisible(false);
    QCOMPARE(counter.paints, 0);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
    QCOMPARE(counter.painted.boundingRect(),
             form.Label1->BoundsRect().united(form.Image1->BoundsRect()));
}

// Two labels far apart changed; the picture between them lies in their bounding rectangle,
// but not in either of them, and is not painted.
void tst_Components::onlyControlsInTheChangedAreaArePainted()
{
    TestApplication test;
    TTestForm form(&test.application, {"Label1", "Image1", "Label2"});
    ReadDescription(form, Head + "  object Label1: TLabel\n    Caption = 'a'\n  end\n"
                                 "  object Image1: TImage\n    Left = 100\n    Top = 100\n"
                                 "    Picture = 'red.bmp'\n  end\n"
                                 "  object Label2: TLabel\n    Left = 300\n    Top = 250\n"
                                 "    Caption = 'b'\n  end\nend\n");
    QImage painted(400, 300, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    const QRegion changed = QRegion(form.Label1->BoundsRect()) + form.Label2->BoundsRect();
    form.Handle()->Owner().PaintClientArea(painter, changed);
    painter.end();
    QCOMPARE(painted.pixelColor(form.Label1->BoundsRect().center()).alpha(), 255);
    QCOMPARE(painted.pixelColor(form.Label2->BoundsRect().center()).alpha(), 255);
    QCOMPARE(painted.pixelColor(QPoint(105, 105)), QColor(Qt::transparent));
}

void tst_Components::labelShowsEveryChangeOfItsLook_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change :
         {"caption", "font name", "font height", "bold", "font colour", "colour", "width"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// A label shown in one colour, then another, then the first again, and changed: it shows what
// a label that never showed before shows with the same look.
void tst_Components::labelShowsEveryChangeOfItsLook()
{
    QFETCH(QString, change);
    // Of a fixed size, so that no change but that of the width changes it.
    const QString description = Head +
                                "  object Label1: TLabel\n    AutoSize = False\n    Width = 200\n"
                                "    Height = 30\n    Caption = 'Over the picture'\n"
                                "    Font.Color = clWhite\n    Font.Height = -16\n  end\nend\n";
    const auto apply = [&](TLabel &label) {
        if (change == QLatin1String("caption"))
            label.SetCaption(QStringLiteral("Under the picture"));
        else if (change == QLatin1String("font name"))
            label.Font().SetName(QStringLiteral("Courier New"));
        else if (change == QLatin1String("font height"))
            label.Font().SetHeight(-19);
        else if (change == QLatin1String("bold"))
            label.Font().SetStyle(true, false);
        else if (change == QLatin1String("font colour"))
            label.Font().SetColor(clYellow);
        else if (change == QLatin1String("colour"))
            label.SetColor(clRed);
        else if (change == QLatin1String("width"))
            label.SetBounds(label.Left(), label.Top(), label.Width() / 2, label.Height());
    };
    const auto shown = [](TTestForm &form) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        form.Handle()->Owner().PaintClientArea(painter, QRect(0, 0, 400, 300));
        return image;
    };
    TestApplication test;
    TTestForm fresh(&test.application, {"Label1"});
    ReadDescription(fresh, description);
    fresh.Label1->Font().SetColor(clBlue);
    fresh.Label1->Font().SetColor(clWhite);
    apply(*fresh.Label1);
    TTestForm shownBefore(&test.application, {"Label1"});
    ReadDescription(shownBefore, description);
    for (const TColor colour : {clWhite, clBlue, clWhite}) {
        shownBefore.Label1->Font().SetColor(colour);
        shown(shownBefore);
    }
    apply(*shownBefore.Label1);
    QCOMPARE(shown(shownBefore), shown(fresh));
}

void tst_Components::editRepaintsOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("mask");
    QTest::newRow("plain") << QString();
    QTest::newRow("masked") << QStringLiteral("#");
}

// A new text repaints the inside of the box, a caret blink the caret; what the window holds
// after either is what the box shows painted whole.
void tst_Components::editRepaintsOnlyWhatChanged()
{
    QFETCH(QString, mask);
    // In the program's style, inside whose frame the boxes paint the panel themselves.
    const QString previous = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Windows"));
    const auto restore = qScopeGuard([&] { QApplication::setStyle(previous); });
    TestApplication test;
    TTestForm form(&test.application, {"Edit1"});
    ReadDescription(form, Head +
                              "  Width = 200\n  Height = 100\n"
                              "  object Edit1: TEdit\n    Width = 121\n" +
                              (mask.isEmpty() ? QString() : "    PasswordChar = '" + mask + "'\n") +
                              "    Font.Height = -19\n  end\nend\n");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    auto *box = static_cast<QLineEdit *>(form.Edit1->Widget());
    box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box->hasFocus());
    form.Edit1->SetText(QStringLiteral("10:45:38"));
    QCoreApplication::processEvents();
    PaintCounter counter(box);
    QStyleOptionFrame panel;
    panel.initFrom(box);
    panel.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box);
    const QRect inside =
        box->rect().adjusted(panel.lineWidth, panel.lineWidth, -panel.lineWidth, -panel.lineWidth);
    // The box as the window's backing store holds it, which repaints change where they
    // reach, and as it shows painted whole.
    const auto held = [&] {
        const auto *store = dynamic_cast<QImage *>(box->window()->backingStore()->paintDevice());
        return store->copy(QRect(box->mapTo(box->window(), QPoint()), box->size()))
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto whole = [&] {
        return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    form.Edit1->SetText(QStringLiteral("10:45:39"));
    QTRY_VERIFY(!counter.painted.isEmpty());
    QVERIFY(inside.contains(counter.painted.boundingRect()));
    QTRY_COMPARE(held(), whole());

    // A blink repaints the caret's neighbourhood, not the box. Grabbing paints the box too.
    counter.painted = QRegion();
    QTRY_VERIFY_WITH_TIMEOUT(!counter.painted.isEmpty(), 10000);
    QVERIFY(counter.painted.boundingRect().width() < inside.width() / 4);
    QTRY_COMPARE(held(), whole());
}

void tst_Components::buttonPressedByClickSpaceAndEnter()
{
    TestApplication test;
    TTestForm form(&test.application);
    int clicks = 0;
    form.onClick = [&] {
        ++clicks;
    };
    form.Create();
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    QWidget *button = form.Button1->Widget();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QVERIFY(Focused(*form.Button1));
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks, 4);
    // Enter in an edit box presses nothing.
    QTest::keyClick(form.Edit1->Widget(), Qt::Key_Return);
    QCOMPARE(clicks, 4);

    form.onClick = [] {
        throw Exception(QStringLiteral("click failed"));
    };
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(test.boxes.shown.size(), 1);
    QCOMPARE(test.boxes.shown[0].text, QStringLiteral("click failed."));
}

void tst_Components::timerTicksUnderTheGuardUntilDestroyed()
{
    TestApplication test;
    auto *form = new TTestForm(&test.application);
    int ticks = 0;
    form->onTimer = [&] {
        if (++ticks == 2)
            throw Exception(QStringLiteral("tick failed"));
    };
    form->Create();
    QCOMPARE(test.timers.Running(), 1);
    QCOMPARE(test.timers.All().begin()->second.interval, 1000);
    for (int i = 0; i < 3; ++i)
        test.timers.FireAll();
    QCOMPARE(ticks, 3);
    QCOMPARE(test.boxes.shown.size(), 1);
    delete form;
    QCOMPARE(test.timers.Running(), 0);
}

QTEST_MAIN(tst_Components)
#include "tst_Components.moc"
