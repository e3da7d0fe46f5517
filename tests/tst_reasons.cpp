/*
 * Checks that a reason code and its values turn into the right sentence in each front end. Sample
 * reasons are built from codes, values and an optional fix, then worded by the command line's
 * functions and by the editor's. The general tests walk through the codes and look for leftover
 * markers, the wrong language or lost values; the composed ones compare whole sentences. The
 * editor's language is one setting shared by the whole process, so the tests that need English
 * switch it themselves and cleanup puts it back after each test.
 */
#include "cli/reasonwording.h"
#include "dialogs/optionwording.h"
#include "dialogs/reasonwording.h"
#include "model/fileerror.h"
#include "tables/tableoptions.h"
#include "ui/translation.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cerrno>
#include <functional>
#include <optional>

using namespace kelvane;
using namespace Qt::Literals::StringLiterals;

// Lets QVariant, and so the test tables' columns, hold these types. The macro specialises a Qt
// template and has to stand outside any namespace.
Q_DECLARE_METATYPE(kelvane::Reason)
Q_DECLARE_METATYPE(std::optional<kelvane::TableOption>)

namespace {

// Values no wording holds by itself, so that each one found in a wording came from the reason.
const QStringList SampleArgs = {u"7001"_s, u"7002"_s, u"7003"_s, u"7004"_s, u"7005"_s};

// A reason with five values at hand, whatever number its wording uses. The system's error number
// is set for SystemError alone and is 0 for other codes.
Reason sampleReason(ReasonCode code)
{
    Reason reason{code, SampleArgs};
    reason.osError = code == ReasonCode::SystemError ? ENOENT : 0;
    return reason;
}

// Kana, kanji and the Japanese punctuation 「」、。 and full-width forms.
const QRegularExpression
    JapaneseText(u"[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"_s);

// The editor's options its wording names, each as the language now in place spells it.
QList<TableOption> optionsNamed(const QString &text)
{
    // editorOptionWord answers in the current language, so the text searched must have been worded
    // in that same language; otherwise options are missed.
    QList<TableOption> named;
    for (const TableOptionRow &row : tableOptionRows())
        if (text.contains(editorOptionWord(row.option)))
            named << row.option;
    return named;
}

// The wording with the options' words taken out: those are translated apart from it.
QString withoutOptionWords(QString text)
{
    // Call this while the text's own language is in place. An option word left in would count as
    // part of the sentence and could fail the check for Japanese characters.
    for (const TableOptionRow &row : tableOptionRows())
        text.remove(editorOptionWord(row.option));
    return text;
}

// The values and the options the Japanese wording names, in the English one; and English only.
void checkEditorEnglish(const QString &english, const QString &japanese)
{
    // QVERIFY2 returns from the function it stands in, so a failure here marks the test as failed
    // but the calling test goes on to its next check.
    QVERIFY2(!english.isEmpty(), qPrintable(japanese));
    // A percent sign with a digit is a place marker that no value filled.
    QVERIFY2(!english.contains(QRegularExpression(u"%\\d"_s)), qPrintable(english));
    QVERIFY2(!english.contains(u"--"_s), qPrintable(english));
    QVERIFY2(!withoutOptionWords(english).contains(JapaneseText), qPrintable(english));
    for (const QString &value : SampleArgs) {
        // A wording may show a number as it is or with the locale's digit grouping, so both
        // spellings are looked for. The rule runs one way: a value shown in Japanese must be in
        // the English, while English may show more.
        const QString grouped = QLocale().toString(value.toLongLong()); // "7,001" as a size
        QVERIFY2(!japanese.contains(value) || english.contains(value), qPrintable(english));
        QVERIFY2(!japanese.contains(grouped) || english.contains(grouped), qPrintable(english));
    }
}

// The editor's wording of a reason in each language: Japanese, English, and Japanese again.
struct EditorWordings
{
    // The three texts start out empty and stay so from the point where a language switch fails,
    // which the tests' later checks then report.
    QString japanese;
    QString english;
    QString japaneseAgain;
    QStringList optionsMissing; // named in Japanese, not in English: as English spells them
};

// Takes a function and not a finished text, because the sentence has to be made anew after each
// switch. It ends in Japanese when the switches succeed; a failed one returns early with what was
// gathered so far.
EditorWordings editorWordings(const std::function<QString()> &wording)
{
    EditorWordings wordings;
    if (!setEditorLanguage(u"ja"_s))
        return wordings;
    wordings.japanese = wording();
    // Done before the switch to English, since the Japanese text has to be searched for Japanese
    // option words. The options themselves are kept, not their words, so that each can be looked
    // up again in English.
    const QList<TableOption> options = optionsNamed(wordings.japanese);
    if (!setEditorLanguage(u"en"_s))
        return wordings;
    wordings.english = wording();
    for (TableOption option : options)
        if (!wordings.english.contains(editorOptionWord(option)))
            wordings.optionsMissing << editorOptionWord(option);
    // The third wording shows that switching back restores the first text and that nothing of the
    // English stays behind.
    if (setEditorLanguage(u"ja"_s))
        wordings.japaneseAgain = wording();
    return wordings;
}

} // namespace

