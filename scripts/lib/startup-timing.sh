# Shared by the start-up benchmarks (scripts/bench-startup, scripts/bench-windows): one timed start
# of a program until its window is mapped, and the median of such times. Before sourcing, set:
# work (a scratch folder), timer (map_timer), name (for messages).

# "MILLISECONDS PEAK_KIB" for one start of a program: until its window of that title is mapped,
# and the peak memory after it has settled for settle_ms more.
measure() {
    local title="$1" settle_ms="$2"
    shift 2
    if ! "$timer" "$title" "$settle_ms" "$@" 2>"$work/program.log"; then
        echo "$name: $* did not show its window:" >&2
        cat "$work/program.log" >&2
        exit 1
    fi
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                       printf "%.1f\n", m }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f\n", a / b }'; }
