<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>CodePage</name>
    <message>
        <source>ラテン 1 (ISO 8859-1)</source>
        <translation>Latin-1 (ISO 8859-1)</translation>
    </message>
    <message>
        <source>IBM PC (コードページ 437)</source>
        <translation>IBM PC (code page 437)</translation>
    </message>
    <message>
        <source>JIS X 0201 (半角カナ)</source>
        <translation>JIS X 0201 (half-width katakana)</translation>
    </message>
    <message>
        <source>Windows の 1 バイト文字 (コードページ 932)</source>
        <translation>Windows single-byte characters (code page 932)</translation>
    </message>
    <message>
        <source>Windows 西欧 (コードページ 1252)</source>
        <translation>Windows Western European (code page 1252)</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>フォント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込めるすべてのファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべてのファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｱｾﾝﾌﾞﾗ 0bit目lsb(*.asm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｱｾﾝﾌﾞﾗ 0bit目msb(*.asm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C言語 0bit目lsb(*.c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> TVarnel LCDコンポーネント(*.inc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASCAL(*.PAS)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlyphTool</name>
    <message>
        <source>反転(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右反転(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下反転(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上へ(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下へ(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左へ(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右へ(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LcdStyle</name>
    <message>
        <source>黄緑 (暗い文字)</source>
        <translation>Yellow-green (dark characters)</translation>
    </message>
    <message>
        <source>青 (明るい文字)</source>
        <translation>Blue (light characters)</translation>
    </message>
    <message>
        <source>白黒</source>
        <translation>Black and white</translation>
    </message>
</context>
<context>
    <name>LockSave</name>
    <message>
        <source>%1 はほかのプログラムがロックしています。ロックが外れるのを待っています...</source>
        <translation>%1 is locked by another program. Waiting for the lock to be released...</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OptionWord</name>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>反転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全点灯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全消灯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インポート</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableForm</name>
    <message>
        <source>バイナリ</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>アセンブラ</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>GNU as アセンブラ</source>
        <translation>GNU as assembler</translation>
    </message>
</context>
<context>
    <name>TableOption</name>
    <message>
        <source>プリセット(&amp;P):</source>
        <translation>&amp;Preset:</translation>
    </message>
    <message>
        <source>並び(&amp;L):</source>
        <translation>&amp;Layout:</translation>
    </message>
    <message>
        <source>先頭ビット(&amp;B):</source>
        <translation>First &amp;bit:</translation>
    </message>
    <message>
        <source>ビット順(&amp;I):</source>
        <translation>B&amp;it order:</translation>
    </message>
    <message>
        <source>1文字のバイト数(&amp;Y):</source>
        <translation>B&amp;ytes per glyph:</translation>
    </message>
    <message>
        <source>上端の行(&amp;T):</source>
        <translation>&amp;Top row:</translation>
    </message>
    <message>
        <source>下の行から順に並ぶ(&amp;U)</source>
        <translation>&amp;Upside down (bottom row first)</translation>
    </message>
    <message>
        <source>ヘッダ(&amp;H):</source>
        <translation>&amp;Header:</translation>
    </message>
    <message>
        <source>先頭コード:</source>
        <translation>First code:</translation>
    </message>
    <message>
        <source>指定(&amp;F)</source>
        <translation>Speci&amp;fy</translation>
    </message>
    <message>
        <source>文字数:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>指定(&amp;N)</source>
        <translation>Specify (&amp;N)</translation>
    </message>
    <message>
        <source>5 x 7 の外の点を切り捨てる(&amp;C)</source>
        <translation>&amp;Crop dots outside 5 x 7</translation>
    </message>
    <message>
        <source>1 点 1 数の幅:</source>
        <translation>Dot numbers per byte:</translation>
    </message>
    <message>
        <source>指定(&amp;G)</source>
        <translation>Specify (&amp;G)</translation>
    </message>
    <message>
        <source>コードのバイト数:</source>
        <translation>Code bytes:</translation>
    </message>
    <message>
        <source>指定(&amp;J)</source>
        <translation>Specify (&amp;J)</translation>
    </message>
    <message>
        <source>配列(&amp;A):</source>
        <translation>&amp;Array:</translation>
    </message>
    <message>
        <source>コードの一覧(&amp;O):</source>
        <translation>C&amp;ode list:</translation>
    </message>
    <message>
        <source>文字セット(&amp;C):</source>
        <translation>&amp;Character set:</translation>
    </message>
    <message>
        <source>形式(&amp;O):</source>
        <translation>F&amp;ormat:</translation>
    </message>
    <message>
        <source>配列名(&amp;M):</source>
        <translation>Array na&amp;me:</translation>
    </message>
    <message>
        <source>行ごと</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列ごと</source>
        <translation>Columns</translation>
    </message>
</context>
<context>
    <name>TablePreset</name>
    <message>
        <source>文字 LCD コントローラの CGRAM</source>
        <translation>Character LCD controller CGRAM</translation>
    </message>
    <message>
        <source>文字 LCD (左端が bit 0)</source>
        <translation>Character LCD (leftmost dot in bit 0)</translation>
    </message>
    <message>
        <source>文字 LCD (左端が bit 7)</source>
        <translation>Character LCD (leftmost dot in bit 7)</translation>
    </message>
    <message>
        <source>グラフィック表示器のドライバの 5 列フォント</source>
        <translation>5-column font of graphic display drivers</translation>
    </message>
</context>
<context>
    <name>kelvane::FontPreviewView</name>
    <message>
        <source>ソースにないため、いまの字形のまま</source>
        <translation>not in the source, the current glyph stays</translation>
    </message>
    <message>
        <source>変わる</source>
        <translation>changes</translation>
    </message>
    <message>
        <source>変わらない</source>
        <translation>unchanged</translation>
    </message>
</context>
<context>
    <name>kelvane::ImportDialog</name>
    <message>
        <source>ほか %1 個</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>インポート: %1</source>
        <translation>Import: %1</translation>
    </message>
    <message>
        <source>ソース出力の形式のファイルです。
256 文字をそのまま読みます。</source>
        <translation>The file is in one of the source export formats.
Its 256 characters are read as they are.</translation>
    </message>
    <message>
        <source>点灯しないコード: %1 個</source>
        <translation>Unlit codes: %1</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>%1 (%2 px、はみ出す字形は小さく)</source>
        <translation>%1 (%2 px, smaller for glyphs that overflow)</translation>
    </message>
    <message>
        <source>このフォントは文字ごとに自分のコードを持つので、文字セットは使いません</source>
        <translation>This font gives each character its own code, so no character set is used</translation>
    </message>
    <message>
        <source>ストライク(&amp;K):</source>
        <translation>Stri&amp;ke:</translation>
    </message>
    <message>
        <source>%1(&amp;P)</source>
        <translation>%1 (&amp;P)</translation>
    </message>
    <message>
        <source>フォント自身</source>
        <translation>The font&apos;s own</translation>
    </message>
    <message>
        <source>オートヒンタ</source>
        <translation>Autohinter</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>サイズ(&amp;Z):</source>
        <translation>Si&amp;ze:</translation>
    </message>
    <message>
        <source>ベースライン(&amp;B):</source>
        <translation>&amp;Baseline:</translation>
    </message>
    <message>
        <source>横のずらし(&amp;X):</source>
        <translation>Shift &amp;X:</translation>
    </message>
    <message>
        <source>縦のずらし(&amp;Y):</source>
        <translation>Shift &amp;Y:</translation>
    </message>
    <message>
        <source>ヒンティング(&amp;H):</source>
        <translation>&amp;Hinting:</translation>
    </message>
    <message>
        <source>%1 個</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 個 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>切り捨てる点: %1、文字のないコード: %2 個、フォントにない文字: %3 個 (いまの字形のまま)</source>
        <translation>Dots cut off: %1, codes without a character: %2, characters missing in the font: %3 (their glyphs stay)</translation>
    </message>
    <message>
        <source>疑わしい </source>
        <translation>(doubtful) </translation>
    </message>
    <message>
        <source>一致 %1%: </source>
        <translation>Match %1%: </translation>
    </message>
    <message>
        <source>(ファイル全体)</source>
        <translation>(whole file)</translation>
    </message>
    <message>
        <source> (読めません)</source>
        <translation> (unreadable)</translation>
    </message>
    <message>
        <source> (%1 バイト、候補なし)</source>
        <translation> (%1 bytes, no candidates)</translation>
    </message>
    <message>
        <source> (%1 文字)</source>
        <translation> (%1 characters)</translation>
    </message>
    <message>
        <source>候補(&amp;K):</source>
        <translation>Candidates (&amp;K):</translation>
    </message>
    <message>
        <source>候補なし: どの並びで読んでも、数字と英字が 5 x 7 の字形に似ません</source>
        <translation>No candidates: in no layout do the digits and letters look like 5 x 7 glyphs</translation>
    </message>
    <message>
        <source>候補なし: テーブルとして読める数の並びがありません</source>
        <translation>No candidates: no run of numbers reads as a table</translation>
    </message>
    <message>
        <source>切り捨てる点: %1、点灯しないコード: %2 個</source>
        <translation>Dots cut off: %1, unlit codes: %2</translation>
    </message>
</context>
<context>
    <name>kelvane::LcdPreviewWindow</name>
    <message>
        <source>半角の文字だけが使えます (ほかのコードは \xNN で)</source>
        <translation>Only single-byte characters can be used (other codes as \xNN)</translation>
    </message>
    <message>
        <source>LCD プレビュー</source>
        <translation>LCD Preview</translation>
    </message>
    <message>
        <source>%1 行目(&amp;%1)</source>
        <translation>Line &amp;%1</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>半角の文字、\xNN で任意のコード</source>
        <translation>Single-byte characters, \xNN for any code</translation>
    </message>
    <message>
        <source>%1 桁 x %2 行</source>
        <translation>%1 columns x %2 rows</translation>
    </message>
    <message>
        <source> px/ドット</source>
        <translation> px/dot</translation>
    </message>
    <message>
        <source>PNG で保存(&amp;S)...</source>
        <translation>&amp;Save PNG...</translation>
    </message>
    <message>
        <source>表示器(&amp;D)</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>色(&amp;C)</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>拡大(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>%1 行目: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1: PNG を作れませんでした</source>
        <translation>%1: could not make the PNG</translation>
    </message>
    <message>
        <source>PNG で保存</source>
        <translation>Save PNG</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
</context>
<context>
    <name>kelvane::TMainForm</name>
    <message>
        <source>[新規ファイル]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既存のファイルを開きます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前をつけて保存(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを別の名前をつけて保存します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ソース出力(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを印刷します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリンタの設定(&amp;R)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリンタの設定を変更します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このアプリケーションを終了します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択された項目をクリップボードへコピーします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリップボードの内容を貼り付けます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD プレビュー(&amp;L)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォントで書いた文字を液晶表示器の姿で見ます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIT位置設定(&amp;c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プログラムの情報を表示します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: フォントの 1808 バイトの後にもデータがあります。その部分は読み込んでいません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ソース出力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 空白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2、点灯 %3 個</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ファイルから選ぶ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルシステムがロックに対応していないため、ロックせずに保存しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルフォーマットが異なります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォントファミリ(&amp;Y):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インポート(&amp;I)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォントやテーブルを読み込みます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テーブル出力(&amp;T)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォントを任意の並びのテーブルに書き出します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テーブル出力</source>
        <translation type="unfinished">Export Table</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直前の変更を取り消します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り消した変更をやり直します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す: %1(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やり直し: %1(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::TableExportDialog</name>
    <message>
        <source>テーブル出力</source>
        <translation>Export Table</translation>
    </message>
    <message>
        <source>プリセットに保存(&amp;E)...</source>
        <translation>Sav&amp;e as Preset...</translation>
    </message>
    <message>
        <source>プリセットを削除(&amp;D)</source>
        <translation>&amp;Delete Preset</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>プリセットに保存</source>
        <translation>Save as Preset</translation>
    </message>
    <message>
        <source>プリセットの名前:</source>
        <translation>Preset name:</translation>
    </message>
    <message>
        <source>保存(&amp;S)...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>プレビュー(&amp;V):</source>
        <translation>Pre&amp;view:</translation>
    </message>
    <message>
        <source>配列名は英字か &apos;_&apos; で始まり、英数字と &apos;_&apos; だけからなる名前です</source>
        <translation>The array name must start with a letter or &apos;_&apos; and hold only letters, digits and &apos;_&apos;</translation>
    </message>
    <message>
        <source>「%1」は%2の予約語なので配列名にできません</source>
        <translation>“%1” is a reserved word of %2 and cannot be the array name</translation>
    </message>
    <message>
        <source>先頭の %1 行だけを表示しています (全体は %2 行)</source>
        <translation>Showing the first %1 lines only (%2 in all)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>5x7 ドットマトリクス文字 LCD の 256 文字のフォントを編集します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このヘルプを表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報を表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この実行だけ、この言語で表示します (%1)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>言語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動時に開くフォント (省略できます)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvane: 言語 %1 はありません (%2)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
