# What the desktop tests share: a private Xvfb, the real program in it, taps with xdotool and the stored progress.
# Sourced with $program set; it starts the X server and leaves $scratch, $DISPLAY and $XDG_DATA_HOME set.

for tool in Xvfb xdotool sqlite3 "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

scratch=$(mktemp -d)
xvfb_pid=""
game_pid=""
finish() {
    [[ -z $game_pid ]] || kill "$game_pid" 2>/dev/null || true
    [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ ! -s $scratch/game.log ]] || { echo "--- the program's log:" >&2; grep -v '^ALSA' "$scratch/game.log" >&2 || true; }
    exit 1
}

# A screen larger than the design size, so that the window opens at 1408 x 768 and its pixels are design units.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
[[ -s $scratch/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"
export XDG_DATA_HOME=$scratch/data
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0:suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/system-leaks.supp"

# start_game [COMMAND...]: the program, behind the command if one is given, until its window shows.
start_game() {
    "$@" "$program" >>"$scratch/game.log" 2>&1 &
    game_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name 'Four Titans' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
        kill -0 "$game_pid" 2>/dev/null || fail "the program ended before it opened its window"
        sleep 0.1
    done
    [[ -n $window ]] || fail "no window appeared"
}

# tap X Y SECONDS: a click at a point of the design's 1408 x 768, y down, then a wait for what it starts.
tap() {
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before the tap at $1,$2"
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "$3"
}

end_game() {
    kill -TERM "$game_pid"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    ((status == 0)) || fail "the program ended with status $status on SIGTERM"
}

stored() {
    sqlite3 "$XDG_DATA_HOME/four-titans/progress.db" "SELECT value FROM progress WHERE key = '$1'"
}

expect() {
    local value
    value=$(stored "$1")
    [[ $value == "$2" ]] || fail "stored $1 is '$value', expected '$2'${3:+ ($3)}"
}
