# Shared steps of the GUI tests: a private home, a virtual X server, a
# desktop on it, the real program, and waits on its states. Arguments: the
# program, the folder for screenshots, and the desktop (bare, openbox or
# xfwm4; bare by default).
#
# The rule: waits are for states, never for time. A test waits for the state
# its next check needs (a tick count, a window mapped, a pixel changed, a
# file written), polling until it holds and going on at once when it does.
# Every wait has a limit (LIMIT seconds, generous), reached only when the
# state never comes: a loaded machine makes a test slower, never red. Where
# nothing visible follows a key or a click, `settle` waits until the
# program has gone round its loop, so what was sent to it is handled. Each
# test has its own X server, desktop and private folders, so tests run in
# parallel.
set -euo pipefail
APP=$1
DESKTOP=${3:-bare}
ARTIFACTS=$2/$(basename "$0" .sh)-$DESKTOP
mkdir -p "$ARTIFACTS"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xserver.sh"

TEST_HOME=$(mktemp -d /tmp/vantrel-gui.XXXXXX)
STATUS_DIR=$(memory_dir vantrel-status)
export HOME=$TEST_HOME XDG_CACHE_HOME=$TEST_HOME/cache
export VANTREL_TEST_STATUS=$STATUS_DIR/status VANTREL_TEST_MESSAGES=$TEST_HOME/messages
APP_PID=""
# The limit of every wait, in seconds.
LIMIT=${VANTREL_TEST_LIMIT:-120}

DESKTOP_PIDS=()

# Ends a process of the test and waits until it has gone, so it writes
# nothing into the private folders once they are being removed.
end_process() {
    kill "$1" 2>/dev/null || return 0
    until_true 20 not kill -0 "$1" 2>/dev/null || kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    [ -z "$APP_PID" ] || end_process "$APP_PID"
    for pid in "${DESKTOP_PIDS[@]}"; do end_process "$pid"; done
    stop_xserver
    # Helpers the desktop's session bus started, not this script, may still
    # write their settings into the home as they end with the server.
    until_true 20 rm -rf "$TEST_HOME" "$STATUS_DIR" 2>/dev/null || true
}
trap cleanup EXIT

not() { ! "$@"; }
# A failure leaves the screen as it was then, as failed.png.
fail() { echo "FAIL: $*" >&2; [ -z "${DISPLAY:-}" ] || _grab failed || true; exit 1; }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

start_app() {
    rm -f "$VANTREL_TEST_STATUS"   # a new run counts its own ticks
    "$APP" >"$TEST_HOME/app.log" 2>&1 &
    APP_PID=$!
}

status() { sed -n "s/^$1=//p" "$VANTREL_TEST_STATUS" 2>/dev/null || true; }

_ticks_reached() {
    local t; t=$(status ticks)
    [ -n "$t" ] && [ "$t" -ge "$1" ] && return 0
    kill -0 "$APP_PID" 2>/dev/null || fail "program ended early"
    return 1
}
# Waits until the program has run at least N ticks.
wait_ticks() { until_true "$LIMIT" _ticks_reached "$1" || fail "no tick $1"; }

# Waits until the program has gone round its loop three times: a key or a
# click sent before is handled, and what it repainted is drawn.
settle() { wait_ticks $(( $(status ticks) + 3 )); }