// Every reason a library gives, worded by each front end: the command line in English, the
// editor in Japanese and in English, without an option's command-line name.
class TestReasons : public QObject
{
    Q_OBJECT

private slots:
    // Each test below that switches the language leaves the editor in Japanese, its first.
    void cleanup() { QVERIFY(setEditorLanguage(FirstLanguage)); }

    void bothFrontEndsWordEveryCode_data()
    {
        QTest::addColumn<Reason>("reason");
        // Walks the codes by number, so they must run from 0 to ReasonCodeCount - 1 without holes.
        // Each gives two rows, one plain and one with a fix, as the fix can add words of its own.
        for (int code = 0; code < ReasonCodeCount; ++code) {
            const auto reasonCode = static_cast<ReasonCode>(code);
            QTest::newRow(reasonCodeName(reasonCode)) << sampleReason(reasonCode);
            Reason fixed = sampleReason(reasonCode);
            fixed.fix = u"crop"_s;
            QTest::addRow("%s, fixed", reasonCodeName(reasonCode)) << fixed;
        }
    }

    void bothFrontEndsWordEveryCode()
    {
        QFETCH(Reason, reason);
        const QString english = cli::englishReason(reason);
        // No language is chosen here: the test relies on the editor starting in Japanese and on
        // cleanup returning it to that.
        const QString japanese = editorReason(reason);
        QVERIFY2(!english.isEmpty() && !japanese.isEmpty(), reasonCodeName(reason.code));
        for (const QString &text : {english, japanese})
            QVERIFY2(!text.contains(QRegularExpression(u"%\\d"_s)), qPrintable(text));
        // The editor names its boxes, never an option as the command line spells it.
        QVERIFY2(!japanese.contains(u"--"_s), qPrintable(japanese));
        // No English sentence: two English words in a row are one.
        static const QRegularExpression EnglishWords(u"\\b[A-Za-z]{2,}\\s+[A-Za-z]{2,}\\b"_s);
        // Words of one letter do not count, so a cell size such as "5 x 7" passes, while two
        // longer Latin words with a space between them fail.
        QVERIFY2(!japanese.contains(EnglishWords), qPrintable(japanese));
        // Narrower than JapaneseText: brackets, full stops and full-width forms are left out, so
        // at least one kana or kanji has to be there.
        QVERIFY2(
            japanese.contains(QRegularExpression(u"[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"_s)),
            qPrintable(japanese));
        // What the command line leaves out, the editor may too; what the editor names, the
        // command line does.
        for (const QString &value : SampleArgs)
            QVERIFY2(!japanese.contains(value) || english.contains(value), qPrintable(english));
    }

    void systemErrorsByNumber_data()
    {
        QTest::addColumn<int>("osError");
        QTest::addColumn<QString>("japanese");
        QTest::newRow("ENOENT") << ENOENT << u"ファイルまたはフォルダがありません"_s;
        QTest::newRow("EACCES") << EACCES << u"アクセスが許可されていません"_s;
        QTest::newRow("ENOSPC") << ENOSPC << u"ディスクに空きがありません"_s;
        // A number without a wording of its own is shown in the sentence, so that it can still be
        // looked up.
        QTest::newRow("unknown") << 9999 << u"システムのエラーです (番号 9999)"_s;
    }

    // The editor words the system's error from its number, not from the C library's text.
    void systemErrorsByNumber()
    {
        QFETCH(int, osError);
        QFETCH(QString, japanese);
        const FileError error = FileError::fromErrno(u"/x/y"_s, osError);
        QCOMPARE(editorMessage(error), u"/x/y: "_s + japanese);
        // The command line takes the C library's text, so the expected value is asked from
        // strerror at run time and not written down here.
        QCOMPARE(cli::englishMessage(error),
                 u"/x/y: "_s + QString::fromLocal8Bit(strerror(osError)));
    }

