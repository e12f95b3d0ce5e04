// The words a screen reader is given for what the windows write in symbols: units, marks, the
// pressures written with a point, and the sentence of values that a window says once.
#include "shell/access/spokentext.h"
#include "shell/model/spokenwords.h"

#include <QTest>

using namespace shell;

// Checks the spoken Italian expected for captions, whole lines, box values and box names. Qt Test
// runs initTestCase first; it teaches one set of units and symbols, which the caption, line and
// frame tests then rely on without passing it. Each slot ending in _data supplies rows to the slot
// of the same name, which is run once for each row. The two frame tests build their own Form from
// the same table of positions, while the last test adds a unit of its own on top of what was
// learnt at the start.
class TestSpokenText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void symbolsReadAsWords_data();
    void symbolsReadAsWords();
    void linesReadWithUnitsInWords_data();
    void linesReadWithUnitsInWords();
    void readOnlyNumbersTakeTheDesktopSeparator_data();
    void readOnlyNumbersTakeTheDesktopSeparator();
    void boxesAreNamedByLabelAndUnit();
    void valuesSentenceInReadingOrder();
    void aTableBringsItsOwnUnits();
};

// The units and symbols the programs' tables give, as the free functions below meet them.
void TestSpokenText::initTestCase() {
    // The table is local, so what learnSpokenWords takes from it has to outlive it: the later
    // tests call inWords and unitsInWords with the text alone.
    FormTable t;
    // Some units begin with others, and "cm" stands before "cm³" on purpose of the match: taking
    // the first fit in table order would turn "16,88 cm³" into "centimetri³".
    t.spokenUnits = {{"m", "metri"},
                     {"cm", "centimetri"},
                     {"cm³", "centimetri cubi"},
                     {"kg/m³", "chilogrammi per metro cubo"},
                     {"kg", "chilogrammi"},
                     {"N", "newton"},
                     {"atm", "atmosfere"},
                     {"mm Hg", "millimetri di mercurio"}};
    // The words for "(Hg)" bring their own comma, so the blank before the bracket has to go too:
    // "Mercurio (Hg)" becomes "Mercurio, Hg", not "Mercurio , Hg".
    t.spokenSymbols = {{"V/2", "V mezzi"}, {"V/4", "V quarti"}, {"(Hg)", ", Hg"}};
    learnSpokenWords(t);
}

void TestSpokenText::symbolsReadAsWords_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("words");
    QTest::newRow("metres") << "[ m ]"
                            << "metri";
    QTest::newRow("density") << "[ kg/m³ ]"
                             << "chilogrammi per metro cubo";
    QTest::newRow("cubic") << "[ cm³ ]"
                           << "centimetri cubi";
    QTest::newRow("mercury") << "[ mm Hg ]"
                             << "millimetri di mercurio";
    QTest::newRow("scale unit") << "mm Hg"
                                << "millimetri di mercurio";
    // Uneven blanks inside the brackets must not hide the unit from the lookup.
    QTest::newRow("newton, blanks") << "[ N  ]"
                                    << "newton";
    // The sign and the number stay as they are; only the unit after them changes.
    QTest::newRow("scale") << "-10 m"
                           << "-10 metri";
    QTest::newRow("mark depth") << "-10,2 m"
                                << "-10,2 metri";
    QTest::newRow("half") << "V/2"
                          << "V mezzi";
    QTest::newRow("both marks") << "Visualizza V/2 e V/4"
                                << "Visualizza V mezzi e V quarti";
    QTest::newRow("symbol in brackets") << "Mercurio (Hg)"
                                        << "Mercurio, Hg";
    // No table names "lb", so the brackets stay as well: an unknown unit leaves the caption whole.
    QTest::newRow("unknown unit stays") << "[ lb ]"
                                        << "[ lb ]";
    // The "m" inside "Barometro" is part of a word and must not be read as metres.
    QTest::newRow("plain words stay") << "Barometro di Torricelli"
                                      << "Barometro di Torricelli";
    QTest::newRow("plain number stays") << "790"
                                        << "790";
}

void TestSpokenText::symbolsReadAsWords() {
    QFETCH(QString, caption);
    QFETCH(QString, words);
    QCOMPARE(inWords(caption), words);
}