# Waits until every status KEY reads its VALUE ("KEY VALUE ..."): what a key
# or a click sent before does, however late a busy machine handles it;
# false when it never does.
_status_reads() { while [ $# -gt 0 ]; do [ "$(status "$1")" = "$2" ] || return 1; shift 2; done; }
status_becomes() { until_true "$LIMIT" _status_reads "$@"; }

_app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }
# Waits for the program to end by itself; its exit code lands in EXIT_RC.
wait_exit() {
    EXIT_RC="still-running"
    if until_true "$LIMIT" _app_gone; then
        EXIT_RC=0; wait "$APP_PID" || EXIT_RC=$?
        APP_PID=""
    fi
    return 0
}

window_id() { xdotool search --name "$1" 2>/dev/null | head -n 1 || true; }

_visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
_shows() { [ -n "$(_visible_window "$1")" ]; }
# The first visible window named like the pattern, waiting for it to show;
# empty when none does. The window found is the answer: a window manager
# taking a new window into its frame unmaps it for a moment, so a second
# search could miss it.
_found_visible() { FOUND_WID=$(_visible_window "$1"); [ -n "$FOUND_WID" ]; }
wait_visible() {
    FOUND_WID=""
    until_true "$LIMIT" _found_visible "$1" || true
    echo "$FOUND_WID"
}
# Waits until no visible window is named like the pattern; false when one
# stays.
wait_hidden() { until_true "$LIMIT" not _shows "$1"; }

focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# The screen as NAME.png. The picture is stored with zlib's fastest level
# and no filter: a third larger, written in a tenth of the time. A window
# that closes while import walks the tree fails the grab with BadWindow;
# the next grab does not meet it.
_grab() { import -window root -quality 10 "$ARTIFACTS/$1.png" 2>/dev/null; }
shot() { until_true 30 _grab "$1" || import -window root -quality 10 "$ARTIFACTS/$1.png"; }

# shot_until NAME COMMAND...: takes screenshot NAME until COMMAND (which
# reads it) holds; false when it never does.
_shot_holds() { shot "$1"; "${@:2}"; }
shot_until() { until_true "$LIMIT" _shot_holds "$@"; }

# Mean brightness (0..1) of a region WxH+X+Y of a screenshot.
mean() { convert "$ARTIFACTS/$1.png" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }

# Fraction (0..1) of the region's pixels that are white (every channel above
# 97 %): the overlay's text, which nothing else in the scene reaches.
white() {
    convert "$ARTIFACTS/$1.png" -crop "$2" +repage -separate -evaluate-sequence min \
        -threshold 97% -format '%[fx:mean]' info:
}

# True when a region is one flat colour R,G,B (0..255, within 2).
flat_colour() {
    local stats
    stats=$(convert "$ARTIFACTS/$1.png" -crop "$2" +repage \
        -format '%[fx:mean.r*255] %[fx:mean.g*255] %[fx:mean.b*255] %[fx:standard_deviation*255]' info:)
    awk -v s="$stats" -v want="$3" 'BEGIN {
        split(s, m, " "); split(want, w, ",");
        for (i = 1; i <= 3; i++) { d = m[i] - w[i]; if (d < -2 || d > 2) exit 1 }
        exit !(m[4] < 2) }'
}

# The popup menu's window (135 x 400, ten entries) is mapped.
_menu_mapped() {
    local w
    for w in $(xdotool search --onlyvisible --name '^vantrel$' 2>/dev/null); do
        xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 135x400' && return 0
    done
    return 1
}
_menu_painted() { flat_colour "$1" "100x4+$(($2 + 30))+$(($3 + 2))" 231,231,235; }
# Right-clicks at (x, y) until the menu maps (a window that has just been
# mapped may miss the first click), then waits for it to be painted there;
# leaves the screenshot NAME.
open_menu() {
    local x=$1 y=$2 name=$3 wait
    for wait in 10 20 40 60; do
        xdotool mousemove "$x" "$y" click 3
        until_true "$wait" _menu_mapped || continue
        shot_until "$name" _menu_painted "$name" "$x" "$y" && return 0
    done
    fail "the menu did not open at $x,$y"
}