    void placesInEachLanguage()
    {
        // The error holds a place and a reason separately. Each front end words both and joins
        // them with a colon, and a file's name goes in front of the two.
        const FormatError error = lineError(12, Reason{ReasonCode::TextAfterLastGlyph});
        QCOMPARE(cli::englishMessage(error), u"line 12: text after the glyph of 0xFF"_s);
        QCOMPARE(editorMessage(error), u"12 行目: 0xFF の字形の後ろにテキストがあります"_s);
        const FileError file(u"f.bin"_s, offsetError(1800, Reason{ReasonCode::FileEmpty}));
        QCOMPARE(cli::englishMessage(file), u"f.bin: offset 1800: the file is empty"_s);
        QCOMPARE(editorMessage(file), u"f.bin: オフセット 1800: ファイルが空です"_s);
    }

    // Reasons whose wording is put together from their values: a list of tables, a BDF glyph
    // with or without its code, a table's unit, an option that fixes it.
    void composedWordings_data()
    {
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        // The first value is the total, followed by a name and a line for each table listed. Two
        // of the 7 are listed, which leaves "5 more"; the empty name becomes "(no name)".
        QTest::newRow("tables, one without a name, and more")
            << Reason{ReasonCode::SeveralTables,
                      {u"7"_s, u"a"_s, u"1"_s, QString(), u"3"_s},
                      u"array"_s}
            << u"the text holds 7 tables: a (line 1), (no name) (line 3), and 5 more; give "
               "--array NAME"_s
            << u"テキストに表が 7 個あります: a (1 行目)、(名前なし) (3 行目)、ほか 5 個。"
               "「配列」で選んでください"_s;
        // Here the first value is the name asked for and the rest are pairs of name and line. No
        // total is given, so the sentence ends after the last pair.
        QTest::newRow("every table named")
            << Reason{ReasonCode::NoTableNamed,
                      {u"fnt"_s, u"2"_s, u"font"_s, u"4"_s, u"big"_s, u"9"_s}}
            << u"no table named 'fnt' (--array); the text holds: font (line 4), big (line 9)"_s
            << u"「fnt」という表はありません (「配列」)。テキストにある表: font (4 行目)、"
               "big (9 行目)"_s;
        // The values are the glyph's name, its code, the column and the row. The fix adds the last
        // part: the option's name for the command line, the label of its box for the editor.
        QTest::newRow("a BDF glyph with its code, crop to fix it")
            << Reason{ReasonCode::BdfPixelOutsideCell,
                      {u"comma"_s, u"0x2C"_s, u"1"_s, u"7"_s},
                      u"crop"_s}
            << u"glyph 'comma' (0x2C): lit pixel at cell column 1, row 7 lies outside the 5 x 7 "
               "cell; --crop drops them"_s
            << u"字形「comma」(0x2C): セルの列 1、行 7 の点灯したピクセルが 5 x 7 のセルの外に"
               "あります (「5 x 7 の外の点を切り捨てる」で切り捨てられます)"_s;
        // With an empty code the brackets after the glyph's name are dropped altogether.
        QTest::newRow("a BDF glyph without a code")
            << Reason{ReasonCode::BdfSecondGlyph, {u"A"_s, QString()}}
            << u"glyph 'A': a glyph for this code came before"_s
            << u"字形「A」: このコードの字形は前にもありました"_s;
        // The same value is worded differently: the command line repeats the word c-designated,
        // the editor shows the label it has for that form.
        QTest::newRow("a form by its word and by the editor's label")
            << Reason{ReasonCode::HeaderInKeyedTable, {u"c-designated"_s}}
            << u"--as c-designated holds each glyph under its code, with no place for a header: "
               "give no --skip"_s
            << u"「C (指示付き初期化子)」は字形をコードごとに持ち、ヘッダを置けません: "
               u"「ヘッダ」は "
               "0 にしてください"_s;
        // The second value picks the unit, numbers for source text and bytes for a binary table in
        // the next row. It is a keyword and has to be translated, not copied.
        QTest::newRow("numbers of source text")
            << Reason{ReasonCode::NoRecord, {u"8"_s, u"numbers"_s}}
            << u"the table holds no record of 8 numbers"_s
            << u"表には 1 文字 8 個の数の字形が 1 つもありません"_s;
        QTest::newRow("bytes of a binary table")
            << Reason{ReasonCode::NoRecord, {u"8"_s, u"bytes"_s}}
            << u"the table holds no record of 8 bytes"_s
            << u"表には 1 文字 8 バイトの字形が 1 つもありません"_s;
        // The English quotes the text that failed and the Japanese leaves it out, which the
        // one-way rule for values allows.
        QTest::newRow("an escape the display line cannot read")
            << Reason{ReasonCode::BadEscape, {u"a\\q"_s}}
            << u"'\\' starts \\xNN (two hex digits) or \\\\, in 'a\\q'"_s
            << u"\\ の後は xNN (16 進 2 桁) か \\ です"_s;
    }

