#pragma once

class QObject;

namespace kelvane {

// A text kept on its object in the source language with its translation context, so that a
// language switch words it again: setSourceText(item, "text", "TMainForm", "開く(&O)...").
// The source is marked for lupdate at the call, with QT_TRANSLATE_NOOP. Sets the property to
// the translation now.
void setSourceText(QObject *object, const char *property, const char *context, const char *source);
// Sets every text kept with setSourceText on root and the objects under it again, in the
// language now installed.
void translateSourceTexts(QObject *root);

} // namespace kelvane
