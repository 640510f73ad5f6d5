#include "FakeServices.h"
#include "TestForm.h"
#include "qt/FormWindow.h"
#include "reader/DescriptionReader.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class tst_Form : public QObject
{
    Q_OBJECT

private slots:
    void closingTheMainWindowEndsTheProgram();
    void closingAnotherWindowHidesIt();
    void hiddenWindowTakesItsFontsWhenFirstShown();
    void systemCloseTakesTheSamePath();
    void placementAtTheDesktopCentre_data();
    void placementAtTheDesktopCentre();
    void windowRegionCutsTheWindow();
    void shutdownDestroysLastCreatedFirst();
    void maximizeAndRestore();
    void maximizedFromOutsideIsMaximized();
    void scrollBarsWhenTheClientAreaIsTooSmall();
};

void tst_Form::closingTheMainWindowEndsTheProgram()
{
    TestApplication test;
    TTestForm *main = nullptr;
    test.application.CreateForm(main);
    main->Show();
    main->Close();
    QVERIFY(test.Terminated());
    QVERIFY(main->Visible()); // it stays on the screen until the shutdown hides it
}

void tst_Form::closingAnotherWindowHidesIt()
{
    TestApplication test;
    TTestForm *main = nullptr, *other = nullptr;
    test.application.CreateForm(main);
    test.application.CreateForm(other);
    QCOMPARE(test.application.MainForm(), main);
    main->Show();
    other->Show();

    other->Close();
    QVERIFY(!other->Visible());
    QVERIFY(!test.Terminated());
    QCOMPARE(test.timers.Running(), 2);

    // With no other window of the program left on the screen, closing ends it.
    main->Hide();
    other->Show();
    other->Close();
    QVERIFY(test.Terminated());
}

// A window created hidden beside the main one brings its controls' fonts to the screen only
// when it is first shown, changes made meanwhile included; then it is as the main one is.
void tst_Form::hiddenWindowTakesItsFontsWhenFirstShown()
{
    TestApplication test;
    TTestForm *main = nullptr, *other = nullptr;
    test.application.CreateForm(main);
    test.application.CreateForm(other);
    for (TTestForm *form : {main, other})
        form->Edit2->Font().SetHeight(-20);
    const QFont mainFont = main->Edit2->Widget()->font();
    QCOMPARE(mainFont.pixelSize(), 20);
    QVERIFY(other->Edit2->Widget()->font() != mainFont);
    QVERIFY(other->Label1->BoundsRect() != main->Label1->BoundsRect());

    other->Show();
    QCOMPARE(other->Edit2->Widget()->font(), mainFont);
    QCOMPARE(other->Edit1->Widget()->font(), main->Edit1->Widget()->font());
    QCOMPARE(other->Label1->BoundsRect(), main->Label1->BoundsRect());
    // Shown again, nothing waits any more: a change reaches the widget at once.
    other->Hide();
    other->Edit2->Font().SetHeight(-19);
    QCOMPARE(other->Edit2->Widget()->font().pixelSize(), 19);
}

void tst_Form::systemCloseTakesTheSamePath()
{
    TestApplication test;
    TTestForm *main = nullptr;
    test.application.CreateForm(main);
    main->Show();
    QVERIFY(QTest::qWaitForWindowExposed(main->Handle()));
    QVERIFY(!main->Handle()->close()); // the close event is refused: the form decides
    QVERIFY(test.Terminated());
}

void tst_Form::placementAtTheDesktopCentre_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << QPoint(178, 206);
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QPoint(50, 78);
    QTest::newRow("odd sizes round down") << QRect(0, 0, 1024, 769) << QPoint(50, 78);
    QTest::newRow("narrower than the window") << QRect(0, 0, 800, 768) << QPoint(0, 78);
    QTest::newRow("lower than the window") << QRect(0, 0, 1024, 600) << QPoint(50, 0);
    QTest::newRow("two screens side by side") << QRect(0, 0, 2560, 1024) << QPoint(818, 206);
}

void tst_Form::placementAtTheDesktopCentre()
{
    QFETCH(QRect, desktop);
    QFETCH(QPoint, place);
    TestApplication test;
    test.screen.desktop = desktop;
    TTestForm form(&test.application, {});
    ReadDescription(form, QStringLiteral("object TestForm: TTestForm\n  Left = 38\n  Top = 72\n"
                                         "  Width = 923\n  Height = 612\n"
                                         "  Position = poDesktopCenter\nend\n"));
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(38, 72));
    form.Show();
    QCOMPARE(QPoint(form.Left(), form.Top()), place);
    QCOMPARE(QSize(form.Width(), form.Height()), QSize(923, 612));

    // Later showings keep the window where it was last.
    form.Hide();
    form.SetBounds(5, 6, form.Width(), form.Height());
    form.Show();
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(5, 6));
}