    void composedWordings()
    {
        QFETCH(Reason, reason);
        QFETCH(QString, english);
        QFETCH(QString, japanese);
        QCOMPARE(cli::englishReason(reason), english);
        QCOMPARE(editorReason(reason), japanese);
    }

    // The editor in English: every code, with and without an option to fix it.
    void editorWordsEveryCodeInEnglish_data() { bothFrontEndsWordEveryCode_data(); }

    void editorWordsEveryCodeInEnglish()
    {
        QFETCH(Reason, reason);
        // The lambda refers to the local reason, which is fine as editorWordings calls it before
        // it returns and does not keep it.
        const EditorWordings wordings = editorWordings([&reason] { return editorReason(reason); });
        QVERIFY2(!wordings.japanese.isEmpty(), reasonCodeName(reason.code));
        QVERIFY2(wordings.japanese.contains(JapaneseText), qPrintable(wordings.japanese));
        checkEditorEnglish(wordings.english, wordings.japanese);
        // Options are checked apart from the values: one that the Japanese sentence names must
        // turn up in the English under its English word.
        QVERIFY2(wordings.optionsMissing.isEmpty(), qPrintable(wordings.english));
        QCOMPARE(wordings.japaneseAgain, wordings.japanese);
    }

    void editorWordsSystemErrorsInEnglish_data()
    {
        QTest::addColumn<int>("osError");
        for (const int osError :
             {ENOENT, EACCES, EPERM, EISDIR, ENOTDIR, ENOSPC, EROFS, EEXIST, ELOOP, ENAMETOOLONG,
              EIO, ENXIO, EFBIG, EDQUOT, EBUSY, EMFILE, ENOMEM, 9999})
            QTest::addRow("%d", osError) << osError;
    }

    // Every error number the editor words by itself, and an unknown one by its number.
    void editorWordsSystemErrorsInEnglish()
    {
        QFETCH(int, osError);
        const FileError error = FileError::fromErrno(u"/x/y"_s, osError);
        const EditorWordings wordings = editorWordings([&error] { return editorMessage(error); });
        // Checked before the slicing below, which needs a text of at least six characters: "/x/y:
        // " is that long. What remains is the reason alone, so the path does not enter the
        // language checks.
        QVERIFY(wordings.english.startsWith(u"/x/y: "_s));
        checkEditorEnglish(wordings.english.sliced(6), wordings.japanese.sliced(6));
        QCOMPARE(wordings.japaneseAgain, wordings.japanese);
        if (osError == 9999)
            QCOMPARE(wordings.english, u"/x/y: System error (number 9999)"_s);
    }

    void editorWordsSystemErrorsApart()
    {
        QVERIFY(setEditorLanguage(u"en"_s));
        // A set drops duplicates, so two error numbers that share a sentence make it smaller than
        // the list. The expected 17 is the length of that list and has to change with it.
        QSet<QString> wordings;
        for (const int osError :
             {ENOENT, EACCES, EPERM, EISDIR, ENOTDIR, ENOSPC, EROFS, EEXIST, ELOOP, ENAMETOOLONG,
              EIO, ENXIO, EFBIG, EDQUOT, EBUSY, EMFILE, ENOMEM})
            wordings.insert(editorReason(systemReason(osError)));
        QCOMPARE(wordings.size(), 17);
        QCOMPARE(editorReason(systemReason(ENOENT)), u"No such file or folder"_s);
    }

