/*
 * Turns a Reason, a code with text arguments, into a sentence in the language now installed.
 * editorMessage puts an error's place, and for a file error its path, in front; editorReason words
 * the reason through one switch over its code and adds the aside, if there is one, in brackets.
 * The switch fills its sentences from the reason's arguments by position, so the order in which a
 * reason is given its arguments and the order read here must change together. Options and table
 * forms appear under the labels the editor shows. No wording is kept between calls, so the same
 * reason asked for after a language switch comes out in the new language.
 */
#include "dialogs/reasonwording.h"

#include "dialogs/optionwording.h"
#include "tables/tableform.h"
#include "tables/tableoptions.h"

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>

namespace kelvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The editor's words for reasons. Each tr() holds its Japanese source text where lupdate finds
// it, all in the one context "Reason" the translations file them under.
class ReasonWords
{
    // Gives the class a static tr() in the context Reason without making it a QObject. The macro
    // declares tr() public, which lets editorPlace call it from outside the class, and leaves the
    // access private after itself, hence the public: that follows.
    Q_DECLARE_TR_FUNCTIONS(Reason)

public:
    // Words the reason without its aside; editorReason adds that.
    static QString codeWording(const Reason &reason);

private:
    static QString systemWording(int osError);
    static QString fixWord(const Reason &reason);
    static QString strikeList(const QString &heights);
    static QString chooseWith(const Reason &reason);
    static QString damagedConsoleFont(const QString &why);
    static QString bdfGlyph(const Reason &reason, const QString &text);
    static QString amount(const QString &count, const QString &unit);
    static QString tableList(const Reason &reason, qsizetype from);
};

// A form by the editor's label, from its word of --as.
QString formLabel(const QString &name)
{
    // The form labels are filed under the context TableForm, so the class's own tr() would not
    // find them. A name that is no known form is shown as it came.
    const std::optional<TableForm> form = tableFormNamed(name);
    return form ? QCoreApplication::translate("TableForm", tableFormRow(*form).label) : name;
}

// An option in a sentence, by the editor's label: 「ヘッダ」.
QString word(TableOption option)
{
    return editorOptionWord(option);
}

// Maps an errno value to a translated text. A value without a case here still gets a sentence
// through the default, with its number in it, so the result is not empty for an unlisted error.
QString ReasonWords::systemWording(int osError)
{
    switch (osError) {
    case ENOENT:
        return tr("ファイルまたはフォルダがありません");
    case EACCES:
        return tr("アクセスが許可されていません");
    case EPERM:
        return tr("操作が許可されていません");
    case EISDIR:
        return tr("フォルダです");
    case ENOTDIR:
        return tr("パスの途中がフォルダではありません");
    case ENOSPC:
        return tr("ディスクに空きがありません");
    case EROFS:
        return tr("読み取り専用のファイルシステムです");
    case EEXIST:
        return tr("ファイルがすでにあります");
    case ELOOP:
        return tr("シンボリックリンクが循環しています");
    case ENAMETOOLONG:
        return tr("名前が長すぎます");
    case EIO:
        return tr("入出力エラーが起きました");
    case ENXIO:
        return tr("デバイスがありません");
    case EFBIG:
        return tr("ファイルが大きすぎます");
    case EDQUOT:
        return tr("ディスクの割り当てを超えました");
    case EBUSY:
        return tr("使用中です");
    case EMFILE:
        return tr("開いているファイルが多すぎます");
    case ENOMEM:
        return tr("メモリが足りません");
    default: // the system's numbers are open-ended; the number still tells a reader which
        return tr("システムのエラーです (番号 %1)").arg(osError);
    }
}

// The option that would fix it, by the editor's label: 「ヘッダ」; empty when none is given.
QString ReasonWords::fixWord(const Reason &reason)
{
    // Callers that add a hint as a separate clause test reason.fix themselves. BitStringSplit,
    // CodedRecordCut and DotListTooLong put the word in mid-sentence without a test, so those
    // reasons have to come with a fix, or the sentence has a gap.
    if (reason.fix.isEmpty())
        return {};
    // The strike is no table option and so has no row for the loop below to find. Its label is
    // marked for lupdate where StrikeLabel is defined, which is why tr() can take a constant here
    // instead of a literal.
    if (reason.fix == "strike"_L1)
        return tr("「%1」").arg(tr(StrikeLabel));
    // The fix holds an option's name as the rows spell it, not a label, so it reads the same in
    // any language and becomes a label here.
    for (const TableOptionRow &row : tableOptionRows())
        if (reason.fix == QLatin1StringView(row.name))
            return editorOptionWord(row.option);
    // A fix that matches no row is quoted as it stands.
    return tr("「%1」").arg(reason.fix);
}

