#include "dialogs/reasonwording.h"

#include "dialogs/optionwording.h"
#include "tables/tableform.h"
#include "tables/tableoptions.h"

#include <QLocale>

#include <cerrno>

namespace kelvane {

using namespace Qt::Literals::StringLiterals;

namespace {

QString systemWording(int osError)
{
    switch (osError) {
    case ENOENT:
        return u"ファイルまたはフォルダがありません"_s;
    case EACCES:
        return u"アクセスが許可されていません"_s;
    case EPERM:
        return u"操作が許可されていません"_s;
    case EISDIR:
        return u"フォルダです"_s;
    case ENOTDIR:
        return u"パスの途中がフォルダではありません"_s;
    case ENOSPC:
        return u"ディスクに空きがありません"_s;
    case EROFS:
        return u"読み取り専用のファイルシステムです"_s;
    case EEXIST:
        return u"ファイルがすでにあります"_s;
    case ELOOP:
        return u"シンボリックリンクが循環しています"_s;
    case ENAMETOOLONG:
        return u"名前が長すぎます"_s;
    case EIO:
        return u"入出力エラーが起きました"_s;
    case ENXIO:
        return u"デバイスがありません"_s;
    case EFBIG:
        return u"ファイルが大きすぎます"_s;
    case EDQUOT:
        return u"ディスクの割り当てを超えました"_s;
    case EBUSY:
        return u"使用中です"_s;
    case EMFILE:
        return u"開いているファイルが多すぎます"_s;
    case ENOMEM:
        return u"メモリが足りません"_s;
    default: // the system's numbers are open-ended; the number still tells a reader which
        return u"システムのエラーです (番号 %1)"_s.arg(osError);
    }
}

// The option that would fix it, by the editor's label: 「ヘッダ」; empty when none is given.
QString fixWord(const Reason &reason)
{
    if (reason.fix.isEmpty())
        return {};
    if (reason.fix == "strike"_L1)
        return u"「%1」"_s.arg(StrikeLabel);
    for (const TableOptionRow &row : tableOptionRows())
        if (reason.fix == QLatin1StringView(row.name))
            return editorOptionWord(row.option);
    return u"「%1」"_s.arg(reason.fix);
}

// "7, 8 px", or なし for a font without strikes.
QString strikeList(const QString &heights)
{
    return heights.isEmpty() ? u"なし"_s : heights + u" px"_s;
}

// "。「ストライク」で選んでください"; empty when no option would fix it.
QString chooseWith(const Reason &reason)
{
    return reason.fix.isEmpty() ? QString() : u"。%1で選んでください"_s.arg(fixWord(reason));
}

QString damagedConsoleFont(const QString &why)
{
    return u"コンソールフォントが壊れています: "_s + why;
}

// An option in a sentence, by the editor's label: 「ヘッダ」.
QString word(TableOption option)
{
    return editorOptionWord(option);
}

// A form by the editor's label, from its word of --as.
QString formLabel(const QString &name)
{
    const std::optional<TableForm> form = tableFormNamed(name);
    return form ? QString::fromUtf8(tableFormRow(*form).label) : name;
}

// A BDF glyph's reason begins with its name and, when it has one, its code.
QString bdfGlyph(const Reason &reason, const QString &text)
{
    const QString code = reason.arg(1).isEmpty() ? QString() : u"(%1)"_s.arg(reason.arg(1));
    return u"字形「%1」%2: %3"_s.arg(reason.arg(0), code, text);
}

// So many of the unit a table reason names: "8 バイト" in a binary table, "8 個の数" in text.
QString amount(const QString &count, const QString &unit)
{
    return (unit == "numbers"_L1 ? u"%1 個の数"_s : u"%1 バイト"_s).arg(count);
}

// The tables a reason lists from args[from] on: their count, then each one's name and line.
QString tableList(const Reason &reason, qsizetype from)
{
    QStringList names;
    for (qsizetype i = from + 1; i + 1 < reason.args.size(); i += 2) {
        const QString name = reason.arg(i).isEmpty() ? u"(名前なし)"_s : reason.arg(i);
        names << u"%1 (%2 行目)"_s.arg(name, reason.arg(i + 1));
    }
    const qsizetype more = reason.arg(from).toLongLong() - names.size();
    if (more > 0)
        names << u"ほか %1 個"_s.arg(more);
    return names.join(u"、"_s);
}

QString codeWording(const Reason &reason)
{
    const auto arg = [&reason](qsizetype index) { return reason.arg(index); };
    switch (reason.code) {
    // files
    case ReasonCode::SystemError:
        return systemWording(reason.osError);
    case ReasonCode::NotRegularFile:
        return u"通常のファイルではありません"_s;
    case ReasonCode::FileEmpty:
        return u"ファイルが空です"_s;
    case ReasonCode::FileLocked:
        return u"ほかのプログラムがファイルをロックしています"_s;
    case ReasonCode::FileTooLarge:
        return u"%1 MiB はフォントとして大きすぎます (上限 %2 MiB)"_s.arg(arg(0), arg(1));
    case ReasonCode::TableTooLarge:
        return u"ファイルが大きすぎます: %1 バイト (上限 %2 MiB)"_s.arg(
            QLocale().toString(arg(0).toLongLong()), arg(1));
    // the text form
    case ReasonCode::TextEndsBeforeGlyph:
        return u"%1 の字形の前でテキストが終わっています"_s.arg(arg(0));
    case ReasonCode::ExpectedGlyphHeader:
        return u"%1 の行があるはずです"_s.arg(arg(0));
    case ReasonCode::ExpectedFiveDots:
        return u"5 つの点があるはずです (「#」が点灯、「.」が消灯)"_s;
    case ReasonCode::DotNotHashOrPeriod:
        return u"点は「#」(点灯) か「.」(消灯) です"_s;
    case ReasonCode::TextEndsInsideGlyph:
        return u"%1 の字形の途中でテキストが終わっています"_s.arg(arg(0));
    case ReasonCode::TextAfterLastGlyph:
        return u"0xFF の字形の後ろにテキストがあります"_s;
    // formats
    case ReasonCode::CodePage932Missing:
        return u"コードページ 932 の変換がこのシステムにありません"_s;
    case ReasonCode::NotAnExportFormat:
        return u"5 つの出力形式 (アセンブラ、C、Pascal、インクルードファイル) のどれでもありません"_s;
    case ReasonCode::AsmHeaderMissing:
        return u"アセンブラの表には LSB か MSB で終わる見出しのコメントが要ります"_s;
    case ReasonCode::CommentNeverClosed:
        return u"ここで始まるコメントが閉じていません"_s;
    case ReasonCode::ExpectedText:
        return u"「%1」があるはずです"_s.arg(arg(0));
    case ReasonCode::NoLine:
        return u"「%1」の行がありません"_s.arg(arg(0));
    case ReasonCode::TableNotClosed:
        return u"表が「%1」で閉じていません"_s.arg(arg(0));
    case ReasonCode::TableEntryMissing:
        return u"表に %1 の項目がありません"_s.arg(arg(0));
    case ReasonCode::MoreThan256Entries:
        return u"項目が 256 を超えています"_s;
    case ReasonCode::SecondEntry:
        return u"%1 の項目が 2 つあります"_s.arg(arg(0));
    case ReasonCode::TextAfterTable:
        return u"表の終わりの後ろにテキストがあります"_s;
    case ReasonCode::ExpectedDigits:
        return u"1..%1 桁の %2 進数があるはずです"_s.arg(arg(0),
                                                         arg(1) == "2"_L1 ? u"2"_s : u"16"_s);
    case ReasonCode::NumberTooLarge:
        return u"%1 は %2 より大きい数です"_s.arg(arg(0), arg(1));
    case ReasonCode::UnexpectedText:
        return u"思わぬ「%1」があります"_s.arg(arg(0));
    case ReasonCode::BdfNoStartfont:
        return u"BDF フォントではありません: STARTFONT で始まっていません"_s;
    case ReasonCode::BdfEndsBeforeEndfont:
        return u"ENDFONT の前でフォントが終わっています"_s;
    case ReasonCode::BdfNeedsNumber:
        return u"%1 の %2 番目の値は整数です"_s.arg(arg(0), arg(1));
    case ReasonCode::BdfNoAscent:
        return u"字形の前に FONT_ASCENT も FONTBOUNDINGBOX もありません"_s;
    case ReasonCode::BdfBitmapBeforeBbx:
        return bdfGlyph(reason, u"BITMAP が BBX より前にあります"_s);
    case ReasonCode::BdfSecondGlyph:
        return bdfGlyph(reason, u"このコードの字形は前にもありました"_s);
    case ReasonCode::BdfExpectedEndchar:
        return bdfGlyph(reason, u"BBX の行数のビットマップの後に ENDCHAR があるはずです"_s);
    case ReasonCode::BdfNegativeBox:
        return bdfGlyph(reason, u"BBX の幅か高さが負の数です"_s);
    case ReasonCode::BdfKeywordBeforeBitmap:
        return bdfGlyph(reason, u"BITMAP の前に %1 があります"_s.arg(arg(2)));
    case ReasonCode::BdfEndsInsideBitmap:
        return bdfGlyph(reason, u"ビットマップの途中でフォントが終わっています"_s);
    case ReasonCode::BdfRowTooShort:
        return bdfGlyph(reason, u"%1 ピクセルのビットマップの行には 16 進 %2 桁が要ります"_s.arg(
                                    arg(2), arg(3)));
    case ReasonCode::BdfRowNotHex:
        return bdfGlyph(reason, u"ビットマップの行には 16 進の数字しか書けません"_s);
    case ReasonCode::BdfPixelOutsideCell:
        return bdfGlyph(
            reason, u"セルの列 %1、行 %2 の点灯したピクセルが 5 x 7 のセルの外にあります"_s.arg(
                        arg(2), arg(3)) +
                        (reason.fix.isEmpty() ? QString()
                                              : u" (%1で切り捨てられます)"_s.arg(fixWord(reason))));
    // tables: layouts, coding and placement
    case ReasonCode::ReadAsBinaryTable:
        return u"テキストではないので、バイナリの表として読みました"_s;
    case ReasonCode::RowRecordSize:
        return u"%1が %2 です: 行ごとの並びでは 1 文字 %3..%4 バイトです"_s.arg(
            word(TableOption::Bytes), arg(0), arg(1), arg(2));
    case ReasonCode::ColumnRecordSize:
        return u"%1が %2 です: 列ごとの並びでは 1 文字 %3..%4 バイトです"_s.arg(
            word(TableOption::Bytes), arg(0), arg(1), arg(2));
    case ReasonCode::FirstBitOutOfRange:
        return u"%1が %2 です: ビットは 0..7 です"_s.arg(word(TableOption::FirstBit), arg(0));
    case ReasonCode::FirstBitShortForRow:
        return u"%1が %2 です: ビット %2 から下には点が %3 つしか入らず、1 行には 5 つ要ります "
               "(0 か 4..7 にしてください)"_s.arg(word(TableOption::FirstBit), arg(0), arg(1));
    case ReasonCode::FirstBitShortForColumn:
        return u"%1が %2 です: ビット %2 から下には点が %3 つしか入らず、%4 %5 からの 1 列には "
               "%6 つ要ります (0、6 か 7 にしてください)"_s.arg(word(TableOption::FirstBit), arg(0),
                                                                arg(1), word(TableOption::TopRow),
                                                                arg(2), arg(3));
    case ReasonCode::TopRowOutOfRange:
        return u"%1が %2 です: 上端の行は 0..%3 です"_s.arg(word(TableOption::TopRow), arg(0),
                                                            arg(1));
    case ReasonCode::TopRowPastRecord:
        return u"%1が %2 です: %2..%3 行目には 1 文字 %4 バイトが要りますが、%5は %6 です"_s.arg(
            word(TableOption::TopRow), arg(0), arg(1), arg(2), word(TableOption::Bytes), arg(3));
    case ReasonCode::NegativeSkip:
        return u"%1が %2 です: ヘッダは 0 バイト以上です"_s.arg(word(TableOption::Skip), arg(0));
    case ReasonCode::FirstCodeOutOfRange:
        return u"%1が %2 です: コードは 0..255 です"_s.arg(word(TableOption::FirstCode), arg(0));
    case ReasonCode::CountOutOfRange:
        return u"%1が %2 です: コード %3 からの表は 1..%4 文字です"_s.arg(word(TableOption::Count),
                                                                          arg(0), arg(1), arg(2));
    case ReasonCode::TableLongerThanFont:
        return u"1 文字 %1の 256 文字目の後に %2が残っています: 表の前のヘッダなら%3を、後ろを"
               "読まないなら%4を 256 にしてください"_s.arg(
                   amount(arg(2), arg(1)), amount(arg(0), arg(1)), word(TableOption::Skip),
                   word(TableOption::Count));
    case ReasonCode::TableShorterThanFont:
        return u"1 文字 %1の 256 文字の表は %2ですが、この表は %3 文字と %4です: コードの"
               "少ない表なら%5と%6を指定し、%7と%8を確かめてください"_s.arg(
                   amount(arg(0), arg(1)), amount(arg(2), arg(1)), arg(3), amount(arg(4), arg(1)),
                   word(TableOption::FirstCode), word(TableOption::Count), word(TableOption::Bytes),
                   word(TableOption::Skip));
    case ReasonCode::HeaderBeforeRecords:
        return u"最初の文字の前に %1があります: そのヘッダには%2を %3 にし、%4も確かめてください"_s
            .arg(amount(arg(0), arg(1)), word(TableOption::Skip), arg(2), word(TableOption::Bytes));
    case ReasonCode::LeftAfterRecords:
        return u"最後の文字 (コード %1) の後に %2が残っています: 読まないなら%3を %4 にし、%5と%6も"
               "確かめてください"_s.arg(arg(2), amount(arg(0), arg(1)), word(TableOption::Count),
                                        arg(3), word(TableOption::Bytes), word(TableOption::Skip));
    case ReasonCode::LeftInNoRecord:
        return u"%1が 1 文字 %2になりません: 最初の文字の前にあるなら%3を %4 に、最後の文字の"
               "後ろなら%5を %6 にし、%7も確かめてください"_s.arg(
                   amount(arg(0), arg(1)), amount(arg(2), arg(1)), word(TableOption::Skip), arg(3),
                   word(TableOption::Count), arg(4), word(TableOption::Bytes));
    case ReasonCode::CountPastTable:
        return u"%1が %2 なので、飛ばした %3の後に %4が要りますが、表には %5しかありません"_s.arg(
            word(TableOption::Count), arg(0), amount(arg(3), arg(2)), amount(arg(1), arg(2)),
            amount(arg(4), arg(2)));
    case ReasonCode::NoRecord:
        return u"表には 1 文字 %1の字形が 1 つもありません"_s.arg(amount(arg(0), arg(1)));
    case ReasonCode::MoreRecordsThanCodes:
        return u"表には %1 文字ありますが、%3 からのコードは %2 個です"_s.arg(arg(0), arg(1),
                                                                              arg(2)) +
               (reason.fix.isEmpty() ? QString()
                                     : u": %1を指定してください"_s.arg(fixWord(reason)));
    case ReasonCode::DotsOutsideRows:
        return u"%1 の字形: バイト %2 が 5 x 7 の外の点を点灯させます。%3で読む 7 行を選ぶか、"
               "%4で外の点を切り捨ててください"_s.arg(arg(0), arg(1), word(TableOption::TopRow),
                                                      word(TableOption::Crop));
    case ReasonCode::DotsOutsideWindow:
        return u"%1 の字形: バイト %2 が 5 x 7 の外の点を点灯させます。%3でバイトの最初の点の"
               "位置を指定するか、%4で外の点を切り捨ててください"_s.arg(
                   arg(0), arg(1), word(TableOption::FirstBit), word(TableOption::Crop));
    case ReasonCode::RecordTooLong:
        return u"%1 番目の字形には数が %2 個あり、%3の %4 を超えています"_s.arg(
            arg(0), arg(1), word(TableOption::Bytes), arg(2));
    case ReasonCode::UnknownCharset:
        return u"%1は %2 のどれかです (「%3」ではありません)"_s.arg(word(TableOption::Charset),
                                                                    arg(0), arg(1));
    case ReasonCode::CodesCountMismatch:
        return u"%1には %2 文字、表には %3 文字あります"_s.arg(word(TableOption::Codes), arg(0),
                                                               arg(1));
    case ReasonCode::SkipWithPlacedRecords:
        return u"字形はキーか%1で置かれ、ヘッダもわかっています: %2は 0 にしてください"_s.arg(
            word(TableOption::Codes), word(TableOption::Skip));
    case ReasonCode::RecordPastEnd:
        return u"%1 の字形が表の終わりを越えています: %2と%3を確かめてください"_s.arg(
            arg(0), word(TableOption::Skip), word(TableOption::Bytes));
    case ReasonCode::NotCharacterList:
        return u"「%1」は文字の一覧ではありません (%2)"_s.arg(arg(0), word(TableOption::Codes));
    case ReasonCode::HeaderInKeyedTable:
        return u"「%1」は字形をコードごとに持ち、ヘッダを置けません: %2は 0 にしてください"_s.arg(
            formLabel(arg(0)), word(TableOption::Skip));
    // tables: the source-text reader and identify
    case ReasonCode::NotANumber:
        return u"「%1」は数ではありません"_s.arg(arg(0));
    case ReasonCode::ValueOutsideByte:
        return u"%1 は 0..255 の外です"_s.arg(arg(0));
    case ReasonCode::SumOutsideByte:
        return u"和 %1 は 0..255 の外です"_s.arg(arg(0));
    case ReasonCode::StringNotByte:
        return u"文字列に U+%1 があり、1 バイトに入りません"_s.arg(arg(0));
    case ReasonCode::KeyNotCharacter:
        return u"キー %1 は文字ではありません: U+%2 は Unicode の外です"_s.arg(arg(0), arg(1));
    case ReasonCode::RangeHoldsNoKey:
        return u"%1 で終わる範囲にはキーがありません"_s.arg(arg(0));
    case ReasonCode::TooManyAlternatives:
        return u"「|」でつないだ候補が %1 個を超えています"_s.arg(arg(0));
    case ReasonCode::NestedTooDeep:
        return u"リストの入れ子が %1 段を超えています"_s.arg(arg(0));
    case ReasonCode::RangeHoldsNoCode:
        return u"範囲 [%1 ... %2] にはコードがありません"_s.arg(arg(0), arg(1));
    case ReasonCode::NoTableInText:
        return u"テキストに表がありません: 数のリスト ({ ... } か [ ... ]) も"
               "データ行 (db、.byte) もありません"_s;
    case ReasonCode::SeveralTables:
        return u"テキストに表が %1 個あります: %2"_s.arg(arg(0), tableList(reason, 0)) +
               (reason.fix.isEmpty() ? QString() : u"。%1で選んでください"_s.arg(fixWord(reason)));
    case ReasonCode::TwoTablesNamed:
        return u"%2 行目と %3 行目の 2 つの表が「%1」という名前です (%4)"_s.arg(
            arg(0), arg(1), arg(2), word(TableOption::Array));
    case ReasonCode::NoTableNamed:
        return u"「%1」という表はありません (%2)。テキストにある表: %3"_s.arg(
            arg(0), word(TableOption::Array), tableList(reason, 1));
    case ReasonCode::BitStringSplit:
        return u"%1 桁のビット列は、8 桁以下の数 %2 個に分けられません。%3を確かめてください"_s.arg(
            arg(0), arg(1), fixWord(reason));
    case ReasonCode::BitStringAmongNumbers:
        return u"ビット列の表に数が混じっています。ビット列の表はビット列だけでできています"_s;
    case ReasonCode::CodedRecordCut:
        return u"表が、コードつきの %2 個の数の記録の %1 個目で終わっています。%3を確かめてください"_s
            .arg(arg(0), arg(1), fixWord(reason));
    case ReasonCode::DotListTooLong:
        return u"%1 番目の字形に %2 個の点が並ぶリストがあり、%3の %4 個を超えています"_s.arg(
            arg(0), arg(1), fixWord(reason), arg(2));
    // lcd
    case ReasonCode::BadEscape:
        return u"\\ の後は xNN (16 進 2 桁) か \\ です"_s;
    // code pages
    case ReasonCode::NoCodePageConverter:
        return u"文字コード %1 の変換が iconv にありません"_s.arg(arg(0));
    // fonts
    case ReasonCode::NoFontNamed:
        return u"フォントの名前がありません"_s;
    case ReasonCode::NotFontconfigPattern:
    case ReasonCode::PatternNamesNoFamily:
    case ReasonCode::FontconfigFindsNoFont:
        return u"そのようなファイルも名前のフォントもありません"_s;
    case ReasonCode::FontFamilyMissing:
        return u"そのようなファイルはなく、「%1」という名前のフォントもありません"_s.arg(arg(0));
    case ReasonCode::FontconfigNamesNoFile:
        return u"fontconfig はこのフォントのファイルを示しません"_s;
    case ReasonCode::FreeTypeDoesNotStart:
        return u"FreeType を始められません"_s;
    case ReasonCode::NotAFontFile:
        return u"BDF フォントでも、FreeType の読める形式 (PCF、FON/FNT、TrueType、OpenType) でも"
               u"ありません"_s;
    case ReasonCode::NoSuchFace:
        return u"ファイルに %1 番のフォントはありません"_s.arg(arg(0));
    case ReasonCode::FreeTypeCannotRead:
        return u"フォントとして読めません"_s;
    case ReasonCode::OutlineBeyondEm:
        return u"字形の輪郭が %1 px の em をはるかに超えています (フォントの 1 em あたりの単位数が"
               u"壊れているようです)"_s.arg(arg(0));
    case ReasonCode::FreeTypeCannotRender:
        return u"%1 の字形を描けません"_s.arg(arg(0));
    case ReasonCode::FreeTypeCannotSelectStrike:
        return u"ストライクを選べません"_s;
    case ReasonCode::NoStrikeFits:
        return u"7 行か 8 行のストライクがありません%1 (フォントのストライク: %2)"_s.arg(
            chooseWith(reason), strikeList(arg(0)));
    case ReasonCode::NoStrikeOfHeight:
        return u"%1 px のストライクはありません%2 (フォントのストライク: %3)"_s.arg(
            arg(0), chooseWith(reason), strikeList(arg(1)));
    case ReasonCode::GlyphOutsideCell:
        return u"%1 の字形には 5 x 7 の外に点があります"_s.arg(arg(0)) +
               (reason.fix.isEmpty() ? QString()
                                     : u"。%1で切り捨てられます"_s.arg(fixWord(reason)));
    case ReasonCode::NoChoiceImports:
        return u"ストライクと切り捨てをどう選んでもフォントを読み込めません"_s;
    case ReasonCode::BdfHasOneStrike:
        return u"BDF フォントのストライクは 1 つです。ほかのストライクは選べません"_s;
    case ReasonCode::GzipTooLarge:
        return u"gzip のデータとしては大きすぎます"_s;
    case ReasonCode::ZlibDoesNotStart:
        return u"zlib を始められません"_s;
    case ReasonCode::GzipCutShort:
        return u"gzip のデータが途中で切れています"_s;
    case ReasonCode::GzipDamaged:
        return u"gzip のデータが壊れています"_s;
    case ReasonCode::GzipUnpacksTooLarge:
        return u"展開すると %1 MiB を超えます。フォントとしては大きすぎます"_s.arg(arg(0));
    case ReasonCode::GzipTrailingBytes:
        return u"gzip のデータの後ろに余分な %1 バイトがあります"_s.arg(arg(0));
    case ReasonCode::NotConsoleFont:
        return u"PSF1 や PSF2 のコンソールフォントではありません"_s;
    case ReasonCode::ConsoleHeaderCutShort:
        return damagedConsoleFont(u"ヘッダが途中で切れています"_s);
    case ReasonCode::ConsoleHeaderSize:
        return damagedConsoleFont(u"ヘッダが %1 バイトです"_s.arg(arg(0)));
    case ReasonCode::ConsoleGlyphBytes:
        return damagedConsoleFont(u"字形 1 つが %1 バイトです"_s.arg(arg(0)));
    case ReasonCode::ConsoleGlyphSide:
        return damagedConsoleFont(u"字形が %1 x %2 ピクセルです"_s.arg(arg(0), arg(1)));
    case ReasonCode::ConsoleGlyphCount:
        return damagedConsoleFont(u"字形が %1 個です"_s.arg(arg(0)));
    case ReasonCode::ConsoleGlyphBytesTooFew:
        return damagedConsoleFont(u"字形 1 つの %1 バイトでは %2 x %3 ピクセルに足りません"_s.arg(
            arg(0), arg(1), arg(2)));
    case ReasonCode::ConsoleFileEndsEarly:
        return damagedConsoleFont(
            u"字形 %2 個のうち %1 個でファイルが終わっています"_s.arg(arg(0), arg(1)));
    }
    return {};
}

} // namespace

QString japaneseReason(const Reason &reason)
{
    QString text = codeWording(reason);
    if (reason.aside)
        text += u" ("_s + codeWording(Reason{*reason.aside}) + u')';
    return text;
}

QString japanesePlace(const Place &place)
{
    switch (place.kind) {
    case Place::Nowhere:
        return {};
    case Place::Line:
        return u"%1 行目"_s.arg(place.at);
    case Place::Offset:
        return u"オフセット %1"_s.arg(place.at);
    }
    return {};
}

QString japaneseMessage(const FormatError &error)
{
    const QString where = japanesePlace(error.place);
    return where.isEmpty() ? japaneseReason(error.reason)
                           : where + u": "_s + japaneseReason(error.reason);
}

QString japaneseMessage(const FileError &error)
{
    return error.path() + u": "_s + japaneseMessage(FormatError{error.place(), error.reason()});
}

} // namespace kelvane
