// The saved-preferences window's rules: the rows its popups open on, the
// default-database name rule and the keyboard shortcut rule.
#include "preferences/preferencesrules.h"
#include "support/testmain.h"

using namespace preferences;

namespace {

// Refusal text that judgeDatabase gives for any non-empty entry whose last path part is not the
// database name, as the rows below expect it.
const QString kNamed = "You database must be named 'Lexorunda.sqlite'.";
// Builds the clash refusal around the key exactly as it was typed, so a lower-case entry such as
// "q" is quoted in lower case even though it clashes with the reserved "Q".
QString taken(const QString &key)
{
    return "The keyboard shortcut " + key + " is already being used. Please select another.";
}
// The eight keys a new settings file holds, in the order of the eight drill-command fields; the
// keys rows change one field of this list at a time.
const QStringList kNewKeys = {"1", "2", "3", "4", "K", "J", "P", "L"};

} // namespace

class TestPreferencesRules : public QObject {
    Q_OBJECT

private slots:
    // Each row's popup index is computed here, when the row is added, and the test only compares
    // it with the expected index. 144 is in the word sizes at row 7 but not in the meaning sizes,
    // which fall back to row 0. 100 is in neither list, so both give 0. A colour is looked up by
    // name; "purple" is not found and falls back to row 0.
    void popupRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("expected");
        QTest::newRow("word size 144") << sizeRow(foreignSizeRows(), 144) << 7;
        QTest::newRow("meaning size 144 is not a row") << sizeRow(sizeRows(), 144) << 0;
        QTest::newRow("size 100 everywhere") << sizeRow(foreignSizeRows(), 100) << 0;
        QTest::newRow("size 60") << sizeRow(sizeRows(), 60) << 2;
        QTest::newRow("print 12") << printSizeRow(12) << 1;
        QTest::newRow("print 24") << printSizeRow(24) << 0;
        QTest::newRow("colour Blue") << colourRow("Blue") << 2;
        QTest::newRow("colour purple is black") << colourRow("purple") << 0;
    }
    // Compares the index computed in the data function; nothing is computed here.
    void popupRows()
    {
        QFETCH(int, row);
        QTEST(row, "expected");
    }

    // Columns: the typed path, the expected refusal (empty when accepted), and the folder and name
    // it splits into. Either separator counts, and the folder keeps its trailing separator. The
    // whole last part must match, in any letter case, and the case is kept in the result. "XXXXXX"
    // is an unset folder "XXX" joined to an unset name "XXX".
    void defaultDatabase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::newRow("Windows path") << "C:\\Words\\Lexorunda.sqlite" << "" << "C:\\Words\\"
                                      << "Lexorunda.sqlite";
        QTest::newRow("Linux path") << "/home/ann/words/Lexorunda.sqlite" << ""
                                    << "/home/ann/words/" << "Lexorunda.sqlite";
        QTest::newRow("letter case kept") << "/w/LEXORUNDA.SQLITE" << "" << "/w/"
                                          << "LEXORUNDA.SQLITE";
        QTest::newRow("name alone") << "Lexorunda.sqlite" << "" << "" << "Lexorunda.sqlite";
        QTest::newRow("empty") << "" << "You must specify a default database." << "" << "";
        QTest::newRow("not set twice") << "XXXXXX" << kNamed << "" << "";
        QTest::newRow("not set and the name") << "XXXLexorunda.sqlite" << kNamed << "" << "";
        QTest::newRow("name inside a longer name")
            << "C:\\Words\\OldLexorunda.sqlite" << kNamed << "" << "";
        QTest::newRow("folder of that name")
            << "/w/Lexorunda.sqlite/other.sqlite" << kNamed << "" << "";
        QTest::newRow("other name") << "/w/Greek.sqlite" << kNamed << "" << "";
    }
    // On a refusal the rows expect folder and name to be empty, so callers must check refusal
    // before using them.
    void defaultDatabase()
    {
        QFETCH(QString, text);
        const DefaultDatabase judged = judgeDatabase(text);
        QTEST(judged.refusal, "refusal");
        QTEST(judged.folder, "folder");
        QTEST(judged.name, "name");
    }

    // A comma anywhere in the path is refused, in a folder or in the file name, and the message
    // quotes the whole path. A path without a comma gives a null QString, not just an empty one.
    void browseComma()
    {
        QCOMPARE(browseRefusal("C:\\Words, old\\Lexorunda.sqlite"),
                 QStringLiteral("There cannot be a comma anywhere in the path to the database "
                                "(C:\\Words, old\\Lexorunda.sqlite)."));
        QCOMPARE(browseRefusal("/w/Lexorunda,.sqlite").isEmpty(), false);
        QCOMPARE(browseRefusal("/w/Lexorunda.sqlite"), QString());
    }

    // Columns: the eight typed fields, the index of the refused field (-1 when none is refused),
    // the message, and the keys to store, which is an empty list whenever a field is refused.
    void keys_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("keys");
        // Copies the new-file keys and replaces one field, so each row differs from kNewKeys in
        // that field only.
        const auto with = [](int field, const QString &key) {
            QStringList typed = kNewKeys;
            typed[field] = key;
            return typed;
        };
        QTest::newRow("a new settings file's keys") << kNewKeys << -1 << "" << kNewKeys;
        QTest::newRow("lower case passes as typed")
            << with(7, "m") << -1 << "" << with(7, "m");
        // A lower-case "x" clashes with the reserved "X", so keys are compared without regard to
        // case, while the message keeps the typed case.
        QTest::newRow("x as typed") << with(2, "x") << 2 << taken("x") << QStringList{};
        QTest::newRow("V") << with(0, "V") << 0 << taken("V") << QStringList{};
        QTest::newRow("Quit's Q") << with(6, "q") << 6 << taken("q") << QStringList{};
        // Fields 0 and 4 hold "K" and "k". The later field, 4, is the one refused, and its typed
        // text goes into the message.
        QTest::newRow("K then k: the later one")
            << QStringList{"K", "2", "3", "4", "k", "J", "P", "L"} << 4 << taken("k")
            << QStringList{};
        // An empty field stores its own fallback key: field 6 falls back to "H".
        QTest::newRow("empty takes its fallback")
            << with(6, "") << -1 << "" << QStringList{"1", "2", "3", "4", "K", "J", "H", "L"};
        // Field 0 is empty, and its fallback "1" clashes with the "1" typed in field 1. The later
        // field, 1, is refused.
        QTest::newRow("a fallback clashes like a typed key")
            << QStringList{"", "1", "3", "4", "K", "J", "P", "L"} << 1 << taken("1")
            << QStringList{};
        // Field 4 is empty, and its fallback "J" is already typed in field 0. Field 4 is refused,
        // and the message names the fallback key.
        QTest::newRow("an empty field's fallback is taken")
            << QStringList{"J", "2", "3", "4", "", "M", "P", "L"} << 4 << taken("J")
            << QStringList{};
        // A line feed or carriage return gets its own message instead of the clash message.
        const QString lineBreak =
            "A line break cannot be a keyboard shortcut. Please select another.";
        QTest::newRow("a pasted line feed") << with(5, "\n") << 5 << lineBreak << QStringList{};
        QTest::newRow("a pasted carriage return")
            << with(0, "\r") << 0 << lineBreak << QStringList{};
        // Keys are compared whole: "JK" in field 5 and "J" in field 7 do not clash, and "JK" is
        // stored as typed.
        QTest::newRow("whole keys: JK does not hide J")
            << QStringList{"1", "2", "3", "4", "K", "JK", "P", "J"} << -1 << ""
            << QStringList{"1", "2", "3", "4", "K", "JK", "P", "J"};
    }
    void keys()
    {
        QFETCH(QStringList, typed);
        // The reserved keys passed in are the five keys the other menu items use.
        const Keys judged = judgeKeys(typed, {"Z", "X", "C", "V", "Q"});
        QTEST(judged.refused, "refused");
        QTEST(judged.message, "message");
        QTEST(judged.keys, "keys");
    }

    // ctrlKeyOf gives a key only for Ctrl with a letter or digit. No shortcut, an extra Shift, a
    // function key alone and Ctrl with a function key all give an empty string.
    void ctrlKey_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("key");
        QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "Q";
        QTest::newRow("Ctrl+1") << QKeySequence(Qt::CTRL | Qt::Key_1) << "1";
        QTest::newRow("none") << QKeySequence() << "";
        QTest::newRow("Ctrl+Shift+Q") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q) << "";
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "";
        QTest::newRow("Ctrl+F4") << QKeySequence(Qt::CTRL | Qt::Key_F4) << "";
    }
    void ctrlKey()
    {
        QFETCH(QKeySequence, shortcut);
        QTEST(ctrlKeyOf(shortcut), "key");
    }
};

LEXORUNDA_TEST_MAIN(TestPreferencesRules)
#include "tst_preferencesrules.moc"
