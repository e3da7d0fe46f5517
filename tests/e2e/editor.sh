# Sourced by the end-to-end roads, after they define fail, kelvane and cli: the editor on the
# X display.

# Starts the editor with the given arguments; its process id goes to editor.
start_editor() {
  QT_QPA_PLATFORM=xcb "$kelvane" "$@" &
  editor=$!
}

# Waits for a window whose name matches the pattern, ten seconds at most; its id goes to window.
wait_for_window() {
  for _ in $(seq 50); do
    window=$(xdotool search --name "$1" 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && return 0
    sleep 0.2
  done
  fail "no window named like $1 appeared"
}

pause() { sleep "${1:-0.4}"; }

# Keys pressed in the editor's window (window), then a pause for the editor to act.
key() {
  xdotool windowfocus --sync "$window"
  pause 0.2
  xdotool key "$@"
  pause
}

# Types a name into the file dialog that File and the item's key open, then Return.
dialog() {
  key alt+f "$1"
  pause 1
  xdotool type --delay 30 "$2"
  pause 0.6 # the completion list opens
  xdotool key Return
  pause 1
}

# Saves the font as NAME.SUG through 名前をつけて保存.
save() {
  dialog a "$1"
  [[ -f "$1.SUG" ]] || fail "$1.SUG was not saved"
}

# The dots of glyph 0x41 in a font file, as kelvane-cli (cli) dumps them, on one line.
glyph41() { "$cli" dump "$1" | grep -A7 '^0x41$' | tail -7 | tr -d '\n'; }