# Chooses entry N (1..10) of the menu open at (x, y): the pointer moves on
# the entry until the menu marks it (a white box), then clicks. A motion
# that reaches the menu before it took the pointer is lost; the next one
# on the entry is not.
_entry_marked() {
    local x=$1 y=$(($2 + 40 * ($3 - 1)))
    xdotool mousemove $((x + 60 + ENTRY_MOVES % 2)) $((y + 22))
    ENTRY_MOVES=$((ENTRY_MOVES + 1))
    import -window root -crop "100x4+$((x + 30))+$((y + 2))" +repage "$ARTIFACTS/menu-entry.png" 2>/dev/null &&
        flat_colour menu-entry 100x4+0+0 255,255,255
}
choose_entry() {
    ENTRY_MOVES=0
    until_true "$LIMIT" _entry_marked "$2" "$3" "$1" || fail "the menu did not mark entry $1"
    xdotool click 1
}

# Clicks button B (1 by default) at (x, y). A click at the spot of the one
# before, while the toolkit still counts the two as a double click (within
# its 400 ms), lets that window pass first: the two are meant as two clicks.
LAST_CLICK="" LAST_CLICK_AT=0
click_at() {
    local x=$1 y=$2 b=${3:-1} now lx ly lb
    now=${EPOCHREALTIME/[.,]/}
    if [ -n "$LAST_CLICK" ]; then
        read -r lx ly lb <<<"$LAST_CLICK"
        if [ "$b" = "$lb" ] && [ $(( (x - lx) * (x - lx) + (y - ly) * (y - ly) )) -le 25 ] &&
            [ $((now - LAST_CLICK_AT)) -lt 500000 ]; then
            sleep "0.$(printf '%06d' $((500000 - (now - LAST_CLICK_AT))))"
        fi
    fi
    xdotool mousemove "$x" "$y" click "$b"
    LAST_CLICK="$x $y $b" LAST_CLICK_AT=${EPOCHREALTIME/[.,]/}
}

# Waits until the skinned window whose top-left corner is at X, Y has
# painted its title on the band (pixels of exactly the title colour): the
# server maps a window before the program has drawn it. A screenshot taken
# while another window goes away may fail; the next one is taken then.
_title_painted() {
    local x=$1 y=$2 n
    import -window root -crop "260x18+$((x + 40))+$((y + 8))" +repage "$ARTIFACTS/band.png" 2>/dev/null || return 1
    n=$(convert "$ARTIFACTS/band.png" -fill black +opaque 'rgb(0,0,210)' -fill white -opaque 'rgb(0,0,210)' \
        -format '%[fx:round(mean*w*h)]' info:)
    [ "$n" -gt 20 ]
}
wait_painted() { until_true "$LIMIT" _title_painted "$1" "$2" || fail "the window at $1,$2 never painted its title"; }

# SDL's disk audio driver writes the program's sound to a file as it plays:
# 22050 Hz, two channels of 16 bits.
AUDIO_BYTES_PER_SECOND=88200
audio_size() { stat -c %s "$1" 2>/dev/null || echo 0; }
_audio_holds() { [ "$(audio_size "$1")" -ge "$2" ]; }
# Waits until the sound file FILE holds BYTES bytes.
wait_audio_bytes() { until_true "$LIMIT" _audio_holds "$1" "$2" || fail "no sound output up to byte $2"; }
# until_heard FILE MARK COMMAND...: as the sound file FILE grows past byte
# MARK, runs COMMAND each fifth of a second of sound, with HEARD_UP_TO set
# to how far the sound is written (in whole frames), until COMMAND holds;
# false when it never does within the limit. A sound that a busy machine
# delays is awaited, not missed.
_heard_more() {
    local end=$(( $(audio_size "$1") / 4 * 4 ))
    [ "$end" -ge $((HEARD_UP_TO + AUDIO_BYTES_PER_SECOND / 5)) ] || return 1
    HEARD_UP_TO=$end
    "${@:2}"
}
until_heard() { HEARD_UP_TO=$2; until_true "$LIMIT" _heard_more "$1" "${@:3}"; }

