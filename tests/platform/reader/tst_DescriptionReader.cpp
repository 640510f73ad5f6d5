/*
 * Reads form descriptions, good and faulty, and checks the components they make or the EReadError
 * they end in. ReadDescription() and ParseDescription() get a text written in the test, while
 * CreateForm() and Create() are given none and load the form's own. The failure tests share a
 * pattern: they compare the exception's class name and its exact message, so a change of wording
 * breaks them. Creation reads first and calls onCreate afterwards, and the last tests bound how
 * deep objects may nest.
 */
#include "FakeServices.h"
#include "TestForm.h"
#include "reader/Description.h"
#include "reader/DescriptionReader.h"

#include <QtTest>

class tst_DescriptionReader : public QObject
{
    Q_OBJECT

private slots:
    void createsComponentsInOrder();
    void failures_data();
    void failures();
    void fieldsAndComponentsPairUp_data();
    void fieldsAndComponentsPairUp();
    void refusedTimerNamesItsBinding();
    void createCallsOnCreateAfterReading();
    void failingOnCreateIsReportedAndCreationGoesOn();
    void nestingUpToTheLimitIsRead();
    void deeperNestingIsRefused_data();
    void deeperNestingIsRefused();
};

namespace {

// A description of `levels` objects, each within the one before.
QString Nested(int levels)
{
    QString text;
    for (int level = 1; level <= levels; ++level)
        text += QStringLiteral("object Object%1: TLabel\n").arg(level);
    for (int level = 1; level <= levels; ++level)
        text += QStringLiteral("end\n");
    return text;
}

} // namespace

void tst_DescriptionReader::createsComponentsInOrder()
{
    TestApplication test;
    TTestForm *form = nullptr;
    // CreateForm() fills the pointer passed to it; after a failed read it is null, as
    // refusedTimerNamesItsBinding() checks.
    test.application.CreateForm(form);

    QStringList order;
    for (TComponent *component : form->Components())
        order << component->Name() + QLatin1Char(':') + component->ClassName();
    // Names and classes are joined, so one comparison checks both along with the order.
    QCOMPARE(order, QStringList({"Image1:TImage", "Label1:TLabel", "Edit1:TEdit", "Button1:TButton",
                                 "Edit2:TEdit", "Timer1:TTimer"}));
    QCOMPARE(form->Name(), QStringLiteral("TestForm"));
    QCOMPARE(form->Label1->Caption(), QStringLiteral("Over the picture"));
    QCOMPARE(form->Label1->Font().Height(), -16);
    QCOMPARE(form->Label1->Font().Color(), clWhite);
    QCOMPARE(form->Image1->Picture().Size(), QSize(40, 30));
    QCOMPARE(QRect(form->Left(), form->Top(), form->Width(), form->Height()),
             QRect(10, 20, 400, 300));
    // Creation leaves the form hidden, yet makes this first form the application's main form.
    QVERIFY(!form->Visible());
    QCOMPARE(test.application.MainForm(), form);
}

