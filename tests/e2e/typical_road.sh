#!/usr/bin/env bash
# A new user's typical road through the real editor on a virtual X display, driven by xdotool:
# right-click a glyph, All off, double-click it, toggle dots, OK, export as C, save as .SUG;
# then the files are checked with kelvane-cli dump and the C compiler.
# Usage: typical_road.sh KELVANE KELVANE_CLI   (run under xvfb-run)
set -euo pipefail
kelvane=$1
cli=$2
work=$(mktemp -d)
trap 'kill "$editor" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "typical road: $*" >&2; exit 1; }
source "$(dirname "$0")/editor.sh"
pause() { sleep "${1:-0.4}"; [[ -z "${ROAD_SHOTS:-}" ]] || import -window root "$ROAD_SHOTS/$((++shot)).png"; }
shot=0

# A settings folder of this road's own: the file dialogs' history (Qt's QtProject file) must
# end up in the editor's folder, not beside it.
export XDG_CONFIG_HOME=$work/config
start_editor
wait_for_window '^Kelvane \['
pause 1
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
client_top=$((Y + HEIGHT - 657))                       # below the menu bar
# Screen position of a point of the grid (which stands at 4, 0 in the window's client area).
grid_x() { echo $((X + 4 + $1)); }
grid_y() { echo $((client_top + $1)); }

# No window manager gives the window the keyboard back after a dialog: take it, then the keys.
menu() {
  xdotool windowfocus --sync "$window"
  pause 0.2
  xdotool key "$@"
}

# Glyph 0x41 is in column 5, row 2: its widget stands at (184, 59) in the grid, 25 x 34.
gx=$(grid_x 196) gy=$(grid_y 75)
xdotool mousemove "$gx" "$gy" click 3
pause
xdotool key Down Down Return # the popup's second item: All off
pause

# Double-click it: the edit dialog opens with its top-left corner at the pointer; its matrix
# stands at (9, 9) inside it, dots 19 x 16 pixels.
xdotool mousemove "$gx" "$gy" click --repeat 2 --delay 80 1
pause 1
dot() { xdotool mousemove $((gx + 9 + $1 * 19 + 9)) $((gy + 9 + $2 * 16 + 8)) click 1; pause 0.2; }
dot 0 0
dot 4 6
dot 2 3
xdotool key Return # OK has the focus
pause

# Export as C: File, Source output; name, then the file type (third entry), then Save.
menu alt+f s
pause 1
xdotool type --delay 20 "$work/road"
xdotool key Tab Down Down Return
pause 1

# Save as .SUG: File, Save As; a name without extension gets .SUG.
menu alt+f a
pause 1
xdotool type --delay 20 "$work/road"
xdotool key Return
pause 1

[[ -f "$work/road.SUG" ]] || fail "road.SUG was not saved"
[[ -f "$work/road.C" ]] || fail "road.C was not exported"
expected=$'0x41\n#....\n.....\n.....\n..#..\n.....\n.....\n....#'
actual=$("$cli" dump "$work/road.SUG" | grep -A7 '^0x41$')
[[ "$actual" == "$expected" ]] || fail "glyph 0x41 is not as drawn: $actual"

cat > "$work/check.c" <<'C'
#include <stdio.h>
typedef unsigned char byte;
typedef unsigned short word;
typedef byte Tseg[5];
#include "road.C"
int main(void)
{
    for (int i = 0; i < 5; ++i)
        printf("%02X ", segment_table[0x41][i]);
    return 0;
}
C
cc -o "$work/check" "$work/check.c" || fail "the exported C does not compile"
bytes=$("$work/check")
# Rows 10000 00000 00000 00100 00000 00000 00001 as one 40-bit string.
[[ "$bytes" == "80 00 40 00 20 " ]] || fail "the C table packs 0x41 as $bytes"
# Quit through the menu, so that the file dialogs write what Qt keeps of them.
menu alt+f x
wait "$editor" || true
[[ ! -e "$work/config/QtProject.conf" ]] || fail "Qt's file dialog history was written beside the editor's folder"
[[ -f "$work/config/kelvane/QtProject.conf" ]] || fail "Qt's file dialog history is not in the editor's folder"
echo "typical road: ok"