# Opens a modeless dialog from the menu (entry ENTRY, counted from 1) and
# waits for the window named NAME and its first paint; TAG names the menu's
# screenshot. Leaves the window in WID and its position in X, Y: the content
# starts 4 right, 26 down.
open_dialog() {
    local entry=$1 name=$2 tag=$3
    open_menu 300 200 "menu-$tag"
    choose_entry "$entry" 300 200
    WID=$(wait_visible "$name")
    check "the menu shows the dialog ($tag)" test -n "$WID"
    read -r X Y <<<"$(xdotool getwindowgeometry "$WID" | sed -n 's/.*Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p')"
    wait_painted "$X" "$Y"
}

# Clicks the middle of the control at dialog units X, Y, W, H of the dialog
# open_dialog found, and lets the program handle the click.
click_unit() { click_at $((X + 4 + 2 * $1 + $3)) $((Y + 26 + 2 * $2 + $4)); settle; }

# The cursor the pointer shows at screen position (x, y), as one line; equal
# lines are the same cursor.
cursor_at() {
    xdotool mousemove "$1" "$2"
    settle
    "$(dirname "$APP")/tests/cursorprobe"
}

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# ---- desktops ----

# The panel's colour: one flat magenta that nothing in the aquarium has.
PANEL_RGB=255,0,255
PANEL_HEIGHT=30

# Starts the desktop DESKTOP on the X server: nothing for "bare", else the
# window manager and a tint2 panel along the bottom of every monitor. tint2
# keeps the panel in the normal dock layer, as desktop panels do: a panel
# the user asks to keep above everything is kept there by xfwm4 even over
# full-screen windows, by that manager's design.
start_desktop() {
    [ "$DESKTOP" = bare ] && return 0
    export XDG_CONFIG_HOME=$TEST_HOME/config
    case "$DESKTOP" in
        openbox) openbox --sm-disable >"$TEST_HOME/wm.log" 2>&1 & ;;
        # xfwm4 reads its settings over D-Bus; a private bus of its own.
        xfwm4) dbus-launch --exit-with-session xfwm4 --sm-client-disable >"$TEST_HOME/wm.log" 2>&1 & ;;
        *) fail "unknown desktop $DESKTOP" ;;
    esac
    DESKTOP_PIDS+=($!)
    until_true "$LIMIT" _wm_running "$!" || fail "$DESKTOP did not start: $(cat "$TEST_HOME/wm.log")"
    cat >"$TEST_HOME/tint2rc" <<TINT2
rounded = 0
border_width = 0
background_color = #ff00ff 100
border_color = #000000 0
panel_items = T
panel_size = 100% $PANEL_HEIGHT
panel_position = bottom center horizontal
panel_monitor = all
panel_layer = normal
panel_background_id = 1
strut_policy = follow_size
TINT2
    tint2 -c "$TEST_HOME/tint2rc" >"$TEST_HOME/tint2.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    shot_until desktop _panels_painted desktop || fail "the panel did not show: $(tail -n 3 "$TEST_HOME/tint2.log")"
}
# True once the manager runs; it fails the test when the manager ended.
_wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$1" 2>/dev/null || fail "$DESKTOP ended at start: $(cat "$TEST_HOME/wm.log")"
    return 1
}
# True when screenshot NAME shows every panel window in the panel's colour.
_panels_painted() {
    local w g n=0
    for w in $(xdotool search --onlyvisible --class tint2 2>/dev/null); do
        g=$(xwininfo -id "$w" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width:/ { w = $NF } /Height:/ { h = $NF } END { printf "%dx%d+%d+%d", w, h, x, y }')
        above "$(panel_pixels "$1" "$g")" 0.9 || return 1
        n=$((n + 1))
    done
    [ "$n" -gt 0 ]
}

with_wm() { [ "$DESKTOP" != bare ]; }

# Fraction (0..1) of the pixels of a region WxH+X+Y that have the panel's colour.
panel_pixels() {
    convert "$ARTIFACTS/$1.png" -crop "$2" +repage -fill black +opaque "rgb($PANEL_RGB)" \
        -fill white -opaque "rgb($PANEL_RGB)" -colorspace Gray -format '%[fx:mean]' info:
}

# The window manager's state atoms of a window, one line.
wm_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null || true; }

