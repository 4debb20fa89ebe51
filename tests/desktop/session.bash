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

# A screen larger than the design size, so that the window opens at 1408 x 768 and its pixels are design units. The
# server picks a free number, and it does not reset when its last client leaves: a program started again at once
# would meet a display that is not there for a moment.
Xvfb -displayfd 3 -noreset -screen 0 1600x1000x24 -fbdir "$scratch" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 300); do [[ -s $scratch/display ]] && break; sleep 0.1; done
[[ -s $scratch/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"

# await_display: until the server answers, however busy the machine is.
await_display() {
    for _ in $(seq 300); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended"
        sleep 0.1
    done
    fail "the display does not answer"
}
await_display
export XDG_DATA_HOME=$scratch/data
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0:suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/system-leaks.supp"

# start_game [COMMAND...]: the program, behind the command if one is given, until its window shows.
start_game() {
    await_display
    "$@" "$program" >>"$scratch/game.log" 2>&1 &
    game_pid=$!
    window=""
    for _ in $(seq 600); do
        window=$(xdotool search --name 'Four Titans' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
        kill -0 "$game_pid" 2>/dev/null || fail "the program ended before it opened its window"
        sleep 0.1
    done
    [[ -n $window ]] || fail "no window appeared"
}

# held_back: for each thread of the program and of the X server that draws it, the process and the nanoseconds the
# thread has spent waiting for a processor.
held_back() {
    local pid
    for pid in "$game_pid" "$xvfb_pid"; do
        awk -v pid="$pid" '{ print pid, FILENAME, $2 }' /proc/"$pid"/task/*/schedstat 2>/dev/null || true
    done
}

# game_sleep SECONDS: a wait that a busy machine makes longer by as much as it held the program and the X server back
# meanwhile, so that the program has had the time to do what a tap started and to show it.
game_sleep() {
    local wanted start before late
    wanted=$(awk -v seconds="$1" 'BEGIN { printf "%.0f", seconds * 1e9 }')
    start=$(date +%s%N)
    before=$(held_back)
    sleep "$1"
    while kill -0 "$game_pid" 2>/dev/null; do
        # The thread held back longest in each process; the program waits for the server's drawing.
        late=$(awk 'NR == FNR { before[$2] = $3; next }
                    $3 - before[$2] > most[$1] { most[$1] = $3 - before[$2] }
                    END { for (pid in most) sum += most[pid]; printf "%.0f", sum }' <(echo "$before") <(held_back))
        (($(date +%s%N) - start - late >= wanted)) && break
        sleep 0.1
    done
}

# tap X Y SECONDS: a click at a point of the design's 1408 x 768, y down, then a wait for what it starts.
tap() {
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before the tap at $1,$2"
    xdotool mousemove --window "$window" "$1" "$2" click 1
    game_sleep "$3"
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

# await_stored KEY VALUE: until the program has stored the value, while it runs; a busy machine may take its time.
await_stored() {
    for _ in $(seq 1200); do
        [[ $(stored "$1" 2>/dev/null) == "$2" ]] && return
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    fail "stored $1 is '$(stored "$1")', and the program did not store '$2'"
}

# windows: every window that shows, one a line; the name in a box is not found reliably by a search.
windows() { xdotool search --onlyvisible --class '' 2>/dev/null || true; }

# await_box PID: sets $box to the first window that is not in $windows_before, while the process lives.
await_box() {
    box=""
    for _ in $(seq 300); do
        box=$(windows | grep -vxFf <(echo "$windows_before") | head -n 1) && [[ -n $box ]] && break
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n $box ]] || fail "the program showed no box"
}

# close_box PID: presses the box's OK button with the Return key, and sets $status to the way the process ended.
close_box() {
    for _ in $(seq 20); do
        kill -0 "$1" 2>/dev/null || break
        xdotool windowfocus "$box" key Return 2>/dev/null || true
        sleep 0.5
    done
    kill -0 "$1" 2>/dev/null && fail "the program is still running once its box was closed"
    status=0
    wait "$1" || status=$?
}

# yellow_on_screen: how many pixels of the screen have the pure yellow of the game's notices.
yellow_on_screen() {
    local screen=$scratch/Xvfb_screen0 header colours
    # The header's size and the number of colours after it are its first and twentieth big-endian words; a pixel is
    # blue, green, red and a byte that does not count.
    header=$(od -An -tu1 -N4 "$screen" | awk '{ print $1*16777216+$2*65536+$3*256+$4 }')
    colours=$(od -An -tu1 -j76 -N4 "$screen" | awk '{ print $1*16777216+$2*65536+$3*256+$4 }')
    LC_ALL=C grep -aobP '\x00\xff\xff' "$screen" |
        awk -F: -v start=$((header + colours * 12)) '$1 >= start && ($1 - start) % 4 == 0 { ++n } END { print n + 0 }'
}