// "7, 8 px", or なし for a font without strikes.
QString ReasonWords::strikeList(const QString &heights)
{
    // The unit is put once after the whole list, so heights holds bare numbers already joined.
    return heights.isEmpty() ? tr("なし") : heights + u" px"_s;
}

// "。「ストライク」で選んでください"; empty when no option would fix it.
QString ReasonWords::chooseWith(const Reason &reason)
{
    // The full stop that ends the clause before belongs to this text. A caller can therefore put
    // the placeholder straight after its first clause, and with no fix neither a stop nor a space
    // is left over.
    return reason.fix.isEmpty() ? QString() : tr("。%1で選んでください").arg(fixWord(reason));
}

QString ReasonWords::damagedConsoleFont(const QString &why)
{
    return tr("コンソールフォントが壊れています: ") + why;
}

// A BDF glyph's reason begins with its name and, when it has one, its code.
QString ReasonWords::bdfGlyph(const Reason &reason, const QString &text)
{
    // Glyph reasons keep args[0] for the name and args[1] for the code, so their own values start
    // at args[2]. Name "A" with code "65" gives 字形「A」(65): and the text; with an empty code the
    // brackets go too.
    const QString code = reason.arg(1).isEmpty() ? QString() : tr("(%1)").arg(reason.arg(1));
    // One arg() call with several strings fills the places in a single pass. Chained calls would
    // search the text already put in, and a glyph name that holds "%2" would be filled in as a
    // placeholder.
    return tr("字形「%1」%2: %3").arg(reason.arg(0), code, text);
}

// So many of the unit a table reason names: "8 バイト" in a binary table, "8 個の数" in text.
// The count picks a language's plural; the text shows it as the reason gives it.
QString ReasonWords::amount(const QString &count, const QString &unit)
{
    // A count that is no number gives 0 here, which affects the plural form alone, as the text
    // shown comes from count itself. Count "8" with unit "numbers" gives "8 個の数"; a unit other
    // than "numbers" is worded as bytes.
    const int n = count.toInt();
    return (unit == "numbers"_L1 ? tr("%1 個の数", nullptr, n) : tr("%1 バイト", nullptr, n))
        .arg(count);
}

// The tables a reason lists from args[from] on: their count, then each one's name and line.
QString ReasonWords::tableList(const Reason &reason, qsizetype from)
{
    QStringList names;
    // After the count come pairs of name and line, and a pair is taken when both halves are there.
    // With args "5", "a", "3", "b", "9" and from 0, i is 1 and then 3, giving "a (3 行目)、b (9 行目)".
    for (qsizetype i = from + 1; i + 1 < reason.args.size(); i += 2) {
        const QString name = reason.arg(i).isEmpty() ? tr("(名前なし)") : reason.arg(i);
        names << tr("%1 (%2 行目)").arg(name, reason.arg(i + 1));
    }
    // The count may be larger than the number of pairs given; the rest is told as a number. In the
    // example above 5 - 2 = 3 tables are left, so "ほか 3 個" ends the list. When the pairs cover the
    // count, nothing is added.
    const qsizetype more = reason.arg(from).toLongLong() - names.size();
    if (more > 0)
        names << tr("ほか %1 個").arg(more);
    return names.join(tr("、"));
}