# True when window A is stacked above window B: by the manager's stacking
# list under a window manager, else by the server's order of the root's
# children (xwininfo lists them top first); both read bottom first here.
stacked_above() {
    local a=$(($1)) b=$(($2)) order
    if with_wm; then
        order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g')
    else
        order=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }' | tac)
    fi
    local seen_b=0
    for w in $order; do
        w=$((w))
        [ "$w" = "$b" ] && seen_b=1
        [ "$w" = "$a" ] && [ "$seen_b" = 1 ] && return 0
    done
    return 1
}

# The name of the window that has the input focus.
focused_name() { xdotool getwindowfocus getwindowname 2>/dev/null || true; }

# Names of the program's visible top-level windows, one a line, sorted.
visible_windows() {
    for w in $(xdotool search --onlyvisible --class '^vantrel$' 2>/dev/null); do
        xdotool getwindowname "$w"
    done | sort
}

# Asks the window manager to close a window, as its close button would.
wm_close() { wmctrl -i -c "$1"; }

# Nothing but the settings file (and the instance lock) stays in the
# private folder after the program ends.
left_behind() {
    find "$XDG_CACHE_HOME/vantrel" -mindepth 1 ! -name VantrelSet.ini ! -name '*.lock' 2>/dev/null
}

# ---- a compositor, runs of ticks, GTK's complaints ----

# Starts picom, a compositing manager, on the X server and waits for its
# window: GTK then composites see-through windows as under a compositing
# desktop.
start_compositor() {
    picom --backend xrender >"$TEST_HOME/compositor.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    until_true "$LIMIT" _picom_up || fail "picom did not start"
}
_picom_up() { [ -n "$(window_id '^picom$')" ]; }

# Waits until the program has run N ticks more than now: at 50 ms a tick at
# the most, at least N / 20 seconds.
wait_more_ticks() { wait_ticks $(( $(status ticks) + $1 )); }

# The lines of the program's output in which GLib, GDK or GTK complain
# (criticals and warnings), counted.
toolkit_complaints() { grep -cE '(GLib|GLib-GObject|Gdk|Gtk)-(CRITICAL|WARNING)' "$TEST_HOME/app.log" || true; }

# ---- another application, focus and message boxes ----

# Starts an xterm titled OTHER_NAME, the other application the user works
# in beside the aquarium, and waits until it shows.
OTHER_NAME=Other
start_other_window() {
    xterm -title "$OTHER_NAME" -geometry 60x10+40+40 >/dev/null 2>&1 &
    DESKTOP_PIDS+=($!)
    [ -n "$(wait_visible "^$OTHER_NAME\$")" ] || fail "the other window did not show"
}

# Under xfwm4, also starts the xfce panel (on a bus of its own, as xfwm4
# has): its taskbar and pager along the top, its launchers at the bottom.
start_xfce_panel() {
    [ "$DESKTOP" = xfwm4 ] || return 0
    dbus-launch --exit-with-session xfce4-panel --disable-wm-check >"$TEST_HOME/xfce4-panel.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    [ -n "$(wait_visible '^xfce4-panel$')" ] || fail "the xfce panel did not show"
}

# Waits for the window named NAME to have the input focus.
_has_focus() { [ "$(focused_name)" = "$1" ]; }
wait_focus() { until_true "$LIMIT" _has_focus "$1"; }

# Waits for the window named NAME to lose the input focus.
wait_focus_not() { until_true "$LIMIT" not _has_focus "$1"; }

# Presses F1 and tells whether the aquarium saw it: the overlay's state flips
# within two ticks. A manager that has just ended its Alt+Tab cycle may hold
# the keyboard a moment longer, so up to three presses are made.
f1_reaches_aquarium() {
    local before
    for _ in 1 2 3; do
        before=$(status help)
        xdotool key F1
        wait_ticks $(( $(status ticks) + 2 ))
        [ "$(status help)" != "$before" ] && return 0
    done
    return 1
}

