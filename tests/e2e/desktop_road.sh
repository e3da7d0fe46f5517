#!/usr/bin/env bash
# The editor as a desktop starts it: `kelvane FONT.SUG` on a virtual X display, driven by xdotool.
# The font shows with its path in the caption; an edit is undone with Ctrl+Z and redone with
# Ctrl+Y; Open and Save As with a typed name leave no window but the main one (the file-name
# completion is a window of its own).
# Usage: desktop_road.sh KELVANE KELVANE_CLI   (run under xvfb-run, screen 1280x1024)
set -euo pipefail
kelvane=$1
cli=$2
work=$(mktemp -d)
trap 'kill "$editor" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "desktop road: $*" >&2; exit 1; }
source "$(dirname "$0")/editor.sh"

# A font of blank glyphs: the signature, then 256 x 7 zero row bytes.
{ printf 'QZR GLYPH TABLE\0'; head -c 1792 /dev/zero; } > "$work/blank.SUG"
cp "$work/blank.SUG" "$work/other.SUG"
# Names that the typed ones complete to, so that the completion list is open at Return.
cp "$work/blank.SUG" "$work/undone-copy.SUG"
cp "$work/blank.SUG" "$work/redone-copy.SUG"

cd "$work"
start_editor blank.SUG
wait_for_window "^Kelvane \\[$work/blank.SUG\\]\$" # the font's path in the caption
pause 1
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
[[ "$X,$Y" == "516,44" ]] || fail "the window opened at $X,$Y, not at its place 516,44"
client_top=$((Y + HEIGHT - 657))

# Only the main window of the editor is on screen.
alone() {
  local shown
  shown=$(xdotool search --onlyvisible --pid "$editor" 2>/dev/null | sort -u)
  [[ "$shown" == "$window" ]] || fail "after $1 more windows are on screen: $(echo $shown)"
}

# Glyph 0x41: column 5, row 2; its widget stands at (184, 59) in the grid.
gx=$((X + 4 + 196)) gy=$((client_top + 75))
xdotool mousemove "$gx" "$gy" click --repeat 2 --delay 80 1
pause 1
xdotool mousemove $((gx + 9 + 9)) $((gy + 9 + 8)) click 1 # dot [0, 0]
pause 0.3
xdotool key Return # OK
pause

key ctrl+z
save "$work/undone"
alone "Save As"
[[ "$(glyph41 "$work/undone.SUG")" == "$(printf '.....%.0s' 1 2 3 4 5 6 7)" ]] ||
  fail "Ctrl+Z left glyph 0x41 as $(glyph41 "$work/undone.SUG")"

key ctrl+y
save "$work/redone"
[[ "$(glyph41 "$work/redone.SUG")" == "#....$(printf '.....%.0s' 1 2 3 4 5 6)" ]] ||
  fail "Ctrl+Y left glyph 0x41 as $(glyph41 "$work/redone.SUG")"

dialog o "$work/other.SUG"
alone "Open"
echo "desktop road: ok"
