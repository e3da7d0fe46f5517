<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>FileFilter</name>
    <message>
        <source>フォント</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>読み込めるすべてのファイル</source>
        <translation>All files Kelvane reads</translation>
    </message>
    <message>
        <source>すべてのファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>ｱｾﾝﾌﾞﾗ 0bit目lsb(*.asm)</source>
        <translation>Assembler, bit 0 LSB (*.asm)</translation>
    </message>
    <message>
        <source>ｱｾﾝﾌﾞﾗ 0bit目msb(*.asm)</source>
        <translation>Assembler, bit 0 MSB (*.asm)</translation>
    </message>
    <message>
        <source>C言語 0bit目lsb(*.c)</source>
        <translation>C, bit 0 LSB (*.c)</translation>
    </message>
    <message>
        <source> TVarnel LCDコンポーネント(*.inc)</source>
        <translation> TVarnel LCD component (*.inc)</translation>
    </message>
    <message>
        <source>PASCAL(*.PAS)</source>
        <translation>PASCAL(*.PAS)</translation>
    </message>
</context>
<context>
    <name>GlyphTool</name>
    <message>
        <source>反転(&amp;I)</source>
        <translation>&amp;Invert</translation>
    </message>
    <message>
        <source>左右反転(&amp;M)</source>
        <translation>&amp;Mirror Left to Right</translation>
    </message>
    <message>
        <source>上下反転(&amp;V)</source>
        <translation>Flip &amp;Vertically</translation>
    </message>
    <message>
        <source>上へ(&amp;W)</source>
        <translation>Shift Up (&amp;W)</translation>
    </message>
    <message>
        <source>下へ(&amp;S)</source>
        <translation>&amp;Shift Down</translation>
    </message>
    <message>
        <source>左へ(&amp;A)</source>
        <translation>Shift Left (&amp;A)</translation>
    </message>
    <message>
        <source>右へ(&amp;D)</source>
        <translation>Shift Right (&amp;D)</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>反転</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Mirror Left to Right</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Shift Up</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>Shift Down</translation>
    </message>
    <message>
        <source>左へ</source>
        <translation>Shift Left</translation>
    </message>
    <message>
        <source>右へ</source>
        <translation>Shift Right</translation>
    </message>
    <message>
        <source>全点灯</source>
        <translation>All On</translation>
    </message>
    <message>
        <source>全消灯</source>
        <translation>All Off</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>インポート</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>kelvane::TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Kelvane</translation>
    </message>
    <message>
        <source>5x7 ドットマトリクス LCD フォントエディタ</source>
        <translation>5x7 dot-matrix LCD font editor</translation>
    </message>
    <message>
        <source>MIT ライセンスのフリーソフトウェア</source>
        <translation>Free software under the MIT licence</translation>
    </message>
</context>
<context>
    <name>kelvane::TMainForm</name>
    <message>
        <source>フォントファミリ(&amp;Y):</source>
        <translation>Font famil&amp;y:</translation>
    </message>
    <message>
        <source>[新規ファイル]</source>
        <translation>[New File]</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>既存のファイルを開きます</source>
        <translation>Opens an existing file</translation>
    </message>
    <message>
        <source>名前をつけて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>ファイルを別の名前をつけて保存します</source>
        <translation>Saves the file under another name</translation>
    </message>
    <message>
        <source>ソース出力(&amp;S)</source>
        <translation>Export &amp;Source</translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>ファイルを印刷します</source>
        <translation>Prints the file</translation>
    </message>
    <message>
        <source>プリンタの設定(&amp;R)...</source>
        <translation>P&amp;rinter Setup...</translation>
    </message>
    <message>
        <source>プリンタの設定を変更します</source>
        <translation>Changes the printer settings</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>このアプリケーションを終了します</source>
        <translation>Quits the application</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>選択された項目をクリップボードへコピーします</source>
        <translation>Copies the selected item to the clipboard</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>クリップボードの内容を貼り付けます</source>
        <translation>Pastes the clipboard contents</translation>
    </message>
    <message>
        <source>LCD プレビュー(&amp;L)...</source>
        <translation>&amp;LCD Preview...</translation>
    </message>
    <message>
        <source>フォントで書いた文字を液晶表示器の姿で見ます</source>
        <translation>Shows text in the font as a character display shows it</translation>
    </message>
    <message>
        <source>設定(&amp;C)</source>
        <translation>&amp;Configure</translation>
    </message>
    <message>
        <source>BIT位置設定(&amp;c)</source>
        <translation>Bit Lo&amp;cation</translation>
    </message>
    <message>
        <source>About(&amp;H)</source>
        <translation>About(&amp;H)</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Kelvane...</translation>
    </message>
    <message>
        <source>プログラムの情報を表示します</source>
        <translation>Shows information about the program</translation>
    </message>
    <message>
        <source>一度に開けるのは 1 つのファイルです。%1 を開き、次のファイルは開きませんでした:
%2</source>
        <translation>Only one file opens at a time. %1 was opened; these files were not:
%2</translation>
    </message>
    <message>
        <source>%1: フォントの 1808 バイトの後にもデータがあります。その部分は読み込んでいません。</source>
        <translation>%1: there is more data after the font's 1808 bytes. That part was not read.</translation>
    </message>
    <message>
        <source>ソース出力</source>
        <translation>Export Source</translation>
    </message>
    <message>
        <source> 空白</source>
        <translation> space</translation>
    </message>
    <message>
        <source>%1%2、点灯 %3 個</source>
        <translation>%1%2, %3 dots lit</translation>
    </message>
    <message>
        <source>(ファイルから選ぶ)</source>
        <translation>(choose from files)</translation>
    </message>
    <message>
        <source>ファイルシステムがロックに対応していないため、ロックせずに保存しました</source>
        <translation>Saved without a lock: the file system does not support locks</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ファイルフォーマットが異なります</source>
        <translation>The file format is different</translation>
    </message>
    <message>
        <source>インポート(&amp;I)...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>フォントやテーブルを読み込みます</source>
        <translation>Reads a font or a table</translation>
    </message>
    <message>
        <source>テーブル出力(&amp;T)...</source>
        <translation>Export &amp;Table...</translation>
    </message>
    <message>
        <source>フォントを任意の並びのテーブルに書き出します</source>
        <translation>Writes the font as a table in any layout</translation>
    </message>
    <message>
        <source>インポート</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>テーブル出力</source>
        <translation>Export Table</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>直前の変更を取り消します</source>
        <translation>Takes back the last change</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>取り消した変更をやり直します</source>
        <translation>Makes the change taken back again</translation>
    </message>
    <message>
        <source>元に戻す: %1(&amp;U)</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>やり直し: %1(&amp;R)</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>プリンタ「%1」はジョブを受け付けていません。印刷しませんでした。</source>
        <translation>The printer “%1” does not accept jobs. Nothing was printed.</translation>
    </message>
    <message>
        <source>プリンタ「%1」は停止しています。印刷ジョブはその待ち行列で、プリンタが再開されるまで待ちます。</source>
        <translation>The printer “%1” is stopped. The print job waits in its queue until the printer is resumed.</translation>
    </message>
    <message>
        <source>プリンタが印刷ジョブを始められませんでした。</source>
        <translation>The printer could not start the print job.</translation>
    </message>
</context>
<context>
    <name>kelvane::Tselects</name>
    <message>
        <source>列 %1、行 %2: %3</source>
        <translation>Column %1, row %2: %3</translation>
    </message>
    <message>
        <source>点灯</source>
        <translation>lit</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>unlit</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>5x7 ドットマトリクス文字 LCD の 256 文字のフォントを編集します。</source>
        <translation>Edits the 256-character fonts of 5x7 dot-matrix character LCDs.</translation>
    </message>
    <message>
        <source>このヘルプを表示します。</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>バージョン情報を表示します。</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>この実行だけ、この言語で表示します (%1)。</source>
        <translation>Shows this run in this language (%1).</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>language</translation>
    </message>
    <message>
        <source>起動時に開くフォント (省略できます)</source>
        <translation>The font to open at the start (optional)</translation>
    </message>
    <message>
        <source>kelvane: 言語 %1 はありません (%2)
</source>
        <translation>kelvane: there is no language %1 (%2)
</translation>
    </message>
</context>
</TS>