void TestSpokenText::linesReadWithUnitsInWords_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("words");
    // In a line, the blank and brackets before the unit give way to a comma, whereas inWords reads
    // a caption that is only "[ m ]" as the bare word.
    QTest::newRow("header") << "Profondità [m]"
                            << "Profondità, metri";
    QTest::newRow("header, cubic") << "Volume [cm³]"
                                   << "Volume, centimetri cubi";
    QTest::newRow("header with a comma") << "Acqua spostata, tutto immerso [kg]"
                                         << "Acqua spostata, tutto immerso, chilogrammi";
    QTest::newRow("title") << "Corvalen: il palloncino a ogni metro (densità 1025 kg/m³)"
                           << "Corvalen: il palloncino a ogni metro (densità 1025 chilogrammi per "
                              "metro cubo)";
    // The three blanks that part the values become a comma, and each number's own unit is put in
    // words; the decimal commas stay.
    QTest::newRow("readout")
        << "Profondità 20,0 m   Pressione 2,96 atm   Volume 16,88 cm³"
        << "Profondità 20,0 metri, Pressione 2,96 atmosfere, Volume 16,88 centimetri cubi";
    // "metri" starts with the unit "m"; a match on that letter alone would give "2 metrietri".
    QTest::newRow("a letter after a number is no unit") << "Corpo 2 metri"
                                                        << "Corpo 2 metri";
    QTest::newRow("a mark") << "V/2 a 10,0 m"
                            << "V mezzi a 10,0 metri";
    QTest::newRow("unknown unit stays") << "Peso [lb]"
                                        << "Peso [lb]";
}

void TestSpokenText::linesReadWithUnitsInWords() {
    QFETCH(QString, line);
    QFETCH(QString, words);
    QCOMPARE(unitsInWords(line), words);
}

void TestSpokenText::readOnlyNumbersTakeTheDesktopSeparator_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("pressure") << "1.0263" << true << "1,0263";
    QTest::newRow("pascal") << "103991.45" << true << "103991,45";
    QTest::newRow("reset value") << "0.0" << true << "0,0";
    QTest::newRow("whole number") << "780" << true << "780";
    // Text that already has a comma comes back unchanged for either separator, so "40,0" does not
    // become "40.0" on a desktop that writes a point.
    QTest::newRow("comma already") << "40,0" << true << "40,0";
    // Only a locked box is rewritten; what the user typed is read back exactly.
    QTest::newRow("typed by the user") << "10.5" << false << "10.5";
    // A point between letters is no decimal point, so being locked is not enough: the text must be
    // a number.
    QTest::newRow("not a number") << "a.b" << true << "a.b";
}

void TestSpokenText::readOnlyNumbersTakeTheDesktopSeparator() {
    QFETCH(QString, text);
    QFETCH(bool, locked);
    QFETCH(QString, spoken);
    TextBox box(QStringLiteral("Box"));
    box.setText(text);
    box.locked = locked;
    QCOMPARE(spokenText(box, u','), spoken);
    QCOMPARE(spokenText(box, u'.'), text); // a desktop that writes a point reads it as it is
}

namespace {

// Names and units are found from positions. Label2 ends at 1575, just left of DepthText at 1620,
// and Label3 starts at 2760, past its right edge at 2715. Label10, the "3", lies over Label9's "[
// cm  ]" and together they read as cubic centimetres; its top at 840 also reaches into the depth
// row, which ends at 870, yet it belongs to the volume. Moving a row can change the names expected
// below.
FormTable frameOfValues() {
    FormTable t;
    t.rows = {
        {.name = "Frame2", .kind = Kind::Frame, .width = 3735, .height = 2355, .caption = "Valori"},
        {.name = "DepthText",
         .kind = Kind::TextBox,
         .container = "Frame2",
         .left = 1620,
         .top = 480,
         .width = 1095,
         .height = 390,
         .caption = "20,0",
         .locked = true},
        {.name = "VolumeText",
         .kind = Kind::TextBox,
         .container = "Frame2",
         .left = 1620,
         .top = 900,
         .width = 1095,
         .height = 390,
         .caption = "16.88",
         .locked = true},
        {.name = "TypedText",
         .kind = Kind::TextBox,
         .container = "Frame2",
         .left = 1620,
         .top = 1320,
         .width = 1095,
         .height = 390,
         .caption = "7"},
        {.name = "Label2",
         .kind = Kind::Label,
         .container = "Frame2",
         .left = 240,
         .top = 480,
         .width = 1335,
         .height = 375,
         .caption = "Profondità:"},
        {.name = "Label3",
         .kind = Kind::Label,
         .container = "Frame2",
         .left = 2760,
         .top = 480,
         .width = 735,
         .height = 375,
         .caption = "[ m ]"},
        {.name = "Label10",
         .kind = Kind::Label,
         .container = "Frame2",
         .left = 3300,
         .top = 840,
         .width = 195,
         .height = 255,
         .caption = "3"},
        {.name = "Label9",
         .kind = Kind::Label,
         .container = "Frame2",
         .left = 2760,
         .top = 900,
         .width = 915,
         .height = 375,
         .caption = "[ cm  ]"},
    };
    // The reverse of the order of the boxes in the rows, so a sentence that followed the rows or
    // the positions would fail.
    t.focusOrder = {"TypedText", "VolumeText", "DepthText"};
    // VolumeText has no label on its left, so its name can come only from here.
    t.spokenNames = {{"VolumeText", "Volume"}};
    return t;
}

} // namespace

