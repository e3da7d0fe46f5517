#!/usr/bin/env bash
# Files dropped on the real editor from another program through XDND, as from a file manager:
# the drop is taken, a table opens the import dialog and a .SUG opens as File → Open does. The
# editor runs in English, chosen for the run by --lang.
# (That the dialog waits until the drop has returned is tst_glyphtools', through QDropEvent: a
# Qt drag source does not wait for the target's last answer.)
# Usage: drop_road.sh KELVANE KELVANE_CLI DRAG_SOURCE TABLE   (run under xvfb-run, 1280x1024)
set -euo pipefail
kelvane=$1
cli=$2
dragsource=$3
table=$4
work=$(mktemp -d)
editor= source=
export XDG_CONFIG_HOME="$work/config"
trap 'kill "$editor" "$source" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "drop road: $*" >&2; exit 1; }
source "$(dirname "$0")/editor.sh"

# Presses in the drag source's window at the top-left corner and lets go over the editor's grid.
drop() {
  [[ -z "$source" ]] || kill "$source" 2>/dev/null || true # done with the last drop
  QT_QPA_PLATFORM=xcb "$dragsource" "$1" > "$work/drag.out" &
  source=$!
  local source_window
  for _ in $(seq 50); do
    source_window=$(xdotool search --name '^drag source$' 2>/dev/null | head -1 || true)
    [[ -n "$source_window" ]] && break
    sleep 0.2
  done
  [[ -n "$source_window" ]] || fail "the drag source did not open"
  pause 0.5
  xdotool mousemove 60 60 mousedown 1
  pause 0.3
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((60 + step * 80)) $((60 + step * 30))
    sleep 0.1
  done
  xdotool mousemove "$2" "$3"
  pause 0.5
  xdotool mouseup 1
  # The source hears how the drop ended.
  for _ in $(seq 25); do
    [[ -s "$work/drag.out" ]] && break
    sleep 0.2
  done
  [[ -s "$work/drag.out" ]] || fail "the drag source heard no end of its drop"
  grep -q '^drop copied' "$work/drag.out" || fail "the drop was not taken: $(cat "$work/drag.out")"
}

cp "$table" "$work/table.c"
{ printf 'QZR GLYPH TABLE\0'; head -c 455 /dev/zero; printf '\x10'; head -c 1336 /dev/zero; } \
  > "$work/font.SUG"

# In English for this run (--lang), which the titles show.
start_editor --lang en
wait_for_window '^Kelvane \[New File\]$'
pause 1
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
grid_x=$((X + 300)) grid_y=$((Y + HEIGHT - 400))

drop "$work/table.c" "$grid_x" "$grid_y"
wait_for_window '^Import: table.c$'
import_dialog=$window
xdotool windowfocus --sync "$import_dialog"
xdotool key Escape
pause

drop "$work/font.SUG" "$grid_x" "$grid_y"
wait_for_window "^Kelvane \\[$work/font.SUG\\]\$"
echo "drop road: ok"