void tst_DescriptionReader::failures_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");
    const QString head = QStringLiteral("object TestForm: TTestForm\n");
    // A failure at a property names the object and the property, then the reason.
    QTest::newRow("unknown property")
        << head + "  object Label1: TLabel\n    Colour = clRed\n  end\nend\n"
        << "Erreur lors de la lecture de Label1.Colour: La propriété Colour n'existe pas";
    QTest::newRow("value of the wrong kind")
        << head + "  object Label1: TLabel\n    Left = 'ten'\n  end\nend\n"
        << "Erreur lors de la lecture de Label1.Left: Valeur de propriété incorrecte";
    QTest::newRow("unknown colour") << head + "  Color = clPink\nend\n"
                                    << "Erreur lors de la lecture de TestForm.Color: Valeur de "
                                       "propriété incorrecte";
    QTest::newRow("unknown handler")
        << head + "  object Button1: TButton\n    OnClick = Nowhere\n  end\nend\n"
        << "Erreur lors de la lecture de Button1.OnClick: La méthode Nowhere n'existe pas";
    QTest::newRow("missing picture")
        << head + "  object Image1: TImage\n    Picture = 'none.png'\n  end\nend\n"
        << "Erreur lors de la lecture de Image1.Picture: Ressource none.png introuvable";
    // `forms` exists but is a folder, and is reported just as a missing file is.
    QTest::newRow("a folder of resources")
        << head + "  object Image1: TImage\n    Picture = 'forms'\n  end\nend\n"
        << "Erreur lors de la lecture de Image1.Picture: Ressource forms introuvable";
    // This resource is found, but its content is no image, hence the other message.
    QTest::newRow("not a picture")
        << head + "  object Image1: TImage\n    Picture = 'forms/TTESTFORM.form'\n  end\nend\n"
        << "Erreur lors de la lecture de Image1.Picture: Image forms/TTESTFORM.form illisible";
    // A reference waits for the whole description: the message names the property that made it.
    QTest::newRow("unknown focus control")
        << head + "  object Label1: TLabel\n    FocusControl = Edit9\n  end\n"
                  "  object Edit1: TEdit\n  end\nend\n"
        << "Erreur lors de la lecture de Label1.FocusControl: Le composant Edit9 n'existe pas";
    // Image1 exists, but a picture box has no window to take the focus, so the value is refused.
    QTest::newRow("focus control without a window")
        << head + "  object Label1: TLabel\n    FocusControl = Image1\n  end\n"
                  "  object Image1: TImage\n  end\nend\n"
        << "Erreur lors de la lecture de Label1.FocusControl: Valeur de propriété incorrecte";
    QTest::newRow("unknown class") << head + "  object Panel1: TPanel\n  end\nend\n"
                                   << "Classe TPanel non trouvée";
    // The form's Label1 field is a TLabel, so it can't take a TEdit.
    QTest::newRow("field of another class") << head + "  object Label1: TEdit\n  end\nend\n"
                                            << "Le champ Label1 n'est pas de la classe TEdit";
    QTest::newRow("two of one name")
        << head + "  object Label1: TLabel\n  end\n  object Label1: TLabel\n  end\nend\n"
        << "Un composant nommé Label1 existe déjà";
    QTest::newRow("another form's description") << "object Form1: TForm1\nend\n"
                                                << "Classe TForm1 non trouvée";
    QTest::newRow("unterminated text") << head + "  Caption = 'open\nend\n"
                                       << "Ligne 2 : chaîne non terminée";
    QTest::newRow("missing end") << head + "  object Label1: TLabel\n  end\n"
                                 << "Ligne 4 : « end » manquant";
    QTest::newRow("missing equals sign") << head + "  Left 5\nend\n"
                                         << "Ligne 2 : « = » attendu";
}

void tst_DescriptionReader::failures()
{
    QFETCH(QString, description);
    QFETCH(QString, message);
    TestApplication test;
    TTestForm form(&test.application);
    try {
        ReadDescription(form, description);
        // QFAIL returns from the function and throws nothing, so the catch below does not see it.
        QFAIL("no failure");
    } catch (const Exception &failure) {
        // The catch takes the base class, so the class name is what pins the kind of failure.
        QCOMPARE(failure.ClassName(), QStringLiteral("EReadError"));
        QCOMPARE(failure.Message(), message);
    }
}

// Each component of the description goes to the published field of its name: a component
// that no field takes, as when the form class leaves a Publish out, and a field that no
// component fills fail the read.
void tst_DescriptionReader::fieldsAndComponentsPairUp_data()
{
    QTest::addColumn<QStringList>("published");
    QTest::addColumn<QString>("components");
    QTest::addColumn<QString>("message"); // empty: the read succeeds
    const QString label = QStringLiteral("  object Label1: TLabel\n  end\n");
    const QString edit = QStringLiteral("  object Edit1: TEdit\n  end\n");
    const QStringList both{"Label1", "Edit1"};
    QTest::newRow("each field its component") << both << label + edit << QString();
    QTest::newRow("neither fields nor components") << QStringList() << QString() << QString();
    QTest::newRow("a component whose field is not published")
        << QStringList{"Label1"} << label + edit << "Le composant Edit1 n'a pas de champ publié";
    // Two faults at once: Edit2 has no field and Edit1 no component. The component is the one
    // reported.
    QTest::newRow("a component of another name than the field")
        << both << label + "  object Edit2: TEdit\n  end\n"
        << "Le composant Edit2 n'a pas de champ publié";
    QTest::newRow("a field without its component")
        << both << label << "Le champ publié Edit1 n'a pas de composant";
    // Label1 is published first, yet Edit1 is named, because the message goes by the order of the
    // names.
    QTest::newRow("fields without components, the first by name")
        << both << QString() << "Le champ publié Edit1 n'a pas de composant";
}

