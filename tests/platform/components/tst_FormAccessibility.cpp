/*
 * Checks what a screen reader is told about a form: the children of its client area, their names,
 * states and rectangles, and which one lies at a point. The form tests build a TestApplication,
 * then a TTestForm with the names of its published fields, then fill it with ReadDescription(),
 * and Surface() and OnScreen() lead from there to the interface and to screen coordinates. The
 * cover test asks PaintedControlItems() directly, and the last test needs no form, since it puts a
 * counting owner behind a bare FormSurface.
 */
#include "FakeServices.h"
#include "TestForm.h"
#include "components/PaintedControlItems.h"
#include "qt/FormAccessibility.h"
#include "qt/FormSurface.h"
#include "qt/FormWindow.h"
#include "qt/WindowOwner.h"
#include "reader/DescriptionReader.h"

#include <QAccessible>
#include <QIcon>
#include <QWidget>
#include <QtTest>

namespace {

// The root object is left open here, so whatever is appended must finish with a last `end`.
const QString Head = QStringLiteral("object TestForm: TTestForm\n  Color = clBlack\n");

// A picture box, a prompt tied to the edit box after it, a hidden label and the edit box.
const QString Described = Head + QStringLiteral("  object Image1: TImage\n"
                                                "    Left = 5\n    Top = 5\n    Width = 60\n"
                                                "    Height = 20\n    Hint = 'A red square'\n"
                                                "    Picture = 'red.bmp'\n  end\n"
                                                "  object Label1: TLabel\n    Left = 20\n"
                                                "    Top = 40\n    Caption = 'Prompt'\n"
                                                "    FocusControl = Edit1\n  end\n"
                                                "  object Label2: TLabel\n    Top = 60\n"
                                                "    Caption = 'Hidden'\n    Visible = False\n"
                                                "  end\n"
                                                "  object Edit1: TEdit\n    Left = 10\n"
                                                "    Top = 100\n  end\nend\n");
// The fields that Described fills.
const QStringList DescribedFields = {"Image1", "Label1", "Label2", "Edit1"};

// The children hang on the client widget; form.Handle() has an interface of its own, which
// windowIsNamedAfterItsCaption() queries.
QAccessibleInterface *Surface(const TForm &form)
{
    return QAccessible::queryAccessibleInterface(form.Handle()->ClientWidget());
}

// Accessible rectangles and childAt() work in screen coordinates, while descriptions give client
// ones, so points pass through here before they are compared.
QPoint OnScreen(const TForm &form, const QPoint &clientPoint)
{
    return form.Handle()->ClientWidget()->mapToGlobal(clientPoint);
}

// A window's owner that counts how often its painted controls are asked for.
class CountingOwner : public WindowOwner
{
public:
    void PaintClientArea(QPainter &, const QRegion &) const override {}
    void CloseRequested() override {}
    QString TaskbarCaption() const override { return {}; }
    const QIcon &WindowIcon() const override { return icon; }
    std::vector<AccessibleItem> AccessibleItems() const override
    {
        // Counted in a const method, which is why `asked` is mutable.
        ++asked;
        return {{AccessibleItem::Role::Text, QStringLiteral("label"), {0, 0, 10, 10}, true}};
    }

    mutable int asked = 0;
    QIcon icon;
};

} // namespace

class tst_FormAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void paintedControlsComeFirstThenWidgets();
    void childAtFindsTheTopmost_data();
    void childAtFindsTheTopmost();
    void windowIsNamedAfterItsCaption();
    void coveredPicturesAreNotShown_data();
    void coveredPicturesAreNotShown();
    void focusControlBearsTheCaption();
    void nothingIsToldWithoutAScreenReader();
};