void tst_Form::windowRegionCutsTheWindow()
{
    TestApplication test;
    TTestForm form(&test.application, {});
    ReadDescription(form, QStringLiteral("object TestForm: TTestForm\n  Width = 803\n"
                                         "  Height = 605\nend\n"));
    SetWindowRgn(form.Handle(), CreateEllipticRgn(0, 0, form.Width(), form.Height()), true);
    const QRegion mask = form.Handle()->mask();
    QVERIFY(mask.contains(QPoint(401, 302)));
    QVERIFY(mask.contains(QPoint(2, 302)));
    QVERIFY(mask.contains(QPoint(401, 2)));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(802, 0), QPoint(0, 604), QPoint(802, 604), QPoint(790, 10)})
        QVERIFY2(!mask.contains(corner),
                 qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    QVERIFY(!mask.contains(QPoint(803, 302)));

    // Enlarging the window leaves the ellipse of its creation size.
    form.Handle()->ToggleMaximized();
    QCOMPARE(form.Handle()->mask(), mask);

    SetWindowRgn(form.Handle(), nullptr, true);
    QVERIFY(form.Handle()->mask().isEmpty());
}

void tst_Form::shutdownDestroysLastCreatedFirst()
{
    TestApplication test;
    TTestForm *first = nullptr, *second = nullptr;
    test.application.CreateForm(first);
    test.application.CreateForm(second);
    first->Show();
    QStringList destroyed;
    QObject::connect(first->Handle(), &QObject::destroyed, [&] { destroyed << "first"; });
    QObject::connect(second->Handle(), &QObject::destroyed, [&] { destroyed << "second"; });
    QCOMPARE(test.application.Shutdown(), 0);
    QCOMPARE(destroyed, QStringList({"second", "first"}));
    QCOMPARE(test.timers.Running(), 0);
}

void tst_Form::maximizeAndRestore()
{
    TestApplication test;
    TTestForm *form = nullptr;
    test.application.CreateForm(form);
    form->Show();
    const QRect designed(10, 20, 400, 300);
    QCOMPARE(form->Handle()->geometry(), designed);
    // A double click on the title bar maximizes, and another one restores.
    QWidget *titleBar = form->Handle()->childAt(QPoint(200, FormWindow::Border + 5));
    QVERIFY(titleBar);
    QTest::mouseDClick(titleBar, Qt::LeftButton, {}, QPoint(150, 5));
    QVERIFY(form->Handle()->Maximized());
    QCOMPARE(form->Handle()->geometry(), form->Handle()->screen()->availableGeometry());
    QTest::mouseDClick(titleBar, Qt::LeftButton, {}, QPoint(150, 5));
    QVERIFY(!form->Handle()->Maximized());
    QCOMPARE(form->Handle()->geometry(), designed);
}

// A window manager's own maximize (its menu, a shortcut) is the window's state too: the
// title bar and the system menu show it, and a double click restores through it.
void tst_Form::maximizedFromOutsideIsMaximized()
{
    TestApplication test;
    TTestForm *form = nullptr;
    test.application.CreateForm(form);
    form->Show();
    form->Handle()->setWindowState(Qt::WindowMaximized);
    QVERIFY(form->Handle()->Maximized());
    form->Handle()->setWindowState(Qt::WindowNoState);
    QVERIFY(!form->Handle()->Maximized());
}

// The label reaches farthest right and the lower edit box lowest; a smaller
// client area scrolls.
void tst_Form::scrollBarsWhenTheClientAreaIsTooSmall()
{
    TestApplication test;
    TTestForm *form = nullptr;
    test.application.CreateForm(form);
    form->Show();
    auto *scroller = form->Handle()->findChild<QScrollArea *>();
    QVERIFY(scroller);
    QCoreApplication::processEvents();
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    QVERIFY(!scroller->verticalScrollBar()->isVisible());

    form->SetBounds(form->Left(), form->Top(), 100, 150);
    QCoreApplication::processEvents();
    QVERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    QCOMPARE(form->Handle()->ClientWidget()->minimumSize(),
             QSize(form->Label1->BoundsRect().right() + 1, form->Edit2->BoundsRect().bottom() + 1));
}

QTEST_MAIN(tst_Form)
#include "tst_Form.moc"