// Picks the sentence by the code. The switch has no default, so a compiler that checks enum
// switches can point out a code added without a wording; at run time such a code falls through to
// the empty text at the end.
QString ReasonWords::codeWording(const Reason &reason)
{
    // The index counts the reason's arguments from 0, while %1, %2 and so on count the values
    // handed to QString::arg(). The two drift apart wherever an option's label comes in between:
    // in RowRecordSize %1 is the label and %2 is arg(0).
    const auto arg = [&reason](qsizetype index) { return reason.arg(index); };
    switch (reason.code) {
    // files
    case ReasonCode::SystemError:
        // The system's error is a number in osError, not a text among the arguments.
        return systemWording(reason.osError);
    case ReasonCode::NotRegularFile:
        return tr("通常のファイルではありません");
    case ReasonCode::FileEmpty:
        return tr("ファイルが空です");
    case ReasonCode::FileLocked:
        return tr("ほかのプログラムがファイルをロックしています");
    case ReasonCode::FileTooLarge:
        return tr("%1 MiB はフォントとして大きすぎます (上限 %2 MiB)").arg(arg(0), arg(1));
    case ReasonCode::TableTooLarge:
        // The byte count is parsed so that the locale can group its digits: "1234567" becomes
        // 1,234,567 in an English locale. It must therefore come as a plain number without
        // separators; other text would show as 0. The limit is put in as given.
        return tr("ファイルが大きすぎます: %1 バイト (上限 %2 MiB)")
            .arg(QLocale().toString(arg(0).toLongLong()), arg(1));
    // the text form
    case ReasonCode::TextEndsBeforeGlyph:
        return tr("%1 の字形の前でテキストが終わっています").arg(arg(0));
    case ReasonCode::ExpectedGlyphHeader:
        return tr("%1 の行があるはずです").arg(arg(0));
    case ReasonCode::ExpectedFiveDots:
        return tr("5 つの点があるはずです (「#」が点灯、「.」が消灯)");
    case ReasonCode::DotNotHashOrPeriod:
        return tr("点は「#」(点灯) か「.」(消灯) です");
    case ReasonCode::TextEndsInsideGlyph:
        return tr("%1 の字形の途中でテキストが終わっています").arg(arg(0));
    case ReasonCode::TextAfterLastGlyph:
        return tr("0xFF の字形の後ろにテキストがあります");
    // formats
    case ReasonCode::CodePage932Missing:
        return tr("コードページ 932 の変換がこのシステムにありません");
    case ReasonCode::NotAnExportFormat:
        return tr(
            "5 つの出力形式 (アセンブラ、C、Pascal、インクルードファイル) のどれでもありません");
    case ReasonCode::AsmHeaderMissing:
        return tr("アセンブラの表には LSB か MSB で終わる見出しのコメントが要ります");
    case ReasonCode::CommentNeverClosed:
        return tr("ここで始まるコメントが閉じていません");
    case ReasonCode::ExpectedText:
        return tr("「%1」があるはずです").arg(arg(0));
    case ReasonCode::NoLine:
        return tr("「%1」の行がありません").arg(arg(0));
    case ReasonCode::TableNotClosed:
        return tr("表が「%1」で閉じていません").arg(arg(0));
    case ReasonCode::TableEntryMissing:
        return tr("表に %1 の項目がありません").arg(arg(0));
    case ReasonCode::MoreThan256Entries:
        return tr("項目が 256 を超えています");
    case ReasonCode::SecondEntry:
        return tr("%1 の項目が 2 つあります").arg(arg(0));
    case ReasonCode::TextAfterTable:
        return tr("表の終わりの後ろにテキストがあります");
    // args[0] is the largest number of digits and args[1] the base. "8" and "2" ask for 1..8
    // binary digits; a base other than "2" gets the hexadecimal text.
    case ReasonCode::ExpectedDigits:
        // One text a base, as languages name the two bases apart ("binary", "hexadecimal").
        return (arg(1) == "2"_L1 ? tr("1..%1 桁の 2 進数があるはずです")
                                 : tr("1..%1 桁の 16 進数があるはずです"))
            .arg(arg(0));
    case ReasonCode::NumberTooLarge:
        return tr("%1 は %2 より大きい数です").arg(arg(0), arg(1));
    case ReasonCode::UnexpectedText:
        return tr("思わぬ「%1」があります").arg(arg(0));
    case ReasonCode::BdfNoStartfont:
        return tr("BDF フォントではありません: STARTFONT で始まっていません");
    case ReasonCode::BdfEndsBeforeEndfont:
        return tr("ENDFONT の前でフォントが終わっています");
    case ReasonCode::BdfNeedsNumber:
        return tr("%1 の %2 番目の値は整数です").arg(arg(0), arg(1));
    case ReasonCode::BdfNoAscent:
        return tr("字形の前に FONT_ASCENT も FONTBOUNDINGBOX もありません");
    case ReasonCode::BdfBitmapBeforeBbx:
        return bdfGlyph(reason, tr("BITMAP が BBX より前にあります"));
    case ReasonCode::BdfSecondGlyph:
        return bdfGlyph(reason, tr("このコードの字形は前にもありました"));
    case ReasonCode::BdfExpectedEndchar:
        return bdfGlyph(reason, tr("BBX の行数のビットマップの後に ENDCHAR があるはずです"));
    case ReasonCode::BdfNegativeBox:
        return bdfGlyph(reason, tr("BBX の幅か高さが負の数です"));
    case ReasonCode::BdfKeywordBeforeBitmap:
        // The inner text is filled before bdfGlyph places it, so its numbering starts again at %1
        // although the value is args[2]. The other glyph reasons with values of their own do the
        // same.
        return bdfGlyph(reason, tr("BITMAP の前に %1 があります").arg(arg(2)));
    case ReasonCode::BdfEndsInsideBitmap:
        return bdfGlyph(reason, tr("ビットマップの途中でフォントが終わっています"));
    case ReasonCode::BdfRowTooShort:
        return bdfGlyph(
            reason,
            tr("%1 ピクセルのビットマップの行には 16 進 %2 桁が要ります").arg(arg(2), arg(3)));
    case ReasonCode::BdfRowNotHex:
        return bdfGlyph(reason, tr("ビットマップの行には 16 進の数字しか書けません"));
    case ReasonCode::BdfPixelOutsideCell:
        // The column and row are args[2] and args[3], after the glyph's name and code. The note
        // that the pixel can be cropped is added when the reason names an option for it.
        return bdfGlyph(reason,
                        tr("セルの列 %1、行 %2 の点灯したピクセルが 5 x 7 のセルの外にあります")
                                .arg(arg(2), arg(3)) +
                            (reason.fix.isEmpty()
                                 ? QString()
                                 : tr(" (%1で切り捨てられます)").arg(fixWord(reason))));
    // tables: layouts, coding and placement
    case ReasonCode::ReadAsBinaryTable:
        return tr("テキストではないので、バイナリの表として読みました");
    // The arguments are the value given, then the least and the most bytes a character may have.
    // ColumnRecordSize takes them in the same order.
    case ReasonCode::RowRecordSize:
        return tr("%1が %2 です: 行ごとの並びでは 1 文字 %3..%4 バイトです")
            .arg(word(TableOption::Bytes), arg(0), arg(1), arg(2));
    case ReasonCode::ColumnRecordSize:
        return tr("%1が %2 です: 列ごとの並びでは 1 文字 %3..%4 バイトです")
            .arg(word(TableOption::Bytes), arg(0), arg(1), arg(2));
    case ReasonCode::FirstBitOutOfRange:
        return tr("%1が %2 です: ビットは 0..7 です").arg(word(TableOption::FirstBit), arg(0));
    // %2 stands twice in the text and is filled with the same bit both times. From first bit 3
    // down there are bits 3..0, four dots where a row needs five, which is why the text asks for
    // 4..7, or for 0.
    case ReasonCode::FirstBitShortForRow:
        return tr("%1が %2 です: ビット %2 から下には点が %3 つしか入らず、1 行には 5 つ要ります "
                  "(0 か 4..7 にしてください)")
            .arg(word(TableOption::FirstBit), arg(0), arg(1));
    // args[2] is the top row and args[3] the number of dots a column needs from there. From first
    // bit 5 down there are six dots, too few for a column of seven, hence the 6 or 7 in the text
    // beside the 0.
    case ReasonCode::FirstBitShortForColumn:
        return tr("%1が %2 です: ビット %2 から下には点が %3 つしか入らず、%4 %5 からの 1 列には "
                  "%6 つ要ります (0、6 か 7 にしてください)")
            .arg(word(TableOption::FirstBit), arg(0), arg(1), word(TableOption::TopRow), arg(2),
                 arg(3));
    case ReasonCode::TopRowOutOfRange:
        return tr("%1が %2 です: 上端の行は 0..%3 です")
            .arg(word(TableOption::TopRow), arg(0), arg(1));
    // The arguments are the top row, the last row read, the bytes those rows need and the bytes a
    // character has. The label of the byte count stands between the last two, so args[3] fills %6.
    case ReasonCode::TopRowPastRecord:
        return tr("%1が %2 です: %2..%3 行目には 1 文字 %4 バイトが要りますが、%5は %6 です")
            .arg(word(TableOption::TopRow), arg(0), arg(1), arg(2), word(TableOption::Bytes),
                 arg(3));
    case ReasonCode::NegativeSkip:
        return tr("%1が %2 です: ヘッダは 0 バイト以上です").arg(word(TableOption::Skip), arg(0));
    case ReasonCode::FirstCodeOutOfRange:
        return tr("%1が %2 です: コードは 0..255 です").arg(word(TableOption::FirstCode), arg(0));
    case ReasonCode::CountOutOfRange:
        return tr("%1が %2 です: コード %3 からの表は 1..%4 文字です")
            .arg(word(TableOption::Count), arg(0), arg(1), arg(2));
    // args[0] is what is left over, args[1] the unit and args[2] the size of one character; the
    // sentence names the size first. "16", a byte unit and "8" say that 16 bytes remain after the
    // 256th character of 8 bytes.
    case ReasonCode::TableLongerThanFont:
        return tr("1 文字 %1の 256 文字目の後に %2が残っています: 表の前のヘッダなら%3を、後ろを"
                  "読まないなら%4を 256 にしてください")
            .arg(amount(arg(2), arg(1)), amount(arg(0), arg(1)), word(TableOption::Skip),
                 word(TableOption::Count));
    // The arguments are the size of a character, the unit, the size of a full table, the whole
    // characters found and the remainder. For 8 bytes a character and a table of 100 bytes that is
    // 8, 2048 (8 x 256), 12 and 4, as 12 x 8 + 4 = 100.
    case ReasonCode::TableShorterThanFont:
        return tr("1 文字 %1の 256 文字の表は %2ですが、この表は %3 文字と %4です: コードの"
                  "少ない表なら%5と%6を指定し、%7と%8を確かめてください")
            .arg(amount(arg(0), arg(1)), amount(arg(2), arg(1)), arg(3), amount(arg(4), arg(1)),
                 word(TableOption::FirstCode), word(TableOption::Count), word(TableOption::Bytes),
                 word(TableOption::Skip));
    // args[2] is the value to set for the skip. It comes with the reason; nothing is worked out
    // here.
    case ReasonCode::HeaderBeforeRecords:
        return tr("最初の文字の前に %1があります: そのヘッダには%2を %3 にし、%4も確かめてください")
            .arg(amount(arg(0), arg(1)), word(TableOption::Skip), arg(2), word(TableOption::Bytes));
    // args[2] is the code of the last character and args[3] the count to set so that the rest is
    // not read.
    case ReasonCode::LeftAfterRecords:
        return tr("最後の文字 (コード %1) の後に %2が残っています: 読まないなら%3を %4 "
                  "にし、%5と%6も"
                  "確かめてください")
            .arg(arg(2), amount(arg(0), arg(1)), word(TableOption::Count), arg(3),
                 word(TableOption::Bytes), word(TableOption::Skip));
    // The leftover may lie before the first character or after the last, so the text offers both
    // cures: args[3] is the skip for the first case, args[4] the count for the second.
    case ReasonCode::LeftInNoRecord:
        return tr("%1が 1 文字 %2になりません: 最初の文字の前にあるなら%3を %4 に、最後の文字の"
                  "後ろなら%5を %6 にし、%7も確かめてください")
            .arg(amount(arg(0), arg(1)), amount(arg(2), arg(1)), word(TableOption::Skip), arg(3),
                 word(TableOption::Count), arg(4), word(TableOption::Bytes));
    // The unit is args[2] here, not args[1] as in the table reasons above, because the count given
    // comes first and has no unit. args[1] is the amount needed after the skipped args[3], and
    // args[4] the amount the table has.
    case ReasonCode::CountPastTable:
        return tr("%1が %2 なので、飛ばした %3の後に %4が要りますが、表には %5しかありません")
            .arg(word(TableOption::Count), arg(0), amount(arg(3), arg(2)), amount(arg(1), arg(2)),
                 amount(arg(4), arg(2)));
    case ReasonCode::NoRecord:
        return tr("表には 1 文字 %1の字形が 1 つもありません").arg(amount(arg(0), arg(1)));
    // args[1] is the number of codes left and args[2] the first code, while the sentence names
    // them the other way round. "256", "224" and "32" say that the table has 256 characters but
    // only 224 codes from 32 on, 32..255.
    case ReasonCode::MoreRecordsThanCodes:
        return tr("表には %1 文字ありますが、%3 からのコードは %2 個です")
                   .arg(arg(0), arg(1), arg(2)) +
               (reason.fix.isEmpty() ? QString()
                                     : tr(": %1を指定してください").arg(fixWord(reason)));
    // Differs from DotsOutsideWindow in the cure it offers: the top row here, the first bit there.
    // Both also offer cropping.
    case ReasonCode::DotsOutsideRows:
        return tr("%1 の字形: バイト %2 が 5 x 7 の外の点を点灯させます。%3で読む 7 行を選ぶか、"
                  "%4で外の点を切り捨ててください")
            .arg(arg(0), arg(1), word(TableOption::TopRow), word(TableOption::Crop));
    case ReasonCode::DotsOutsideWindow:
        return tr("%1 の字形: バイト %2 が 5 x 7 の外の点を点灯させます。%3でバイトの最初の点の"
                  "位置を指定するか、%4で外の点を切り捨ててください")
            .arg(arg(0), arg(1), word(TableOption::FirstBit), word(TableOption::Crop));
    case ReasonCode::RecordTooLong:
        return tr("%1 番目の字形には数が %2 個あり、%3の %4 を超えています")
            .arg(arg(0), arg(1), word(TableOption::Bytes), arg(2));
    case ReasonCode::UnknownCharset:
        return tr("%1は %2 のどれかです (「%3」ではありません)")
            .arg(word(TableOption::Charset), arg(0), arg(1));
    case ReasonCode::CodesCountMismatch:
        return tr("%1には %2 文字、表には %3 文字あります")
            .arg(word(TableOption::Codes), arg(0), arg(1));
    // The two labels fill the whole sentence; this reason takes no arguments.
    case ReasonCode::SkipWithPlacedRecords:
        return tr("字形はキーか%1で置かれ、ヘッダもわかっています: %2は 0 にしてください")
            .arg(word(TableOption::Codes), word(TableOption::Skip));
    case ReasonCode::RecordPastEnd:
        return tr("%1 の字形が表の終わりを越えています: %2と%3を確かめてください")
            .arg(arg(0), word(TableOption::Skip), word(TableOption::Bytes));
    case ReasonCode::NotCharacterList:
        return tr("「%1」は文字の一覧ではありません (%2)").arg(arg(0), word(TableOption::Codes));
    // args[0] is a form's name, shown by its label through formLabel.
    case ReasonCode::HeaderInKeyedTable:
        return tr("「%1」は字形をコードごとに持ち、ヘッダを置けません: %2は 0 にしてください")
            .arg(formLabel(arg(0)), word(TableOption::Skip));
    // tables: the source-text reader and identify
    case ReasonCode::NotANumber:
        return tr("「%1」は数ではありません").arg(arg(0));
    case ReasonCode::ValueOutsideByte:
        return tr("%1 は 0..255 の外です").arg(arg(0));
    case ReasonCode::SumOutsideByte:
        return tr("和 %1 は 0..255 の外です").arg(arg(0));
    case ReasonCode::StringNotByte:
        return tr("文字列に U+%1 があり、1 バイトに入りません").arg(arg(0));
    case ReasonCode::KeyNotCharacter:
        return tr("キー %1 は文字ではありません: U+%2 は Unicode の外です").arg(arg(0), arg(1));
    case ReasonCode::RangeHoldsNoKey:
        return tr("%1 で終わる範囲にはキーがありません").arg(arg(0));
    case ReasonCode::TooManyAlternatives:
        return tr("「|」でつないだ候補が %1 個を超えています").arg(arg(0));
    case ReasonCode::NestedTooDeep:
        return tr("リストの入れ子が %1 段を超えています").arg(arg(0));
    case ReasonCode::RangeHoldsNoCode:
        return tr("範囲 [%1 ... %2] にはコードがありません").arg(arg(0), arg(1));
    case ReasonCode::NoTableInText:
        return tr("テキストに表がありません: 数のリスト ({ ... } か [ ... ]) も"
                  "データ行 (db、.byte) もありません");
    // args[0] serves twice, as the count in this sentence and as the count from which tableList
    // works out how many tables it leaves unnamed.
    case ReasonCode::SeveralTables:
        return tr("テキストに表が %1 個あります: %2").arg(arg(0), tableList(reason, 0)) +
               (reason.fix.isEmpty() ? QString() : tr("。%1で選んでください").arg(fixWord(reason)));
    // args[0] is the shared name and args[1] and args[2] are the two lines. The sentence names the
    // lines first, so its placeholders are out of order; a translation may order them as it likes.
    case ReasonCode::TwoTablesNamed:
        return tr("%2 行目と %3 行目の 2 つの表が「%1」という名前です (%4)")
            .arg(arg(0), arg(1), arg(2), word(TableOption::Array));
    // args[0] is the name that was asked for, so the count and the list of tables start at
    // args[1].
    case ReasonCode::NoTableNamed:
        return tr("「%1」という表はありません (%2)。テキストにある表: %3")
            .arg(arg(0), word(TableOption::Array), tableList(reason, 1));
    // args[0] is the length of the bit string and args[1] the number of parts it would be split
    // into.
    case ReasonCode::BitStringSplit:
        return tr("%1 桁のビット列は、8 桁以下の数 %2 個に分けられません。%3を確かめてください")
            .arg(arg(0), arg(1), fixWord(reason));
    case ReasonCode::BitStringAmongNumbers:
        return tr("ビット列の表に数が混じっています。ビット列の表はビット列だけでできています");
    // args[0] is the position in the record at which the table ends and args[1] the record's full
    // length, while the sentence gives the length first.
    case ReasonCode::CodedRecordCut:
        return tr("表が、コードつきの %2 個の数の記録の %1 "
                  "個目で終わっています。%3を確かめてください")
            .arg(arg(0), arg(1), fixWord(reason));
    case ReasonCode::DotListTooLong:
        return tr("%1 番目の字形に %2 個の点が並ぶリストがあり、%3の %4 個を超えています")
            .arg(arg(0), arg(1), fixWord(reason), arg(2));
    // lcd
    case ReasonCode::BadEscape:
        return tr("\\ の後は xNN (16 進 2 桁) か \\ です");
    // code pages
    case ReasonCode::NoCodePageConverter:
        return tr("文字コード %1 の変換が iconv にありません").arg(arg(0));
    // fonts
    case ReasonCode::NoFontNamed:
        return tr("フォントの名前がありません");
    // Three causes share one sentence: to the user they all mean that neither a file nor a font
    // was found.
    case ReasonCode::NotFontconfigPattern:
    case ReasonCode::PatternNamesNoFamily:
    case ReasonCode::FontconfigFindsNoFont:
        return tr("そのようなファイルも名前のフォントもありません");
    case ReasonCode::FontFamilyMissing:
        return tr("そのようなファイルはなく、「%1」という名前のフォントもありません").arg(arg(0));
    case ReasonCode::FontconfigNamesNoFile:
        return tr("fontconfig はこのフォントのファイルを示しません");
    case ReasonCode::FreeTypeDoesNotStart:
        return tr("FreeType を始められません");
    case ReasonCode::NotAFontFile:
        return tr("BDF フォントでも、FreeType の読める形式 (PCF、FON/FNT、TrueType、OpenType) でも"
                  "ありません");
    case ReasonCode::NoSuchFace:
        return tr("ファイルに %1 番のフォントはありません").arg(arg(0));
    case ReasonCode::FreeTypeCannotRead:
        return tr("フォントとして読めません");
    case ReasonCode::OutlineBeyondEm:
        return tr("字形の輪郭が %1 px の em をはるかに超えています (フォントの 1 em "
                  "あたりの単位数が"
                  "壊れているようです)")
            .arg(arg(0));
    case ReasonCode::FreeTypeCannotRender:
        return tr("%1 の字形を描けません").arg(arg(0));
    case ReasonCode::FreeTypeCannotSelectStrike:
        return tr("ストライクを選べません");
    // The hint goes between the sentence and the brackets. Heights "14, 16" with the strike as fix
    // end in "。「ストライク」で選んでください (フォントのストライク: 14, 16 px)"; without a fix the brackets follow the
    // first clause directly.
    case ReasonCode::NoStrikeFits:
        return tr("7 行か 8 行のストライクがありません%1 (フォントのストライク: %2)")
            .arg(chooseWith(reason), strikeList(arg(0)));
    case ReasonCode::NoStrikeOfHeight:
        return tr("%1 px のストライクはありません%2 (フォントのストライク: %3)")
            .arg(arg(0), chooseWith(reason), strikeList(arg(1)));
    case ReasonCode::GlyphOutsideCell:
        return tr("%1 の字形には 5 x 7 の外に点があります").arg(arg(0)) +
               (reason.fix.isEmpty() ? QString()
                                     : tr("。%1で切り捨てられます").arg(fixWord(reason)));
    case ReasonCode::NoChoiceImports:
        return tr("ストライクと切り捨てをどう選んでもフォントを読み込めません");
    case ReasonCode::BdfHasOneStrike:
        return tr("BDF フォントのストライクは 1 つです。ほかのストライクは選べません");
    case ReasonCode::GzipTooLarge:
        return tr("gzip のデータとしては大きすぎます");
    case ReasonCode::ZlibDoesNotStart:
        return tr("zlib を始められません");
    case ReasonCode::GzipCutShort:
        return tr("gzip のデータが途中で切れています");
    case ReasonCode::GzipDamaged:
        return tr("gzip のデータが壊れています");
    case ReasonCode::GzipUnpacksTooLarge:
        return tr("展開すると %1 MiB を超えます。フォントとしては大きすぎます").arg(arg(0));
    // The count goes in twice: as a number to tr(), which picks the plural form, and as text to
    // arg(), which shows it. The console font reasons with a single count below do the same.
    case ReasonCode::GzipTrailingBytes:
        return tr("gzip のデータの後ろに余分な %1 バイトがあります", nullptr, arg(0).toInt())
            .arg(arg(0));
    case ReasonCode::NotConsoleFont:
        return tr("PSF1 や PSF2 のコンソールフォントではありません");
    case ReasonCode::ConsoleHeaderCutShort:
        return damagedConsoleFont(tr("ヘッダが途中で切れています"));
    case ReasonCode::ConsoleHeaderSize:
        return damagedConsoleFont(
            tr("ヘッダが %1 バイトです", nullptr, arg(0).toInt()).arg(arg(0)));
    case ReasonCode::ConsoleGlyphBytes:
        return damagedConsoleFont(
            tr("字形 1 つが %1 バイトです", nullptr, arg(0).toInt()).arg(arg(0)));
    case ReasonCode::ConsoleGlyphSide:
        return damagedConsoleFont(tr("字形が %1 x %2 ピクセルです").arg(arg(0), arg(1)));
    case ReasonCode::ConsoleGlyphCount:
        return damagedConsoleFont(tr("字形が %1 個です", nullptr, arg(0).toInt()).arg(arg(0)));
    // The arguments are the bytes a glyph has, then its width and height as the text shows them.
    case ReasonCode::ConsoleGlyphBytesTooFew:
        return damagedConsoleFont(tr("字形 1 つの %1 バイトでは %2 x %3 ピクセルに足りません")
                                      .arg(arg(0), arg(1), arg(2)));
    // args[0] is the number of glyphs found and args[1] the number expected, the reverse of their
    // order in the sentence: "200" and "512" say that the file ends after 200 of 512 glyphs.
    case ReasonCode::ConsoleFileEndsEarly:
        return damagedConsoleFont(
            tr("字形 %2 個のうち %1 個でファイルが終わっています").arg(arg(0), arg(1)));
    }
    // Reached by a code that has no case above. The caller then gets an empty text, not a failure.
    return {};
}

} // namespace