void tst_DescriptionReader::fieldsAndComponentsPairUp()
{
    QFETCH(QStringList, published);
    QFETCH(QString, components);
    QFETCH(QString, message);
    TestApplication test;
    TTestForm form(&test.application, published);
    const QString description = "object TestForm: TTestForm\n" + components + "end\n";
    if (message.isEmpty()) {
        ReadDescription(form, description);
        // For the row with two fields, two components that are each Label1 or Edit1 mean that both
        // fields are filled.
        QCOMPARE(int(form.Components().size()), published.size());
        for (const TComponent *component : form.Components())
            QVERIFY(component == form.Label1 || component == form.Edit1);
        return;
    }
    try {
        ReadDescription(form, description);
        QFAIL("no failure");
    } catch (const Exception &failure) {
        QCOMPARE(failure.ClassName(), QStringLiteral("EReadError"));
        QCOMPARE(failure.Message(), message);
    }
}

// A timer starts the moment its OnTimer binding is read, so a refusing system
// fails the read there, and the form's reference is emptied again.
void tst_DescriptionReader::refusedTimerNamesItsBinding()
{
    TestApplication test;
    // Set before the form is created, because the timer starts during the read.
    test.timers.refuse = true;
    TTestForm *form = nullptr;
    try {
        test.application.CreateForm(form);
        QFAIL("no failure");
    } catch (const Exception &failure) {
        QCOMPARE(failure.ClassName(), QStringLiteral("EReadError"));
        QCOMPARE(failure.Message(), QStringLiteral("Erreur lors de la lecture de Timer1.OnTimer: "
                                                   "Pas assez de timers disponibles"));
    }
    QVERIFY(!form);
    // A form that failed to load does not become the main form.
    QVERIFY(!test.application.MainForm());
}

void tst_DescriptionReader::createCallsOnCreateAfterReading()
{
    TestApplication test;
    TTestForm form(&test.application);
    bool timerRunning = false;
    QString caption;
    // The hook runs inside Create(). It notes what it sees, and the checks wait until Create() has
    // returned, since a failed QVERIFY in here would leave the lambda alone and not the test.
    form.onCreate = [&] {
        // Timer1 runs once its binding is read, so a count of 1 shows that reading came before the
        // hook.
        timerRunning = test.timers.Running() == 1;
        caption = form.Button1->Caption();
    };
    form.Create();
    QVERIFY(timerRunning);
    QCOMPARE(caption, QStringLiteral("Press"));
}

void tst_DescriptionReader::failingOnCreateIsReportedAndCreationGoesOn()
{
    TestApplication test;
    TTestForm form(&test.application);
    form.onCreate = [] {
        throw Exception(QStringLiteral("no shape"));
    };
    // The exception does not leave Create(); it ends in one message box.
    form.Create();
    QCOMPARE(test.boxes.shown.size(), 1);
    // The box shows the message with a full stop added.
    QCOMPARE(test.boxes.shown[0].text, QStringLiteral("no shape."));
    // What was read before the failure stays: the timer runs and the fields are filled.
    QCOMPARE(test.timers.Running(), 1);
    QVERIFY(form.Edit2);
}

void tst_DescriptionReader::nestingUpToTheLimitIsRead()
{
    const auto root = ParseDescription(Nested(64));
    // Starts at 1 for the root. Each step goes to the first item, which must be an object, or
    // std::get throws; 63 steps down lead to an object without items, which makes 64.
    int levels = 1;
    for (const DescriptionObject *object = root.get(); !object->items.empty(); ++levels)
        object = std::get<std::unique_ptr<DescriptionObject>>(object->items.front()).get();
    QCOMPARE(levels, 64);
}

// Deeper nesting is refused where it starts, before it takes a level of the stack for each.
void tst_DescriptionReader::deeperNestingIsRefused_data()
{
    QTest::addColumn<int>("levels");
    // 64 levels pass in the test above, so 65 is the smallest depth refused.
    QTest::newRow("one past the limit") << 65;
    // The depth that overflowed the stack of a sanitized build.
    QTest::newRow("5,000 levels") << 5000;
    // Without the limit, somewhere between 20,000 and 50,000 levels overflow the stack here,
    // and far fewer in the sanitized build.
    QTest::newRow("100,000 levels") << 100000;
}

void tst_DescriptionReader::deeperNestingIsRefused()
{
    QFETCH(int, levels);
    TestApplication test;
    TTestForm form(&test.application);
    try {
        ReadDescription(form, Nested(levels));
        QFAIL("no failure");
    } catch (const Exception &failure) {
        QCOMPARE(failure.ClassName(), QStringLiteral("EReadError"));
        QCOMPARE(failure.Message(),
                 QStringLiteral("Ligne 65 : plus de 64 niveaux d'objets imbriqués"));
    }
}

QTEST_MAIN(tst_DescriptionReader)
#include "tst_DescriptionReader.moc"
