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
    <name>Reason</name>
    <message>
        <source>ファイルまたはフォルダがありません</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>操作が許可されていません</source>
        <translation>The operation is not permitted</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>This is a folder</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>ファイルがすでにあります</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しています</source>
        <translation>The symbolic links form a loop</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>入出力エラーが起きました</source>
        <translation>An input/output error occurred</translation>
    </message>
    <message>
        <source>デバイスがありません</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>ディスクの割り当てを超えました</source>
        <translation>The disk quota is exceeded</translation>
    </message>
    <message>
        <source>使用中です</source>
        <translation>The file or device is in use</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Too many files are open</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>システムのエラーです (番号 %1)</source>
        <translation>System error (number %1)</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>。%1で選んでください</source>
        <translation>. Choose one with %1</translation>
    </message>
    <message>
        <source>コンソールフォントが壊れています: </source>
        <translation>The console font is damaged: </translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>字形「%1」%2: %3</source>
        <translation>Glyph “%1”%2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 個の数</source>
        <translation>
            <numerusform>%1 number</numerusform>
            <numerusform>%1 numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 バイト</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>(名前なし)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>%1 (%2 行目)</source>
        <translation>%1 (line %2)</translation>
    </message>
    <message>
        <source>ほか %1 個</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>ほかのプログラムがファイルをロックしています</source>
        <translation>Another program has locked the file</translation>
    </message>
    <message>
        <source>%1 MiB はフォントとして大きすぎます (上限 %2 MiB)</source>
        <translation>%1 MiB is too large for a font (at most %2 MiB)</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます: %1 バイト (上限 %2 MiB)</source>
        <translation>The file is too large: %1 bytes (at most %2 MiB)</translation>
    </message>
    <message>
        <source>%1 の字形の前でテキストが終わっています</source>
        <translation>The text ends before the glyph of %1</translation>
    </message>
    <message>
        <source>%1 の行があるはずです</source>
        <translation>Expected the line %1</translation>
    </message>
    <message>
        <source>5 つの点があるはずです (「#」が点灯、「.」が消灯)</source>
        <translation>Expected 5 dots (“#” lit, “.” unlit)</translation>
    </message>
    <message>
        <source>点は「#」(点灯) か「.」(消灯) です</source>
        <translation>A dot is “#” (lit) or “.” (unlit)</translation>
    </message>
    <message>
        <source>%1 の字形の途中でテキストが終わっています</source>
        <translation>The text ends inside the glyph of %1</translation>
    </message>
    <message>
        <source>0xFF の字形の後ろにテキストがあります</source>
        <translation>There is text after the glyph of 0xFF</translation>
    </message>
    <message>
        <source>コードページ 932 の変換がこのシステムにありません</source>
        <translation>This system has no converter for code page 932</translation>
    </message>
    <message>
        <source>5 つの出力形式 (アセンブラ、C、Pascal、インクルードファイル) のどれでもありません</source>
        <translation>Not one of the five export formats (assembler, C, Pascal, include file)</translation>
    </message>
    <message>
        <source>アセンブラの表には LSB か MSB で終わる見出しのコメントが要ります</source>
        <translation>An assembler table needs a header comment ending in LSB or MSB</translation>
    </message>
    <message>
        <source>ここで始まるコメントが閉じていません</source>
        <translation>The comment that starts here is never closed</translation>
    </message>
    <message>
        <source>「%1」があるはずです</source>
        <translation>Expected “%1”</translation>
    </message>
    <message>
        <source>「%1」の行がありません</source>
        <translation>There is no line “%1”</translation>
    </message>
    <message>
        <source>表が「%1」で閉じていません</source>
        <translation>The table is not closed with “%1”</translation>
    </message>
    <message>
        <source>表に %1 の項目がありません</source>
        <translation>The table has no entry for %1</translation>
    </message>
    <message>
        <source>項目が 256 を超えています</source>
        <translation>There are more than 256 entries</translation>
    </message>
    <message>
        <source>%1 の項目が 2 つあります</source>
        <translation>There are two entries for %1</translation>
    </message>
    <message>
        <source>表の終わりの後ろにテキストがあります</source>
        <translation>There is text after the end of the table</translation>
    </message>
    <message>
        <source>1..%1 桁の 2 進数があるはずです</source>
        <translation>Expected a binary number of 1 to %1 digits</translation>
    </message>
    <message>
        <source>1..%1 桁の 16 進数があるはずです</source>
        <translation>Expected a hexadecimal number of 1 to %1 digits</translation>
    </message>
    <message>
        <source>%1 は %2 より大きい数です</source>
        <translation>%1 is larger than %2</translation>
    </message>
    <message>
        <source>思わぬ「%1」があります</source>
        <translation>Unexpected “%1”</translation>
    </message>
    <message>
        <source>BDF フォントではありません: STARTFONT で始まっていません</source>
        <translation>Not a BDF font: it does not begin with STARTFONT</translation>
    </message>
    <message>
        <source>ENDFONT の前でフォントが終わっています</source>
        <translation>The font ends before ENDFONT</translation>
    </message>
    <message>
        <source>%1 の %2 番目の値は整数です</source>
        <translation>Value %2 of %1 must be a whole number</translation>
    </message>
    <message>
        <source>字形の前に FONT_ASCENT も FONTBOUNDINGBOX もありません</source>
        <translation>Neither FONT_ASCENT nor FONTBOUNDINGBOX comes before the glyphs</translation>
    </message>
    <message>
        <source>BITMAP が BBX より前にあります</source>
        <translation>BITMAP comes before BBX</translation>
    </message>
    <message>
        <source>このコードの字形は前にもありました</source>
        <translation>a glyph for this code came earlier</translation>
    </message>
    <message>
        <source>BBX の行数のビットマップの後に ENDCHAR があるはずです</source>
        <translation>expected ENDCHAR after as many bitmap rows as its BBX gives</translation>
    </message>
    <message>
        <source>BBX の幅か高さが負の数です</source>
        <translation>BBX has a negative width or height</translation>
    </message>
    <message>
        <source>BITMAP の前に %1 があります</source>
        <translation>%1 comes before BITMAP</translation>
    </message>
    <message>
        <source>ビットマップの途中でフォントが終わっています</source>
        <translation>the font ends inside the bitmap</translation>
    </message>
    <message>
        <source>%1 ピクセルのビットマップの行には 16 進 %2 桁が要ります</source>
        <translation>a bitmap row of %1 pixels needs %2 hex digits</translation>
    </message>
    <message>
        <source>ビットマップの行には 16 進の数字しか書けません</source>
        <translation>a bitmap row holds only hex digits</translation>
    </message>
    <message>
        <source>セルの列 %1、行 %2 の点灯したピクセルが 5 x 7 のセルの外にあります</source>
        <translation>a lit pixel at column %1, row %2 of the cell lies outside the 5 x 7 cell</translation>
    </message>
    <message>
        <source> (%1で切り捨てられます)</source>
        <translation> (use %1 to drop it)</translation>
    </message>
    <message>
        <source>テキストではないので、バイナリの表として読みました</source>
        <translation>Read as a binary table, as it is not text</translation>
    </message>
    <message>
        <source>%1が %2 です: 行ごとの並びでは 1 文字 %3..%4 バイトです</source>
        <translation>%1 is %2: laid out by rows, a character takes %3..%4 bytes</translation>
    </message>
    <message>
        <source>%1が %2 です: 列ごとの並びでは 1 文字 %3..%4 バイトです</source>
        <translation>%1 is %2: laid out by columns, a character takes %3..%4 bytes</translation>
    </message>
    <message>
        <source>%1が %2 です: ビットは 0..7 です</source>
        <translation>%1 is %2: a bit is 0..7</translation>
    </message>
    <message>
        <source>%1が %2 です: ビット %2 から下には点が %3 つしか入らず、1 行には 5 つ要ります (0 か 4..7 にしてください)</source>
        <translation>%1 is %2: from bit %2 down a byte holds only %3 dots, and a row needs 5 (use 0 or 4..7)</translation>
    </message>
    <message>
        <source>%1が %2 です: ビット %2 から下には点が %3 つしか入らず、%4 %5 からの 1 列には %6 つ要ります (0、6 か 7 にしてください)</source>
        <translation>%1 is %2: from bit %2 down a byte holds only %3 dots, and a column from %4 %5 needs %6 (use 0, 6 or 7)</translation>
    </message>
    <message>
        <source>%1が %2 です: 上端の行は 0..%3 です</source>
        <translation>%1 is %2: the top row is 0..%3</translation>
    </message>
    <message>
        <source>%1が %2 です: %2..%3 行目には 1 文字 %4 バイトが要りますが、%5は %6 です</source>
        <translation>%1 is %2: rows %2..%3 need %4 bytes per character, but %5 is %6</translation>
    </message>
    <message>
        <source>%1が %2 です: ヘッダは 0 バイト以上です</source>
        <translation>%1 is %2: a header is 0 bytes or more</translation>
    </message>
    <message>
        <source>%1が %2 です: コードは 0..255 です</source>
        <translation>%1 is %2: a code is 0..255</translation>
    </message>
    <message>
        <source>%1が %2 です: コード %3 からの表は 1..%4 文字です</source>
        <translation>%1 is %2: from code %3, a table holds 1..%4 characters</translation>
    </message>
    <message>
        <source>1 文字 %1の 256 文字目の後に %2が残っています: 表の前のヘッダなら%3を、後ろを読まないなら%4を 256 にしてください</source>
        <translation>%2 left over after the 256th character of %1: if a header comes before the table, set %3; to ignore what follows, set %4 to 256</translation>
    </message>
    <message>
        <source>1 文字 %1の 256 文字の表は %2ですが、この表は %3 文字と %4です: コードの少ない表なら%5と%6を指定し、%7と%8を確かめてください</source>
        <translation>A table of 256 characters of %1 takes %2, but this one holds %3 characters and %4: for a table of fewer codes, set %5 and %6; check %7 and %8</translation>
    </message>
    <message>
        <source>最初の文字の前に %1があります: そのヘッダには%2を %3 にし、%4も確かめてください</source>
        <translation>Found %1 before the first character: set %2 to %3 for that header, and check %4 as well</translation>
    </message>
    <message>
        <source>最後の文字 (コード %1) の後に %2が残っています: 読まないなら%3を %4 にし、%5と%6も確かめてください</source>
        <translation>Found %2 after the last character (code %1): to leave that out, set %3 to %4; check %5 and %6 as well</translation>
    </message>
    <message>
        <source>%1が 1 文字 %2になりません: 最初の文字の前にあるなら%3を %4 に、最後の文字の後ろなら%5を %6 にし、%7も確かめてください</source>
        <translation>Found %1 that make up no whole character of %2: if before the first character, set %3 to %4; if after the last one, set %5 to %6; check %7 as well</translation>
    </message>
    <message>
        <source>%1が %2 なので、飛ばした %3の後に %4が要りますが、表には %5しかありません</source>
        <translation>%1 is %2, which needs %4 after the %3 skipped, but the table holds only %5</translation>
    </message>
    <message>
        <source>表には 1 文字 %1の字形が 1 つもありません</source>
        <translation>The table holds no character of %1</translation>
    </message>
    <message>
        <source>表には %1 文字ありますが、%3 からのコードは %2 個です</source>
        <translation>The table holds %1 characters, but there are only %2 codes from %3</translation>
    </message>
    <message>
        <source>: %1を指定してください</source>
        <translation>: set %1</translation>
    </message>
    <message>
        <source>%1 の字形: バイト %2 が 5 x 7 の外の点を点灯させます。%3で読む 7 行を選ぶか、%4で外の点を切り捨ててください</source>
        <translation>Glyph of %1: byte %2 lights dots outside 5 x 7. Choose the 7 rows to read with %3, or drop the dots outside with %4</translation>
    </message>
    <message>
        <source>%1 の字形: バイト %2 が 5 x 7 の外の点を点灯させます。%3でバイトの最初の点の位置を指定するか、%4で外の点を切り捨ててください</source>
        <translation>Glyph of %1: byte %2 lights dots outside 5 x 7. Set where a byte&apos;s first dot is with %3, or drop the dots outside with %4</translation>
    </message>
    <message>
        <source>%1 番目の字形には数が %2 個あり、%3の %4 を超えています</source>
        <translation>Glyph %1 holds %2 numbers, more than %3 allows (%4)</translation>
    </message>
    <message>
        <source>%1は %2 のどれかです (「%3」ではありません)</source>
        <translation>%1 is one of %2 (not “%3”)</translation>
    </message>
    <message>
        <source>%1には %2 文字、表には %3 文字あります</source>
        <translation>%1 holds %2 characters, the table %3</translation>
    </message>
    <message>
        <source>字形はキーか%1で置かれ、ヘッダもわかっています: %2は 0 にしてください</source>
        <translation>The glyphs are placed by their keys or by %1, and the header is known: set %2 to 0</translation>
    </message>
    <message>
        <source>%1 の字形が表の終わりを越えています: %2と%3を確かめてください</source>
        <translation>The glyph of %1 runs past the end of the table: check %2 and %3</translation>
    </message>
    <message>
        <source>「%1」は文字の一覧ではありません (%2)</source>
        <translation>“%1” is not a list of characters (%2)</translation>
    </message>
    <message>
        <source>「%1」は数ではありません</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>%1 は 0..255 の外です</source>
        <translation>%1 is outside 0..255</translation>
    </message>
    <message>
        <source>和 %1 は 0..255 の外です</source>
        <translation>The sum %1 is outside 0..255</translation>
    </message>
    <message>
        <source>文字列に U+%1 があり、1 バイトに入りません</source>
        <translation>The string holds U+%1, which does not fit in a byte</translation>
    </message>
    <message>
        <source>キー %1 は文字ではありません: U+%2 は Unicode の外です</source>
        <translation>The key %1 is not a character: U+%2 is outside Unicode</translation>
    </message>
    <message>
        <source>%1 で終わる範囲にはキーがありません</source>
        <translation>The range ending in %1 holds no key</translation>
    </message>
    <message>
        <source>「|」でつないだ候補が %1 個を超えています</source>
        <translation>More than %1 alternatives joined by “|”</translation>
    </message>
    <message>
        <source>リストの入れ子が %1 段を超えています</source>
        <translation>Lists are nested more than %1 deep</translation>
    </message>
    <message>
        <source>範囲 [%1 ... %2] にはコードがありません</source>
        <translation>The range [%1 ... %2] holds no code</translation>
    </message>
    <message>
        <source>テキストに表がありません: 数のリスト ({ ... } か [ ... ]) もデータ行 (db、.byte) もありません</source>
        <translation>The text holds no table: no list of numbers ({ ... } or [ ... ]) and no data line (db, .byte)</translation>
    </message>
    <message>
        <source>テキストに表が %1 個あります: %2</source>
        <translation>The text holds %1 tables: %2</translation>
    </message>
    <message>
        <source>%2 行目と %3 行目の 2 つの表が「%1」という名前です (%4)</source>
        <translation>Two tables, on lines %2 and %3, are named “%1” (%4)</translation>
    </message>
    <message>
        <source>「%1」という表はありません (%2)。テキストにある表: %3</source>
        <translation>No table is named “%1” (%2). The text holds: %3</translation>
    </message>
    <message>
        <source>%1 桁のビット列は、8 桁以下の数 %2 個に分けられません。%3を確かめてください</source>
        <translation>A bit string of %1 digits does not split into %2 numbers of at most 8 digits. Check %3</translation>
    </message>
    <message>
        <source>ビット列の表に数が混じっています。ビット列の表はビット列だけでできています</source>
        <translation>A number is mixed in with the bit strings. A table of bit strings holds bit strings only</translation>
    </message>
    <message>
        <source>表が、コードつきの %2 個の数の記録の %1 個目で終わっています。%3を確かめてください</source>
        <translation>The table ends at number %1 of a record of a code and %2 numbers. Check %3</translation>
    </message>
    <message>
        <source>%1 番目の字形に %2 個の点が並ぶリストがあり、%3の %4 個を超えています</source>
        <translation>Glyph %1 holds a list of %2 dots, more than %3 allows (%4)</translation>
    </message>
    <message>
        <source>\ の後は xNN (16 進 2 桁) か \ です</source>
        <translation>After \ comes xNN (two hex digits) or \</translation>
    </message>
    <message>
        <source>文字コード %1 の変換が iconv にありません</source>
        <translation>iconv has no converter for the character encoding %1</translation>
    </message>
    <message>
        <source>フォントの名前がありません</source>
        <translation>No font name is given</translation>
    </message>
    <message>
        <source>そのようなファイルも名前のフォントもありません</source>
        <translation>There is no such file and no font of that name</translation>
    </message>
    <message>
        <source>そのようなファイルはなく、「%1」という名前のフォントもありません</source>
        <translation>There is no such file and no font named “%1”</translation>
    </message>
    <message>
        <source>fontconfig はこのフォントのファイルを示しません</source>
        <translation>fontconfig gives no file for this font</translation>
    </message>
    <message>
        <source>FreeType を始められません</source>
        <translation>FreeType cannot be started</translation>
    </message>
    <message>
        <source>BDF フォントでも、FreeType の読める形式 (PCF、FON/FNT、TrueType、OpenType) でもありません</source>
        <translation>Not a BDF font, nor in a form FreeType reads (PCF, FON/FNT, TrueType, OpenType)</translation>
    </message>
    <message>
        <source>ファイルに %1 番のフォントはありません</source>
        <translation>The file holds no font number %1</translation>
    </message>
    <message>
        <source>フォントとして読めません</source>
        <translation>The file cannot be read as a font</translation>
    </message>
    <message>
        <source>字形の輪郭が %1 px の em をはるかに超えています (フォントの 1 em あたりの単位数が壊れているようです)</source>
        <translation>A glyph&apos;s outline reaches far beyond the em of %1 px (the font&apos;s units per em seem damaged)</translation>
    </message>
    <message>
        <source>%1 の字形を描けません</source>
        <translation>Cannot draw the glyph of %1</translation>
    </message>
    <message>
        <source>ストライクを選べません</source>
        <translation>Cannot select the strike</translation>
    </message>
    <message>
        <source>7 行か 8 行のストライクがありません%1 (フォントのストライク: %2)</source>
        <translation>No strike has 7 or 8 rows%1 (the font&apos;s strikes: %2)</translation>
    </message>
    <message>
        <source>%1 px のストライクはありません%2 (フォントのストライク: %3)</source>
        <translation>There is no strike of %1 px%2 (the font&apos;s strikes: %3)</translation>
    </message>
    <message>
        <source>%1 の字形には 5 x 7 の外に点があります</source>
        <translation>The glyph of %1 has dots outside 5 x 7</translation>
    </message>
    <message>
        <source>。%1で切り捨てられます</source>
        <translation>. Use %1 to drop them</translation>
    </message>
    <message>
        <source>ストライクと切り捨てをどう選んでもフォントを読み込めません</source>
        <translation>No choice of strike and cropping imports the font</translation>
    </message>
    <message>
        <source>BDF フォントのストライクは 1 つです。ほかのストライクは選べません</source>
        <translation>A BDF font has one strike. No other strike can be chosen</translation>
    </message>
    <message>
        <source>gzip のデータとしては大きすぎます</source>
        <translation>Too large for gzip data</translation>
    </message>
    <message>
        <source>zlib を始められません</source>
        <translation>zlib cannot be started</translation>
    </message>
    <message>
        <source>gzip のデータが途中で切れています</source>
        <translation>The gzip data is cut short</translation>
    </message>
    <message>
        <source>gzip のデータが壊れています</source>
        <translation>The gzip data is damaged</translation>
    </message>
    <message>
        <source>展開すると %1 MiB を超えます。フォントとしては大きすぎます</source>
        <translation>Unpacked, it takes more than %1 MiB. That is too large for a font</translation>
    </message>
    <message numerus="yes">
        <source>gzip のデータの後ろに余分な %1 バイトがあります</source>
        <translation>
            <numerusform>%1 extra byte follows the gzip data</numerusform>
            <numerusform>%1 extra bytes follow the gzip data</numerusform>
        </translation>
    </message>
    <message>
        <source>PSF1 や PSF2 のコンソールフォントではありません</source>
        <translation>Not a PSF1 or PSF2 console font</translation>
    </message>
    <message>
        <source>ヘッダが途中で切れています</source>
        <translation>the header is cut short</translation>
    </message>
    <message numerus="yes">
        <source>ヘッダが %1 バイトです</source>
        <translation>
            <numerusform>the header is %1 byte</numerusform>
            <numerusform>the header is %1 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>字形 1 つが %1 バイトです</source>
        <translation>
            <numerusform>a glyph is %1 byte</numerusform>
            <numerusform>a glyph is %1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>字形が %1 x %2 ピクセルです</source>
        <translation>the glyphs are %1 x %2 pixels</translation>
    </message>
    <message numerus="yes">
        <source>字形が %1 個です</source>
        <translation>
            <numerusform>there is %1 glyph</numerusform>
            <numerusform>there are %1 glyphs</numerusform>
        </translation>
    </message>
    <message>
        <source>字形 1 つの %1 バイトでは %2 x %3 ピクセルに足りません</source>
        <translation>%1 bytes per glyph are too few for %2 x %3 pixels</translation>
    </message>
    <message>
        <source>字形 %2 個のうち %1 個でファイルが終わっています</source>
        <translation>the file ends after %1 of %2 glyphs</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>オフセット %1</source>
        <translation>Offset %1</translation>
    </message>
    <message>
        <source>ストライク</source>
        <translation>Strike</translation>
    </message>
    <message>
        <source>「%1」は字形をコードごとに持ち、ヘッダを置けません: %2は 0 にしてください</source>
        <translation>“%1” holds each glyph under its code and has no place for a header: set %2 to 0</translation>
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
    <message>
        <source>C (指示付き初期化子)</source>
        <translation>C (designated initialisers)</translation>
    </message>
    <message>
        <source>Python (辞書)</source>
        <translation>Python (dict)</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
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
        <translation>%1: there is more data after the font&apos;s 1808 bytes. That part was not read.</translation>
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
        <source>kelvane: 言語「%1」はありません (%2)
</source>
        <translation>kelvane: there is no language “%1” (%2)
</translation>
    </message>
</context>
</TS>