QString editorReason(const Reason &reason)
{
    // The aside is made into a Reason and worded by codeWording, not by this function, so the
    // nesting stops at one pair of brackets.
    QString text = ReasonWords::codeWording(reason);
    if (reason.aside)
        text += u" ("_s + ReasonWords::codeWording(Reason{*reason.aside}) + u')';
    return text;
}

// Shows place.at as it is, without adding 1, so a line number must already count as the user does.
// The empty text for no place is what editorMessage tests for.
QString editorPlace(const Place &place)
{
    switch (place.kind) {
    case Place::Nowhere:
        return {};
    case Place::Line:
        return ReasonWords::tr("%1 行目").arg(place.at);
    case Place::Offset:
        return ReasonWords::tr("オフセット %1").arg(place.at);
    }
    return {};
}

QString editorMessage(const FormatError &error)
{
    // Without a place the separator goes too, so a message does not start with ": ".
    const QString where = editorPlace(error.place);
    return where.isEmpty() ? editorReason(error.reason)
                           : where + u": "_s + editorReason(error.reason);
}

QString editorMessage(const FileError &error)
{
    // Goes through the overload above so that the rule for a missing place holds here as well: the
    // path is then followed directly by the reason.
    return error.path() + u": "_s + editorMessage(FormatError{error.place(), error.reason()});
}

} // namespace kelvane
