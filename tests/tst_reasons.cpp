#include "cli/reasonwording.h"
#include "dialogs/reasonwording.h"
#include "model/fileerror.h"

#include <QRegularExpression>
#include <QTest>

#include <cerrno>

using namespace kelvane;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(kelvane::Reason)

namespace {

// Values no wording holds by itself, so that each one found in a wording came from the reason.
const QStringList SampleArgs = {u"7001"_s, u"7002"_s, u"7003"_s, u"7004"_s, u"7005"_s};

Reason sampleReason(ReasonCode code)
{
    Reason reason{code, SampleArgs};
    reason.osError = code == ReasonCode::SystemError ? ENOENT : 0;
    return reason;
}

} // namespace

// Every reason a library gives, worded by each front end: the command line in English, the
// editor in Japanese without an option's command-line name.
class TestReasons : public QObject
{
    Q_OBJECT

private slots:
    void bothFrontEndsWordEveryCode_data()
    {
        QTest::addColumn<Reason>("reason");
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
        const QString japanese = japaneseReason(reason);
        QVERIFY2(!english.isEmpty() && !japanese.isEmpty(), reasonCodeName(reason.code));
        for (const QString &text : {english, japanese})
            QVERIFY2(!text.contains(QRegularExpression(u"%\\d"_s)), qPrintable(text));
        // The editor names its boxes, never an option as the command line spells it.
        QVERIFY2(!japanese.contains(u"--"_s), qPrintable(japanese));
        // No English sentence: two English words in a row are one.
        static const QRegularExpression EnglishWords(u"\\b[A-Za-z]{2,}\\s+[A-Za-z]{2,}\\b"_s);
        QVERIFY2(!japanese.contains(EnglishWords), qPrintable(japanese));
        QVERIFY2(japanese.contains(QRegularExpression(u"[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"_s)),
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
        QTest::newRow("unknown") << 9999 << u"システムのエラーです (番号 9999)"_s;
    }

    // The editor words the system's error from its number, not from the C library's text.
    void systemErrorsByNumber()
    {
        QFETCH(int, osError);
        QFETCH(QString, japanese);
        const FileError error = FileError::fromErrno(u"/x/y"_s, osError);
        QCOMPARE(japaneseMessage(error), u"/x/y: "_s + japanese);
        QCOMPARE(cli::englishMessage(error), u"/x/y: "_s + QString::fromLocal8Bit(strerror(osError)));
    }

    void placesInEachLanguage()
    {
        const FormatError error = lineError(12, Reason{ReasonCode::TextAfterLastGlyph});
        QCOMPARE(cli::englishMessage(error), u"line 12: text after the glyph of 0xFF"_s);
        QCOMPARE(japaneseMessage(error), u"12 行目: 0xFF の字形の後ろにテキストがあります"_s);
        const FileError file(u"f.bin"_s, offsetError(1800, Reason{ReasonCode::FileEmpty}));
        QCOMPARE(cli::englishMessage(file), u"f.bin: offset 1800: the file is empty"_s);
        QCOMPARE(japaneseMessage(file), u"f.bin: オフセット 1800: ファイルが空です"_s);
    }

    // Reasons whose wording is put together from their values: a list of tables, a BDF glyph
    // with or without its code, a table's unit, an option that fixes it.
    void composedWordings_data()
    {
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        QTest::newRow("tables, one without a name, and more")
            << Reason{ReasonCode::SeveralTables,
                      {u"7"_s, u"a"_s, u"1"_s, QString(), u"3"_s},
                      u"array"_s}
            << u"the text holds 7 tables: a (line 1), (no name) (line 3), and 5 more; give "
               "--array NAME"_s
            << u"テキストに表が 7 個あります: a (1 行目)、(名前なし) (3 行目)、ほか 5 個。"
               "「配列」で選んでください"_s;
        QTest::newRow("every table named")
            << Reason{ReasonCode::NoTableNamed,
                      {u"fnt"_s, u"2"_s, u"font"_s, u"4"_s, u"big"_s, u"9"_s}}
            << u"no table named 'fnt' (--array); the text holds: font (line 4), big (line 9)"_s
            << u"「fnt」という表はありません (「配列」)。テキストにある表: font (4 行目)、"
               "big (9 行目)"_s;
        QTest::newRow("a BDF glyph with its code, crop to fix it")
            << Reason{ReasonCode::BdfPixelOutsideCell,
                      {u"comma"_s, u"0x2C"_s, u"1"_s, u"7"_s},
                      u"crop"_s}
            << u"glyph 'comma' (0x2C): lit pixel at cell column 1, row 7 lies outside the 5 x 7 "
               "cell; --crop drops them"_s
            << u"字形「comma」(0x2C): セルの列 1、行 7 の点灯したピクセルが 5 x 7 のセルの外に"
               "あります (「5 x 7 の外の点を切り捨てる」で切り捨てられます)"_s;
        QTest::newRow("a BDF glyph without a code")
            << Reason{ReasonCode::BdfSecondGlyph, {u"A"_s, QString()}}
            << u"glyph 'A': a glyph for this code came before"_s
            << u"字形「A」: このコードの字形は前にもありました"_s;
        QTest::newRow("a form by its word and by the editor's label")
            << Reason{ReasonCode::HeaderInKeyedTable, {u"c-designated"_s}}
            << u"--as c-designated holds each glyph under its code, with no place for a header: "
               "give no --skip"_s
            << u"「C (指示付き初期化子)」は字形をコードごとに持ち、ヘッダを置けません: 「ヘッダ」は "
               "0 にしてください"_s;
        QTest::newRow("numbers of source text")
            << Reason{ReasonCode::NoRecord, {u"8"_s, u"numbers"_s}}
            << u"the table holds no record of 8 numbers"_s
            << u"表には 1 文字 8 個の数の字形が 1 つもありません"_s;
        QTest::newRow("bytes of a binary table")
            << Reason{ReasonCode::NoRecord, {u"8"_s, u"bytes"_s}}
            << u"the table holds no record of 8 bytes"_s
            << u"表には 1 文字 8 バイトの字形が 1 つもありません"_s;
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
        QCOMPARE(japaneseReason(reason), japanese);
    }
};

QTEST_GUILESS_MAIN(TestReasons)
#include "tst_reasons.moc"