# Where window WID's content stands on the screen, as "x y width height".
window_box() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ +Width/ { w = $NF } /^ +Height/ { h = $NF } END { print x, y, w, h }'
}

# True when the centres of windows A and B lie within TOLERANCE pixels of
# each other on both axes.
centred_on() {
    local a b; a=$(window_box "$1"); b=$(window_box "$2")
    awk -v a="$a" -v b="$b" -v t="$3" 'BEGIN { split(a, p, " "); split(b, q, " ");
        dx = (p[1] + p[3] / 2) - (q[1] + q[3] / 2); dy = (p[2] + p[4] / 2) - (q[2] + q[4] / 2);
        exit !(dx <= t && dx >= -t && dy <= t && dy >= -t) }'
}

# Types PATH into the file chooser the program has just opened and presses
# Enter; the moment of Enter, in milliseconds since the epoch, is left in
# CHOSEN_MS.
choose_file() {
    local chooser; chooser=$(wait_visible '^Select a file$')
    [ -n "$chooser" ] || fail "no file chooser"
    focus "$chooser"
    xdotool key ctrl+l
    settle
    xdotool type --delay 20 "$1"
    settle
    CHOSEN_MS=$(date +%s%3N)
    xdotool key Return
}

# ---- captured frames ----

# capture_frame NAME TICK [RIPPLES]: runs the program with the settings file
# as it stands until it has written the first display's frame of tick TICK
# to $ARTIFACTS/NAME.ppm, with Ripple clicks at RIPPLES ("x,y x,y ..."),
# then ends it. The random sequence starts alike in every run, so the same
# settings give the same frame.
_frame_written() { [ -f "$1" ] && return 0; kill -0 "$APP_PID" 2>/dev/null || fail "program ended early"; return 1; }
capture_frame() {
    rm -f "$ARTIFACTS/$1.ppm"
    VANTREL_TEST_RIPPLES=${3:-} VANTREL_TEST_CAPTURE=$ARTIFACTS/$1.ppm VANTREL_TEST_CAPTURE_TICK=$2 start_app
    until_true "$LIMIT" _frame_written "$ARTIFACTS/$1.ppm" || true
    end_process "$APP_PID"
    APP_PID=""
    check "frame of tick $2 written ($1)" test -f "$ARTIFACTS/$1.ppm"
}

# A settings section that stocks no fish, so only the pictures show.
no_fish() { echo "[Fish Number]"; for s in $(seq 0 149); do echo "Fish$s=0"; done; }
# The message boxes the program recorded, one a line.
messages() { cat "$VANTREL_TEST_MESSAGES" 2>/dev/null || true; }

# True when no picture added to Custom Background is still being made.
pictures_made() { [ "$(status picturesmaking)" = 0 ]; }

# Which of the flat test pictures an image (a file, or png:- for the
# standard input) shows. R, G or B names the strongest channel while the
# weakest is dark (the pictures and their blends); "-" is anything else,
# the built-in picture among them. A blend of two shows a second channel,
# marked "~".
water_code() {
    convert "$1" -format '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]' info: |
        awk '{ max = $1; c = "R"; if ($2 > max) { max = $2; c = "G" } if ($3 > max) { max = $3; c = "B" }
               min = $1; if ($2 < min) min = $2; if ($3 < min) min = $3
               mid = $1 + $2 + $3 - max - min
               print (min < 20 && max > 100 ? c : "-") (mid > 40 ? "~" : "") }'
}
# The open water of a 1600 x 1000 screen, above the dialogs and right of
# the help text.
WATER_REGION=300x150+1200+100
# What the open water of a screen image shows (see water_code).
water_of() { convert "$1" -crop "$WATER_REGION" +repage png:- | water_code png:-; }
# What the open water on the screen shows now; only that region is read.
water_now() { import -window root -crop "$WATER_REGION" png:- | water_code png:-; }
