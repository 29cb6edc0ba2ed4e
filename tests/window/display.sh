# A private Xvfb display for a test, of the size of a common laptop screen. Sourced.

# start_display [SCREEN]: starts the display, with one screen of SCREEN (width x height x depth,
# 1440x900x24 unless given), and exports DISPLAY; the display, and the program started on it
# ($PROGRAM_PID, when set), are stopped when the script exits.
# The display does not reset when its last client leaves: a server that resets refuses, for a
# moment, the clients that connect meanwhile, such as the next window a test opens after
# closing its last one.
start_display() {
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1440x900x24}" -nolisten tcp -noreset 3>"$fd_file" 2>/dev/null &
    XVFB_PID=$!
    trap stop_all EXIT
    for _ in $(seq 300); do
        [ -s "$fd_file" ] && break
        sleep 0.1
    done
    DISPLAY=":$(cat "$fd_file")"
    rm -f "$fd_file"
    if [ "$DISPLAY" = ":" ]; then
        echo "FAIL: Xvfb did not start within 30 s" >&2
        exit 1
    fi
    export DISPLAY
}

stop_all() {
    [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}
