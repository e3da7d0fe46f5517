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
    // fonts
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
