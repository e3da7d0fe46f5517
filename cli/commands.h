#pragma once

namespace kelvane::cli {

class Invocation;

// Text commands: Qt Core only.
int runDump(const Invocation &invocation);
int runExport(const Invocation &invocation);
int runLoad(const Invocation &invocation);
int runImportBdf(const Invocation &invocation);
int runExportBdf(const Invocation &invocation);
int runImportRaw(const Invocation &invocation);
int runExportRaw(const Invocation &invocation);
int runIdentify(const Invocation &invocation);
int runImport(const Invocation &invocation);
int runVerify(const Invocation &invocation);
int runDiff(const Invocation &invocation);
int runPreview(const Invocation &invocation);
int runCgram(const Invocation &invocation);

// Commands that draw. kelvane-cli hands them to kelvane-cli-draw, the one executable that loads
// Qt Gui and the drawing library, FreeType and fontconfig; there they run.
int runSheet(const Invocation &invocation);
int runPreviewImage(const Invocation &invocation);
int runImportSheet(const Invocation &invocation);
int runImportFont(const Invocation &invocation);

} // namespace kelvane::cli