void tst_FormAccessibility::paintedControlsComeFirstThenWidgets()
{
    TestApplication test;
    TTestForm form(&test.application, DescribedFields);
    ReadDescription(form, Described);
    form.Show();
    QAccessibleInterface *surface = Surface(form);
    QVERIFY(surface);
    // Three painted controls and one widget: the hidden label counts too, and is told apart by its
    // invisible state.
    QCOMPARE(surface->childCount(), 4);

    struct Expected
    {
        QAccessible::Role role;
        QString name;
        bool invisible;
    };
    // The edit box has no caption of its own: its name comes from Label1, whose FocusControl is
    // Edit1.
    const QList<Expected> expected = {{QAccessible::Graphic, "A red square", false},
                                      {QAccessible::StaticText, "Prompt", false},
                                      {QAccessible::StaticText, "Hidden", true},
                                      {QAccessible::EditableText, "Prompt", false}};
    for (int index = 0; index < 4; ++index) {
        QAccessibleInterface *child = surface->child(index);
        QVERIFY(child && child->isValid());
        QCOMPARE(child->role(), expected[index].role);
        QCOMPARE(child->text(QAccessible::Name), expected[index].name);
        QCOMPARE(bool(child->state().invisible), expected[index].invisible);
        QCOMPARE(surface->indexOfChild(child), index);
        QCOMPARE(child->parent(), surface);
        // Asked again, the same interface: a screen reader holds on to it.
        QCOMPARE(surface->child(index), child);
    }
    // The picture's rectangle is what it shows: its 40 columns, the box's 20 rows.
    QCOMPARE(surface->child(0)->rect(), QRect(OnScreen(form, {5, 5}), QSize(40, 20)));
    // The description gives the label no size, so its corner alone is compared.
    QCOMPARE(surface->child(1)->rect().topLeft(), OnScreen(form, {20, 40}));
    QVERIFY(!surface->child(4));

    // The interface is kept across the change, so its state has to follow the control.
    form.Label1->SetVisible(false);
    QVERIFY(surface->child(1)->state().invisible);
    // The picture itself stays visible; hiding the form is enough to make it invisible.
    form.Hide();
    QVERIFY(surface->child(0)->state().invisible);
}

void tst_FormAccessibility::childAtFindsTheTopmost_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("child");
    // The picture box spans x 5 to 64, but its picture is 40 wide and ends at x 44: x = 10 hits
    // it, while x = 50 lies in the box and misses.
    QTest::newRow("picture") << QPoint(10, 10) << 0;
    QTest::newRow("the box beyond the picture") << QPoint(50, 10) << -1;
    QTest::newRow("label") << QPoint(22, 42) << 1;
    // The point lies just below the label's Top = 60, so a hit would mean that hidden controls are
    // found.
    QTest::newRow("hidden label") << QPoint(1, 61) << -1;
    QTest::newRow("edit box") << QPoint(12, 102) << 3;
}

void tst_FormAccessibility::childAtFindsTheTopmost()
{
    QFETCH(QPoint, point);
    QFETCH(int, child);
    TestApplication test;
    TTestForm form(&test.application, DescribedFields);
    ReadDescription(form, Described);
    form.Show();
    QAccessibleInterface *surface = Surface(form);
    const QPoint screen = OnScreen(form, point);
    QAccessibleInterface *found = surface->childAt(screen.x(), screen.y());
    QCOMPARE(found ? surface->indexOfChild(found) : -1, child);
}

void tst_FormAccessibility::windowIsNamedAfterItsCaption()
{
    TestApplication test;
    // No field is published, because the description holds no component and a field left unfilled
    // fails the read.
    TTestForm form(&test.application, {});
    // The leading spaces are dropped from the name; the asterisks stay.
    ReadDescription(form, Head + "  Caption = '        ** Login **'\nend\n");
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.Handle());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("** Login **"));
}

