// Every table form, byte for byte against a worked example, read back by our own reader and
// compiled or run by the language's own compiler or interpreter.
#include "cli/reasonwording.h"
#include "tables/tablecoding.h"
#include "tables/tableform.h"
#include "tables/tablereading.h"
#include "tables/tablesuffixes.h"
#include "tables/tablewriter.h"
#include "tests/support/clirun.h"
#include "tests/support/tableroundtrip.h"
#include "tests/support/glyphart.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

Q_DECLARE_METATYPE(kelvane::TableLayout)
Q_DECLARE_METATYPE(kelvane::TableForm)

namespace {

const QString DataDir = QStringLiteral(KELVANE_TEST_DATA "/tablewriters");

// clang-format off
constexpr GlyphArt LetterB = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
constexpr GlyphArt LetterC = {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."};
// clang-format on

// A, B and C at their codes, in the left-aligned rows of many display drivers: the leftmost
// dot in bit 7, so that bytes above 0x7F show how each language holds them.
TableLayout exampleLayout()
{
    TableLayout layout;
    layout.firstBit = 7;
    layout.firstCode = 0x41;
    layout.count = 3;
    return layout;
}

void drawExample(const FontTable &font)
{
    drawGlyph(font.glyph('A'), LetterA);
    drawGlyph(font.glyph('B'), LetterB);
    drawGlyph(font.glyph('C'), LetterC);
}

void randomFont(const FontTable &font, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int code = 0; code < GlyphCount; ++code)
        font.glyph(code).setDots(random.generate64() & Glyph::AllLit);
}

TableLayout layoutOf(RawLayout kind, int firstBit, int bytes)
{
    TableLayout layout;
    layout.layout = kind;
    layout.firstBit = firstBit;
    layout.bytesPerGlyph = bytes;
    return layout;
}

// The codes 0x20..0x7F, after a header where the form has a place for one.
TableLayout subset(TableLayout layout, TableForm form)
{
    layout.firstCode = 0x20;
    layout.count = 96;
    layout.skip = tableFormRow(form).text.keyed() ? 0 : 3;
    return layout;
}

QString exampleFile(const TableFormRow &row)
{
    const QString suffix = QString::fromLatin1(row.suffixes.value(0, "txt"));
    return DataDir + QStringLiteral("/example-%1.%2").arg(QString::fromLatin1(row.name), suffix);
}

// The first line that differs, TABs and CRs made visible, before the whole-file compare.
QByteArray firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> got = actual.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    for (qsizetype i = 0; i < qMax(got.size(), want.size()); ++i)
        if (got.value(i) != want.value(i)) {
            const auto visible = [](QByteArray line) {
                return line.replace('\t', "\\t").replace('\r', "\\r");
            };
            return "line " + QByteArray::number(i + 1) + ":\n  got  " + visible(got.value(i)) +
                   "\n  want " + visible(want.value(i));
        }
    return {};
}

// What a consumer's program prints for the table: every byte it holds in hex; a dict's
// records as "code:bytes" lines; a C array indexed by code holds zeros below the first one.
QByteArray consumerView(const FontTable &font, const TableLayout &layout, TableForm form)
{
    const QByteArray bytes = encodeTable(font, layout);
    const TableSpan span = encodedSpan(layout);
    if (form == TableForm::PythonDict) {
        const qsizetype record = bytes.size() / span.count;
        QByteArray lines;
        for (int i = 0; i < span.count; ++i)
            lines += QByteArray::number(span.firstCode + i, 16).rightJustified(2, '0') + ':' +
                     bytes.sliced(i * record, record).toHex() + '\n';
        return lines;
    }
    if (form == TableForm::CDesignated)
        return (QByteArray(span.firstCode * (bytes.size() / span.count), '\0') + bytes).toHex() +
               '\n';
    return bytes.toHex() + '\n';
}

// A step of a consumer: the program (found on PATH, or in the folder for "./name") and its
// arguments.
struct Step
{
    QString program;
    QStringList arguments;
};

// A language's compiler or interpreter, as a project of that language builds and runs the
// table: the file the table is written to, the driver files beside it, the steps, and the
// Debian package that brings the tool.
struct Consumer
{
    const char *form;
    const char *tableFile;
    QStringList drivers;
    QList<Step> steps;
    const char *package;
};