// A box's label and unit from the labels beside it, a name from the table where it has none;
// the unit and the exponent painted over it are part of the box's name only.
void TestSpokenText::boxesAreNamedByLabelAndUnit() {
    Form form(frameOfValues());
    QCOMPARE(spokenName(form, form.get<TextBox>("DepthText")), QString("Profondità, metri"));
    QCOMPARE(spokenName(form, form.get<TextBox>("VolumeText")), QString("Volume, centimetri cubi"));
    // Addresses are compared, so the result must be the form's own control.
    QCOMPARE(controlNamedBy(form, form.get<Label>("Label9")), &form.get<TextBox>("VolumeText"));
    QCOMPARE(controlNamedBy(form, form.get<Label>("Label2")), &form.get<TextBox>("DepthText"));
    // The exponent names no box by itself, though its "3" counts in the unit of VolumeText.
    QCOMPARE(controlNamedBy(form, form.get<Label>("Label10")), nullptr);
    QVERIFY(isExponent(form, form.get<Label>("Label10")));
}

// The read-only boxes in Tab order, a label said once where boxes share it, then the note.
void TestSpokenText::valuesSentenceInReadingOrder() {
    Form form(frameOfValues());
    // TypedText comes first in Tab order but is not locked, so it is left out. "Profondità:" loses
    // its colon, and its capital too as it does not open the sentence.
    QCOMPARE(valuesSentence(form, QStringLiteral("il corpo galleggia"), u','),
             QString("Volume 16,88 centimetri cubi, profondità 20,0 metri, il corpo galleggia"));
    // An empty note leaves no comma at the end, and with a point as separator both values stay as
    // written, "20,0" included.
    QCOMPARE(valuesSentence(form, {}, u'.'),
             QString("Volume 16.88 centimetri cubi, profondità 20,0 metri"));
}

// A unit no table has named stays as written; once a form of a table that names it is made, the
// captions, box names and lines of every window read it in words, after a number as well.
void TestSpokenText::aTableBringsItsOwnUnits() {
    // These two checks must come before the Form below is made, and no earlier test may teach
    // "kn".
    QCOMPARE(inWords("[ kn ]"), QString("[ kn ]"));
    QCOMPARE(unitsInWords("Velocità 12 kn"), QString("Velocità 12 kn"));
    FormTable t;
    t.spokenUnits = {{"kn", "nodi"}};
    t.spokenSymbols = {{"V/8", "V ottavi"}};
    // Making the form is what teaches the words; nothing else here uses it.
    const Form form(t);
    QCOMPARE(inWords("[ kn ]"), QString("nodi"));
    QCOMPARE(unitsInWords("Velocità 12 kn, V/8"), QString("Velocità 12 nodi, V ottavi"));
    // Longer units still match before the shorter ones they begin with.
    QCOMPARE(unitsInWords("Volume 16,88 cm³"), QString("Volume 16,88 centimetri cubi"));
}

// The class is declared in a .cpp file, so its generated .moc has to be included here, after the
// declaration.
QTEST_MAIN(TestSpokenText)
#include "tst_spokentext.moc"