    void editorPlacesInEnglish()
    {
        const FormatError error = lineError(12, Reason{ReasonCode::TextAfterLastGlyph});
        // Both errors are made before any switch and the second is worded in two languages, which
        // shows that an error carries codes and values and not finished text.
        const FileError file(u"f.bin"_s, offsetError(1800, Reason{ReasonCode::FileEmpty}));
        QVERIFY(setEditorLanguage(u"en"_s));
        QCOMPARE(editorPlace(error.place), u"Line 12"_s);
        QCOMPARE(editorMessage(error), u"Line 12: There is text after the glyph of 0xFF"_s);
        QCOMPARE(editorMessage(file), u"f.bin: Offset 1800: The file is empty"_s);
        QVERIFY(setEditorLanguage(u"ja"_s));
        QCOMPARE(editorMessage(file), u"f.bin: オフセット 1800: ファイルが空です"_s);
    }

    // The editor's English put together from a reason's values; %1 stands for the option's word.
    void composedEditorEnglish_data()
    {
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<std::optional<TableOption>>("option");
        QTest::addColumn<QString>("english");
        // Marks the rows whose sentence names no option and so has no %1 to fill in.
        const std::optional<TableOption> none;
        QTest::newRow("tables, one without a name, and more")
            << Reason{ReasonCode::SeveralTables,
                      {u"7"_s, u"a"_s, u"1"_s, QString(), u"3"_s},
                      u"array"_s}
            << std::optional(TableOption::Array)
            << u"The text holds 7 tables: a (line 1), (no name) (line 3), and 5 more. Choose one "
               "with %1"_s;
        QTest::newRow("a BDF glyph with its code, crop to fix it")
            << Reason{ReasonCode::BdfPixelOutsideCell,
                      {u"comma"_s, u"0x2C"_s, u"1"_s, u"7"_s},
                      u"crop"_s}
            << std::optional(TableOption::Crop)
            << u"Glyph “comma” (0x2C): a lit pixel at column 1, row 7 of the cell lies outside "
               "the 5 x 7 cell (use %1 to drop it)"_s;
        QTest::newRow("a BDF glyph without a code")
            << Reason{ReasonCode::BdfSecondGlyph, {u"A"_s, QString()}} << none
            << u"Glyph “A”: a glyph for this code came earlier"_s;
        // A count of one takes the singular, "1 number", where the next row has "8 bytes"; a count
        // is therefore more than a value pasted into the sentence.
        QTest::newRow("one number of source text")
            << Reason{ReasonCode::NoRecord, {u"1"_s, u"numbers"_s}} << none
            << u"The table holds no character of 1 number"_s;
        QTest::newRow("bytes of a binary table")
            << Reason{ReasonCode::NoRecord, {u"8"_s, u"bytes"_s}} << none
            << u"The table holds no character of 8 bytes"_s;
        QTest::newRow("one byte too many") << Reason{ReasonCode::GzipTrailingBytes, {u"1"_s}}
                                           << none << u"1 extra byte follows the gzip data"_s;
        QTest::newRow("a console font's header")
            << Reason{ReasonCode::ConsoleHeaderSize, {u"3"_s}} << none
            << u"The console font is damaged: the header is 3 bytes"_s;
        // The first value is the highest number of digits, the second the base: 2 is worded as
        // binary, and 16 in the next row as hexadecimal.
        QTest::newRow("binary digits") << Reason{ReasonCode::ExpectedDigits, {u"8"_s, u"2"_s}}
                                       << none << u"Expected a binary number of 1 to 8 digits"_s;
        QTest::newRow("hex digits") << Reason{ReasonCode::ExpectedDigits, {u"2"_s, u"16"_s}} << none
                                    << u"Expected a hexadecimal number of 1 to 2 digits"_s;
        Reason aside{ReasonCode::NoRecord, {u"8"_s, u"bytes"_s}};
        // A second code whose own sentence follows the main one in brackets, so one reason can
        // also tell how the input was read.
        aside.aside = ReasonCode::ReadAsBinaryTable;
        QTest::newRow("read as a binary table, aside")
            << aside << none
            << u"The table holds no character of 8 bytes (Read as a binary table, as it is not "
               "text)"_s;
    }

    void composedEditorEnglish()
    {
        QFETCH(Reason, reason);
        QFETCH(std::optional<TableOption>, option);
        QFETCH(QString, english);
        // Switched before any option word is fetched, as the word that replaces %1 below must be
        // the English one too.
        QVERIFY(setEditorLanguage(u"en"_s));
        // arg is called just for rows that have an option; on a text without a marker it would
        // print a warning.
        QCOMPARE(editorReason(reason), option ? english.arg(editorOptionWord(*option)) : english);
    }
};

// Runs without a GUI application, as these tests handle text and open no window.
QTEST_GUILESS_MAIN(TestReasons)
#include "tst_reasons.moc"