const QList<Consumer> &consumerRows()
{
    static const QList<Consumer> rows = {
        {"c", "table.c", {"print.c"},
         {{"gcc", {"-std=c99", "-pedantic", "-Wall", "-Wextra", "-Werror", "-o", "print",
                   "print.c"}},
          {"./print", {}}},
         "gcc"},
        {"c-designated", "table.c", {"print.c"},
         {{"gcc", {"-std=c99", "-pedantic", "-Wall", "-Wextra", "-Werror", "-o", "print",
                   "print.c"}},
          {"./print", {}}},
         "gcc"},
        {"python", "table.py", {"print.py"}, {{"python3", {"print.py"}}}, "python3"},
        {"python-dict", "table.py", {"print.py"}, {{"python3", {"print.py"}}}, "python3"},
        {"js", "table.mjs", {"print.mjs"}, {{"node", {"print.mjs"}}}, "nodejs"},
        // Without the JVM's performance data, which it would leave in /tmp.
        {"java", "FontTable.java", {"Print.java"},
         {{"javac", {"-J-XX:-UsePerfData", "-Xlint:all", "-Werror", "-d", "classes",
                     "FontTable.java", "Print.java"}},
          {"java", {"-XX:-UsePerfData", "-cp", "classes", "Print"}}},
         "openjdk-17-jdk-headless"},
        {"rust", "table.rs", {"main.rs"},
         {{"rustc", {"--edition", "2021", "-D", "warnings", "-o", "main", "main.rs"}},
          {"./main", {}}},
         "rustc"},
        {"go", "font/table.go", {"go.mod", "main.go"},
         {{"go", {"vet", "./..."}}, {"go", {"build", "-o", "main", "."}}, {"./main", {}}},
         "golang-go"},
        {"csharp", "table.cs", {"Print.cs"},
         {{"mcs", {"-warnaserror", "-out:print.exe", "Print.cs", "table.cs"}},
          {"mono", {"print.exe"}}},
         "mono-mcs"},
    };
    return rows;
}

// rustup puts rustc in ~/.cargo/bin, which a shell's profile adds to PATH.
QString findTool(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return !found.isEmpty() ? found
                            : QStandardPaths::findExecutable(
                                  name, {QDir::home().filePath(QStringLiteral(".cargo/bin"))});
}

// Go keeps its caches in the folder and fetches nothing.
QProcessEnvironment toolEnvironment(const QString &dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GOCACHE"), dir + QStringLiteral("/.gocache"));
    env.insert(QStringLiteral("GOPATH"), dir + QStringLiteral("/.gopath"));
    env.insert(QStringLiteral("GOFLAGS"), QStringLiteral("-mod=mod"));
    env.insert(QStringLiteral("GOPROXY"), QStringLiteral("off"));
    env.insert(QStringLiteral("GOTOOLCHAIN"), QStringLiteral("local"));
    env.insert(QStringLiteral("GO111MODULE"), QStringLiteral("on"));
    return env;
}

} // namespace

class TestTableWriters : public QObject
{
    Q_OBJECT

private slots:
    // Every form has its worked example: a form added without one fails here.
    void workedExamples_data()
    {
        QTest::addColumn<TableForm>("form");
        QTest::addColumn<QString>("expected");
        for (const TableFormRow &row : tableFormRows())
            QTest::newRow(row.name) << row.form << exampleFile(row);
    }

    void workedExamples()
    {
        QFETCH(TableForm, form);
        QFETCH(QString, expected);
        PlainFont font;
        drawExample(font.table());
        const QByteArray written = encodeTableText(font.table(), exampleLayout(), form, "font5x7");
        const QByteArray want = fileBytes(expected);
        QVERIFY2(written == want, firstDifference(written, want).constData());
    }

