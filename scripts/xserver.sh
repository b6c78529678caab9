# Helpers to run the aquarium on a virtual X server. Source this file.
#   start_xvfb WIDTHxHEIGHT [ARG...]  one monitor (Xvfb), with further server arguments
#   start_dummy_xorg W1xH1 W2xH2   two monitors side by side (Xorg + dummy driver)
#   start_weston WIDTHxHEIGHT      a headless Wayland compositor with XWayland
#   stop_xserver
# Both set DISPLAY and XSERVER_PID.

export GDK_BACKEND=x11 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
export LIBGL_ALWAYS_SOFTWARE=1

_free_display() {
    local n=$((90 + RANDOM % 400))
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}

_wait_for_server() {
    for _ in $(seq 1 100); do
        if xset -display ":$1" q >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    echo "X server :$1 did not come up" >&2
    return 1
}

start_xvfb() {
    local n; n=$(_free_display)
    Xvfb ":$n" -screen 0 "${1:-1280x800}x24" -nolisten tcp "${@:2}" >/dev/null 2>&1 &
    XSERVER_PID=$!
    _wait_for_server "$n" || return 1
    export DISPLAY=":$n"
}

start_dummy_xorg() {
    local n; n=$(_free_display)
    local conf; conf=$(mktemp /tmp/vantrel-xorg.XXXXXX.conf)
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
    Xorg ":$n" -config "$conf" -noreset -nolisten tcp -logfile "/tmp/vantrel-xorg-$n.log" >/dev/null 2>&1 &
    XSERVER_PID=$!
    _wait_for_server "$n" || return 1
    export DISPLAY=":$n"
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

start_weston() {
    local size=${1:-1280x800}
    export XDG_RUNTIME_DIR; XDG_RUNTIME_DIR=$(mktemp -d /tmp/vantrel-wl.XXXXXX)
    local before; before=$(ls /tmp/.X11-unix 2>/dev/null | sort)
    weston --backend=headless-backend.so --xwayland --idle-time=0 \
        --width="${size%x*}" --height="${size#*x}" --socket=wayland-vantrel \
        >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
    XSERVER_PID=$!
    # XWayland takes the first free display number; find the socket it made.
    local n=""
    for _ in $(seq 1 100); do
        n=$(comm -13 <(echo "$before") <(ls /tmp/.X11-unix 2>/dev/null | sort) | sed -n 's/^X//p' | head -n 1)
        [ -n "$n" ] && _wait_for_server "$n" 2>/dev/null && break
        n=""
        sleep 0.1
    done
    [ -n "$n" ] || { echo "weston with XWayland did not come up" >&2; return 1; }
    export DISPLAY=":$n" WAYLAND_DISPLAY=wayland-vantrel
}

stop_xserver() {
    [ -n "${XSERVER_PID:-}" ] && kill "$XSERVER_PID" 2>/dev/null && wait "$XSERVER_PID" 2>/dev/null
    XSERVER_PID=""
    case "${XDG_RUNTIME_DIR:-}" in /tmp/vantrel-wl.*) rm -rf "$XDG_RUNTIME_DIR" ;; esac
}
