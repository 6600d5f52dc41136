# A virtual X display of the script's own, ended with the script, which also removes the scratch
# folder. Before sourcing, set: work (a scratch folder), name (for messages).

xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections. Without
# -noreset the server resets whenever its last client leaves, as each measured program does, and a
# program that connects during the reset fails to start.
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    until [ -s "$work/display" ]; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "$name: Xvfb could not start" >&2
            exit 1
        fi
        sleep 0.05
    done
    export DISPLAY=":$(cat "$work/display")"
}