void tst_FormAccessibility::coveredPicturesAreNotShown_data()
{
    // Two picture boxes of the 40 x 30 red picture, the second painted over the first.
    QTest::addColumn<QRect>("under");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<bool>("overVisible");
    QTest::addColumn<bool>("shown");
    // The lower picture fills columns 0 to 29 and rows 0 to 24, within the cover's 40 x 30. Moved
    // to x = 10 in the next row, the cover leaves columns 0 to 9 in sight.
    QTest::newRow("wholly covered") << QRect(0, 0, 30, 25) << QRect(0, 0, 40, 30) << true << false;
    QTest::newRow("partly covered") << QRect(0, 0, 30, 25) << QRect(10, 0, 40, 30) << true << true;
    QTest::newRow("the cover hidden")
        << QRect(0, 0, 30, 25) << QRect(0, 0, 40, 30) << false << true;
    // Rows at negative coordinates are never seen, so they need no cover.
    QTest::newRow("uncovered above the client area")
        << QRect(0, -3, 30, 25) << QRect(0, 0, 40, 30) << true << false;
    // Rows -40 to -16 lie outside the client area, so the picture is not shown although the other
    // one is nowhere near it.
    QTest::newRow("wholly above the client area")
        << QRect(0, -40, 30, 25) << QRect(100, 100, 40, 30) << true << false;
    // A box larger than its picture covers only with the picture.
    QTest::newRow("under the cover's box, beside its picture")
        << QRect(20, 10, 30, 25) << QRect(0, 0, 80, 60) << true << true;
}

void tst_FormAccessibility::coveredPicturesAreNotShown()
{
    QFETCH(QRect, under);
    QFETCH(QRect, over);
    QFETCH(bool, overVisible);
    QFETCH(bool, shown);
    TestApplication test;
    TTestForm form(&test.application, {"Image1", "Image2"});
    // Each arg() call fills the lowest numbered place left, so the calls must keep the order name,
    // left, top, width, height.
    const auto box = [](const QString &name, const QRect &bounds) {
        return QStringLiteral("  object %1: TImage\n    Left = %2\n    Top = %3\n"
                              "    Width = %4\n    Height = %5\n    Picture = 'red.bmp'\n  end\n")
            .arg(name)
            .arg(bounds.x())
            .arg(bounds.y())
            .arg(bounds.width())
            .arg(bounds.height());
    };
    ReadDescription(form, Head + box("Image1", under) + box("Image2", over) + "end\n");
    form.Image2->SetVisible(overVisible);
    // The form is not shown here: `shown` depends on cover, clipping and the picture's own
    // visibility, not on the window.
    const std::vector<AccessibleItem> items = PaintedControlItems(form.Components());
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(items[0].shown, shown);
    // Nothing is painted after the second picture, so its own visibility decides.
    QCOMPARE(items[1].shown, overVisible);
}

void tst_FormAccessibility::focusControlBearsTheCaption()
{
    TestApplication test;
    TTestForm form(&test.application, DescribedFields);
    ReadDescription(form, Described + "");
    // Edit1 stands after Label1 in the description, so the reference can be resolved only once
    // both exist.
    QCOMPARE(form.Label1->FocusControl(), form.Edit1);
    QCOMPARE(form.Edit1->Widget()->accessibleName(), QStringLiteral("Prompt"));
    form.Label1->SetCaption(QStringLiteral("Password"));
    QCOMPARE(form.Edit1->Widget()->accessibleName(), QStringLiteral("Password"));

    // Tied to another box, the label no longer names the first.
    auto *other = new TEdit(&form);
    form.Label1->SetFocusControl(other);
    QCOMPARE(form.Edit1->Widget()->accessibleName(), QString());
    QCOMPARE(other->Widget()->accessibleName(), QStringLiteral("Password"));
    // A box destroyed is forgotten, so a later caption reaches nothing that is gone.
    delete other;
    // Deleting the box empties the label's reference, which keeps SetCaption() below from writing
    // to a freed object.
    QCOMPARE(form.Label1->FocusControl(), nullptr);
    form.Label1->SetCaption(QStringLiteral("Again"));
}

// Without a screen reader, a change makes no interface and asks the owner nothing.
void tst_FormAccessibility::nothingIsToldWithoutAScreenReader()
{
    // The count below means something only while accessibility is off, so this is checked first.
    QVERIFY(!QAccessible::isActive());
    InstallFormAccessibility();
    const CountingOwner owner;
    FormSurface surface(owner);
    surface.AccessibleItemsChanged();
    QCOMPARE(owner.asked, 0);
}

QTEST_MAIN(tst_FormAccessibility)
#include "tst_FormAccessibility.moc"
