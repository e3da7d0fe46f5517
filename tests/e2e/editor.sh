# Sourced by the end-to-end roads, after they define fail: the editor on the X display.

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
