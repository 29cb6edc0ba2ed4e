# A private Xvfb display for a test, of the size of a common laptop screen. Sourced.

# start_display: starts the display and exports DISPLAY; the display, and the program started
# on it ($PROGRAM_PID, when set), are stopped when the script exits.
start_display() {
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        sleep 0.1
    done
    DISPLAY=":$(cat "$fd_file")"
    export DISPLAY
    rm -f "$fd_file"
    trap stop_all EXIT
}

stop_all() {
    [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

