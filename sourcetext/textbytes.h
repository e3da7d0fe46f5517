#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kelvane {

// Text rather than a binary table: a byte-order mark, or few control bytes (a DOS end of file,
// an ESC in a comment: one in twenty leaves text text). Bytes from 0x80 up are letters of some
// encoding (UTF-8, Latin-1, Windows-1252, Mac Roman), not controls.
[[nodiscard]] bool looksLikeSourceText(QByteArrayView bytes);
// The text as UTF-8: UTF-16 with its byte-order mark converted, a UTF-8 mark dropped, and a
// byte that starts no UTF-8 sequence read as Latin-1, as 8-bit text was written.
[[nodiscard]] QByteArray sourceTextBytes(QByteArrayView bytes);

} // namespace kelvane
