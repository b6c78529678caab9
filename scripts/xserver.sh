# Helpers to run the aquarium on a virtual X server. Source this file.
#   start_xvfb WIDTHxHEIGHT [ARG...]  one monitor (Xvfb), with further server arguments
#   start_dummy_xorg W1xH1 W2xH2   two monitors side by side (Xorg + dummy driver)
#   start_weston WIDTHxHEIGHT      a headless Wayland compositor with XWayland
#   stop_xserver
# Both set DISPLAY and XSERVER_PID. Every server takes a display number that
# no other has (it picks and locks one itself) and keeps its files in a
# folder of its own, XSERVER_DIR, so any number of them can run at once.

export GDK_BACKEND=x11 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
export LIBGL_ALWAYS_SOFTWARE=1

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
# The number the server wrote to its -displayfd once it took connections.
_display_written() { grep -q '^[0-9][0-9]*$' "$XSERVER_DIR/display" 2>/dev/null || ! _server_alive; }

# Waits for the server started last to write its display number, then sets
# DISPLAY to it.
_use_written_display() {
    until_true 120 _display_written
    local n; n=$(cat "$XSERVER_DIR/display" 2>/dev/null || true)
    if [ -z "$n" ] || ! _server_answers "$n"; then
        echo "the X server did not come up" >&2
        return 1
    fi
    export DISPLAY=":$n"
}

start_xvfb() {
    XSERVER_DIR=$(mktemp -d /tmp/vantrel-x.XXXXXX)
    Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp "${@:2}" \
        3>"$XSERVER_DIR/display" >"$XSERVER_DIR/server.log" 2>&1 &
    XSERVER_PID=$!
    _use_written_display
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
    Xorg -displayfd 3 -config "$conf" -noreset -nolisten tcp -logfile "$XSERVER_DIR/server.log" \
        3>"$XSERVER_DIR/display" >/dev/null 2>&1 &
    XSERVER_PID=$!
    _use_written_display || return 1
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
