# Helpers to run the aquarium on a virtual X server. Source this file.
#   start_xvfb WIDTHxHEIGHT [ARG...]  one monitor (Xvfb), with further server arguments
#   start_dummy_xorg W1xH1 W2xH2   two monitors side by side (Xorg + dummy driver)
#   start_weston WIDTHxHEIGHT      a headless Wayland compositor with XWayland
#   stop_xserver
# Both set DISPLAY and XSERVER_PID. Every server takes a display number that
# no other has and keeps its files in a folder of its own, XSERVER_DIR, so
# any number of them can run at once.

export GDK_BACKEND=x11 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
export LIBGL_ALWAYS_SOFTWARE=1

# memory_dir NAME: a new private folder in memory (/dev/shm) where there is
# one, else under /tmp. The program rewrites its test status file every
# tick, by a rename over the old one; on a disk file system that rename can
# wait behind other writers' flushes for a tenth of a second, a dropped tick.
memory_dir() {
    mktemp -d "/dev/shm/$1.XXXXXX" 2>/dev/null || mktemp -d "/tmp/$1.XXXXXX"
}

# until_true SECONDS COMMAND...: runs COMMAND until it succeeds, for SECONDS
# at most; false when it never did. The limit only counts when something is
# broken, so it is generous: a loaded machine is slow, not wrong.
until_true() {
    local deadline=$((SECONDS + $1)); shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

_server_answers() { xset -display ":$1" q >/dev/null 2>&1; }
_server_alive() { kill -0 "$XSERVER_PID" 2>/dev/null; }
_lock_pid() { tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock" || true; }
# The server took display N (its lock file names it), or ended.
_server_locked() { ! _server_alive || [ "$(_lock_pid "$1")" = "$XSERVER_PID" ]; }

# _start_server PROGRAM ARG...: starts the X server PROGRAM on a free
# display number with the arguments, and sets DISPLAY. The number is picked
# and taken under a lock of our own, so two tests never start servers on
# one number at once (the one that lost would end taking the other's
# socket with it); a server from elsewhere that takes the number first
# only makes ours try the next.
_start_server() {
    local n=$((100 + RANDOM % 800)) tries lock
    exec {lock}>/tmp/vantrel-xserver.lock
    for tries in $(seq 1 50); do
        flock "$lock"
        while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
        "$1" ":$n" "${@:2}" >>"$XSERVER_DIR/server.log" 2>&1 {lock}>&- &
        XSERVER_PID=$!
        until_true 120 _server_locked "$n"
        flock -u "$lock"
        if _server_alive && until_true 120 _server_answers "$n"; then
            exec {lock}>&-
            export DISPLAY=":$n"
            return 0
        fi
        kill "$XSERVER_PID" 2>/dev/null && wait "$XSERVER_PID" 2>/dev/null
        n=$((n + 1))
    done
    exec {lock}>&-
    echo "the X server did not come up" >&2
    return 1
}

start_xvfb() {
    XSERVER_DIR=$(mktemp -d /tmp/vantrel-x.XXXXXX)
    # -noreset: a server resets when its last client leaves, refusing the
    # clients that come meanwhile (the window manager after a first query).
    _start_server Xvfb -screen 0 "${1:-1280x800}x24" -noreset -nolisten tcp "${@:2}"
}

start_dummy_xorg() {
    XSERVER_DIR=$(mktemp -d /tmp/vantrel-x.XXXXXX)
    local conf=$XSERVER_DIR/xorg.conf
    cat >"$conf" <<CONF
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "mon"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "mon"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 4096 2048
    EndSubSection
EndSection
CONF
    _start_server Xorg -config "$conf" -noreset -nolisten tcp -logfile "$XSERVER_DIR/xorg.log" || return 1
    _add_output DUMMY0 "$1" 0
    local w1=${1%x*}
    _add_output DUMMY1 "$2" "$w1"
    xrandr --output DUMMY0 --primary
    # The dummy driver marks an output connected when its mode is set, but
    # only a full query makes the server look again; clients reading the
    # cached state would otherwise see one monitor.
    xrandr --query >/dev/null
}

_add_output() {
    local out=$1 size=$2 x=$3
    local w=${size%x*} h=${size#*x}
    local mode="${w}x${h}_v"
    local line; line=$(cvt "$w" "$h" 60 2>/dev/null | sed -n 's/^Modeline "[^"]*" //p' || true)
    if [ -z "$line" ]; then
        # cvt is missing: a plain mode line with the reduced-blanking timings.
        line="$((w * h * 60 / 1000000)) $w $((w + 48)) $((w + 80)) $((w + 160)) $h $((h + 3)) $((h + 9)) $((h + 30)) +hsync -vsync"
    fi
    xrandr --newmode "$mode" $line 2>/dev/null || true
    xrandr --addmode "$out" "$mode"
    xrandr --output "$out" --mode "$mode" --pos "${x}x0"
}

# The display XWayland listens on, from weston's log.
_xwayland_listens() { grep -q 'xserver listening on display :' "$XDG_RUNTIME_DIR/weston.log" 2>/dev/null || ! _server_alive; }

start_weston() {
    local size=${1:-1280x800}
    export XDG_RUNTIME_DIR; XDG_RUNTIME_DIR=$(mktemp -d /tmp/vantrel-wl.XXXXXX)
    XSERVER_DIR=$XDG_RUNTIME_DIR
    weston --backend=headless-backend.so --xwayland --idle-time=0 \
        --width="${size%x*}" --height="${size#*x}" --socket=wayland-vantrel \
        >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
    XSERVER_PID=$!
    until_true 120 _xwayland_listens
    local n; n=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$XDG_RUNTIME_DIR/weston.log" | head -n 1)
    # XWayland starts with the first client; the first query starts it.
    [ -n "$n" ] && until_true 120 _server_answers "$n" ||
        { echo "weston with XWayland did not come up" >&2; return 1; }
    export DISPLAY=":$n" WAYLAND_DISPLAY=wayland-vantrel
}

stop_xserver() {
    [ -n "${XSERVER_PID:-}" ] && kill "$XSERVER_PID" 2>/dev/null && wait "$XSERVER_PID" 2>/dev/null
    XSERVER_PID=""
    case "${XSERVER_DIR:-}" in /tmp/vantrel-x.* | /tmp/vantrel-wl.*) rm -rf "$XSERVER_DIR" ;; esac
    XSERVER_DIR=""
}
