#!/usr/bin/env bash
# The editor under a window manager that frames its windows (twm) on a screen of 1200 x 720:
# the window fits there by itself, but not with the frame's title bar above it. The whole
# frame must end up on screen, moved up just enough, not sideways.
# Usage: framed_road.sh KELVANE   (run under xvfb-run, screen 1200x720)
set -euo pipefail
kelvane=$1
work=$(mktemp -d)
trap 'kill "$editor" "$manager" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "framed road: $*" >&2; exit 1; }
source "$(dirname "$0")/editor.sh"

# Windows go where they ask to, without asking the user to place them.
printf 'RandomPlacement\nUsePPosition "on"\n' > "$work/twmrc"
twm -f "$work/twmrc" > "$work/twm.log" 2>&1 &
manager=$!
sleep 1

cd "$work"
start_editor
wait_for_window '^Kelvane \['

root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
# Corners: +left+top -right+top -right-bottom +left-bottom, each as a distance from its edge;
# a corner off screen shows as a negative distance.
frame_corners() {
  local frame
  frame=$(xwininfo -id "$window" -children | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  [[ -n "$frame" && "$frame" != "$root" ]] || return 0 # not framed yet
  xwininfo -id "$frame" | sed -n 's/^ *Corners: *//p'
}
# The window is placed again once it is framed: wait for a whole frame, a while at most.
for _ in $(seq 50); do
  corners=$(frame_corners)
  read -r top_left _ bottom_right _ <<< "${corners:-x x x x}"
  [[ "$top_left" =~ ^\+[0-9]+\+[0-9]+$ && "$bottom_right" =~ ^-[0-9]+-[0-9]+$ ]] && break
  sleep 0.2
done
[[ -n "$corners" ]] || fail "the window manager did not frame the window"
[[ "$top_left" =~ ^\+[0-9]+\+[0-9]+$ && "$bottom_right" =~ ^-[0-9]+-[0-9]+$ ]] ||
  fail "the frame is not whole on screen: corners $corners"
[[ "$bottom_right" == *-0 ]] || fail "the frame moved up more than needed: corners $corners"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
[[ "$X" == 516 ]] || fail "the window moved sideways to $X"
echo "framed road: ok (frame corners $corners)"
