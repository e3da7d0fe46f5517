#pragma once

namespace kelvane::cli {

// The arguments kelvane-cli was started with, handed on unchanged to kelvane-cli-draw.
void rememberProcessArguments(char **argv);
char **processArguments();

} // namespace kelvane::cli
