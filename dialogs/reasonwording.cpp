#include "dialogs/reasonwording.h"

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
[[maybe_unused]] QString fixWord(const Reason &reason)
{
    if (reason.fix.isEmpty())
        return {};
    if (reason.fix == "strike"_L1)
        return u"「%1」"_s.arg(StrikeLabel);
    for (const TableOptionRow &row : tableOptionRows())
        if (reason.fix == QLatin1StringView(row.name))
            return optionWord(row.option, Wording::Editor);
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
    // tables: layouts, coding and placement
    case ReasonCode::ReadAsBinaryTable:
        return u"テキストではないので、バイナリの表として読みました"_s;
    // tables: the source-text reader and identify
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
        return u"BDF フォントのストライクは 1 "
               u"つで、アセントの行が上端です。ほかのストライクや上端の"
               u"行は選べません"_s;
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
    // the command line's own
    // the editor's own
    case ReasonCode::Legacy:
        return arg(0);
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
