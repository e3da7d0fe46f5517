#!/usr/bin/env bash
# The glyph tools and the LCD preview window in the real editor, driven by xdotool: 'A' selected,
# 編集 > 反転 by its access keys inverts it, Ctrl+Z brings it back, Ctrl+Shift+Right shifts it;
# 編集 > LCD プレビュー... opens its window beside the main one.
# Usage: tools_road.sh KELVANE KELVANE_CLI   (run under xvfb-run, screen 1280x1024)
set -euo pipefail
kelvane=$1
cli=$2
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" # the preview's settings, away from the user's
trap 'kill "$editor" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "tools road: $*" >&2; exit 1; }
source "$(dirname "$0")/editor.sh"
pause() { sleep "${1:-0.4}"; }

# A font of blank glyphs, but for 'A': its top-left dot lit.
{ printf 'QZR GLYPH TABLE\0'; head -c 455 /dev/zero; printf '\x10'; head -c 1336 /dev/zero; } \
  > "$work/font.SUG"
[[ $(stat -c %s "$work/font.SUG") == 1808 ]] || fail "the fixture is not 1808 bytes"

cd "$work"
start_editor font.SUG
wait_for_window "^Kelvane \\[$work/font.SUG\\]\$"
main=$window
pause 1
eval "$(xdotool getwindowgeometry --shell "$main")" # X, Y, WIDTH, HEIGHT
client_top=$((Y + HEIGHT - 657))

key() { xdotool windowfocus --sync "$main"; pause 0.2; xdotool key "$@"; pause; }
save() {
  key alt+f a
  pause 1
  xdotool type --delay 30 "$1"
  pause 0.6
  xdotool key Return
  pause 1
  [[ -f "$1.SUG" ]] || fail "$1.SUG was not saved"
}
glyph41() { "$cli" dump "$1.SUG" | grep -A7 '^0x41$' | tail -7 | tr -d '\n'; }
blank=$(printf '.....%.0s' 1 2 3 4 5 6)

[[ "$(glyph41 "$work/font")" == "#....$blank" ]] || fail "the fixture's 'A' is $(glyph41 "$work/font")"

# Glyph 0x41: column 5, row 2.
xdotool mousemove $((X + 4 + 196)) $((client_top + 75)) click 1
pause

key alt+e i
save "$work/inverted"
[[ "$(glyph41 "$work/inverted")" == ".####$(printf '#####%.0s' 1 2 3 4 5 6)" ]] ||
  fail "編集 > 反転 left 'A' as $(glyph41 "$work/inverted")"

key ctrl+z
key ctrl+shift+Right
save "$work/shifted"
[[ "$(glyph41 "$work/shifted")" == ".#...$blank" ]] ||
  fail "Ctrl+Z, Ctrl+Shift+Right left 'A' as $(glyph41 "$work/shifted")"

key alt+e l
wait_for_window "^LCD プレビュー\$"
echo "tools road: ok"