    // An output's suffix names its form; the keyed forms share theirs with the flat ones, which
    // keep them. The import dialog looks for every suffix a form has.
    void formByExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TableForm>("form");
        QTest::newRow(".c") << "font.c" << TableForm::C;
        QTest::newRow(".h") << "lcd/font.h" << TableForm::C;
        QTest::newRow(".py") << "font.py" << TableForm::Python;
        QTest::newRow(".go") << "font.go" << TableForm::Go;
        QTest::newRow(".rs") << "font.rs" << TableForm::Rust;
        QTest::newRow(".cs") << "Font.CS" << TableForm::CSharp;
        QTest::newRow(".java") << "FontTable.java" << TableForm::Java;
        QTest::newRow(".js") << "font.js" << TableForm::JavaScript;
        QTest::newRow(".mjs") << "font.mjs" << TableForm::JavaScript;
        QTest::newRow(".ts, read but not written") << "font.ts" << TableForm::Binary;
        QTest::newRow("no suffix") << "font" << TableForm::Binary;
    }

    void formByExtension()
    {
        QFETCH(QString, path);
        QFETCH(TableForm, form);
        QCOMPARE(tableFormForPath(path), form);
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (!suffix.isEmpty())
            QVERIFY2(tableFileSuffixes().count(suffix) == 1, qPrintable(suffix));
    }

    void roundTrip_data()
    {
        QTest::addColumn<TableForm>("form");
        QTest::addColumn<TableLayout>("layout");
        const QList<std::pair<const char *, TableLayout>> layouts = {
            {"lcd", layoutOf(RawLayout::Rows, 4, 8)},
            {"rows from bit 7, bottom row first, one row lower",
             [] {
                 TableLayout layout = layoutOf(RawLayout::Rows, 7, 8);
                 layout.bottomFirst = true;
                 layout.topRow = 1;
                 return layout;
             }()},
            {"glcd", layoutOf(RawLayout::Columns, 0, 5)},
            {"columns from bit 7, 6 bytes", layoutOf(RawLayout::Columns, 7, 6)},
            {"one number a dot",
             [] {
                 TableLayout layout = layoutOf(RawLayout::Rows, 4, 7);
                 layout.dotWidth = 5;
                 return layout;
             }()},
            {"a code of 2 bytes before each record",
             [] {
                 TableLayout layout = layoutOf(RawLayout::Columns, 0, 6);
                 layout.codeBytes = 2;
                 return layout;
             }()},
        };
        for (const TableFormRow &row : tableFormRows())
            for (const auto &[name, layout] : layouts) {
                QTest::addRow("%s, %s", row.name, name) << row.form << layout;
                QTest::addRow("%s, %s, 0x20..0x7F%s", row.name, name,
                              row.text.keyed() ? "" : " after a header")
                    << row.form << subset(layout, row.form);
            }
    }

    // What each form writes, read back with the same layout, is the font again; the codes
    // outside a subset keep the base font's dots.
    void roundTrip()
    {
        QFETCH(TableForm, form);
        QFETCH(TableLayout, layout);
        PlainFont font, base;
        randomFont(font.table(), 21);
        randomFont(base.table(), 22);
        QVERIFY(!tableFormProblem(form, layout));
        const QString fault = roundTripFault(font.table(), base.table(), layout, form);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A form that holds each record under its code has no place for a header; the others do.
    void keyedFormsRefuseAHeader_data()
    {
        QTest::addColumn<TableForm>("form");
        for (const TableFormRow &row : tableFormRows())
            QTest::newRow(row.name) << row.form;
    }

    void keyedFormsRefuseAHeader()
    {
        QFETCH(TableForm, form);
        TableLayout layout;
        QVERIFY(!tableFormProblem(form, layout));
        layout.skip = 1;
        const std::optional<Reason> problem = tableFormProblem(form, layout);
        QCOMPARE(problem.has_value(), tableFormRow(form).text.keyed());
        if (problem)
            QCOMPARE(cli::englishReason(*problem),
                     QStringLiteral("--as %1 holds each glyph under its code, with no place for a "
                                    "header: give no --skip")
                         .arg(QString::fromLatin1(tableFormRow(form).name)));
    }

    void consumers_data()
    {
        QTest::addColumn<int>("consumer");
        QTest::addColumn<TableLayout>("layout");
        for (qsizetype i = 0; i < consumerRows().size(); ++i) {
            const Consumer &consumer = consumerRows()[i];
            const TableForm form = *tableFormNamed(QString::fromLatin1(consumer.form));
            QTest::addRow("%s, rows from bit 7", consumer.form)
                << int(i) << layoutOf(RawLayout::Rows, 7, 8);
            QTest::addRow("%s, columns from bit 7, 0x20..0x7F", consumer.form)
                << int(i) << subset(layoutOf(RawLayout::Columns, 7, 6), form);
        }
    }

    // The language's own compiler or interpreter takes what we write, without a warning, and
    // the program it makes holds the very bytes of the layout.
    void consumers()
    {
        QFETCH(int, consumer);
        QFETCH(TableLayout, layout);
        const Consumer &row = consumerRows()[consumer];
        const TableForm form = *tableFormNamed(QString::fromLatin1(row.form));
        for (const Step &step : row.steps)
            if (!step.program.startsWith(u'.') && findTool(step.program).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (Debian package %2)")
                                     .arg(step.program, QString::fromLatin1(row.package))));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        PlainFont font;
        randomFont(font.table(), 23);
        const QString table = dir.filePath(QString::fromLatin1(row.tableFile));
        QVERIFY(QDir().mkpath(QFileInfo(table).path()));
        QVERIFY(writeBytes(table, encodeTableText(font.table(), layout, form, "Glyphs")));
        for (const QString &driver : row.drivers)
            QVERIFY(QFile::copy(DataDir + QStringLiteral("/consumers/") + driver,
                                dir.filePath(driver)));
        CliResult result;
        for (const Step &step : row.steps) {
            const QString program =
                step.program.startsWith(u'.') ? dir.filePath(step.program) : findTool(step.program);
            result = runProgram(program, step.arguments, dir.path(), toolEnvironment(dir.path()),
                                120);
            QVERIFY2(result.exitCode == 0 && result.err.isEmpty(),
                     qPrintable(QStringLiteral("%1 %2: exit %3\n%4%5")
                                    .arg(step.program, step.arguments.join(u' '))
                                    .arg(result.exitCode)
                                    .arg(QString::fromUtf8(result.out), QString::fromUtf8(result.err))));
        }
        QCOMPARE(result.out, consumerView(font.table(), layout, form));
    }
};

QTEST_MAIN(TestTableWriters)
#include "tst_tablewriters.moc"
