#!/usr/bin/env bash
# Custom Music in the real program, heard through SDL's disk driver (22050 Hz
# stereo 16-bit written to a file as it plays). The list is restored at start
# and plays at once, the dialog still hidden: a 440 Hz WAV, an 880 Hz MP3,
# again the WAV, with the built-in music silent. Closing the dialog saves
# the section in key order and the music goes on; Stop leaves silence;
# turning own music off brings the built-in music back. A click on the
# first row plays 440 Hz and Repeat One keeps it; the playing row shows
# green. Removing the only row while stopped turns own music off by itself.
# A track added through the file chooser and the switch survive Esc on the
# aquarium with the dialog open. The tracks change on the dialog's timer,
# seconds late on a busy machine, so the test waits for the sound it must
# hear; only silence is judged over a span (of sound, not of time).
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000
start_desktop

SETTINGS=$XDG_CACHE_HOME/vantrel/VantrelSet.ini
AUDIO=$TEST_HOME/audio.raw
mkdir -p "$XDG_CACHE_HOME/vantrel" "$TEST_HOME/music"
sox -n -r 22050 -c 2 -b 16 "$TEST_HOME/music/a440.wav" synth 1 sine 440 vol 0.5
sox -n -r 44100 -c 2 "$TEST_HOME/music/b880.mp3" synth 1 sine 880 vol 0.5 2>/dev/null
cp "$TEST_HOME/music/a440.wav" "$TEST_HOME/music/chosen.wav"
cat >"$SETTINGS" <<INI
[Aquarium Settings]
YINLIANG=65535
[Custom Settings]
RandomMusic=0
CycMusic=1
RepeatMusic=0
OwnMusic=1
MusicSum=2
MusicList0=$TEST_HOME/music/a440.wav
MusicList1=$TEST_HOME/music/b880.mp3
INI
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$AUDIO
start_app
wait_ticks 5

kBytesPerSecond=$AUDIO_BYTES_PER_SECOND
size() { audio_size "$AUDIO"; }
# Waits until the output has grown by SECONDS of sound past byte MARK.
wait_audio() { wait_audio_bytes "$AUDIO" $(($1 + $2 * kBytesPerSecond / 10)); }
# What the left channel carries in bytes [FROM, FROM + LENGTH): the tones
# in turn (A = 440 Hz, B = 880 Hz, runs of fewer than five periods
# dropped), the count of periods that were neither tone, the peak, and the
# count of 440 Hz periods. Periods are timed between rising zero crossings.
listen() {
    tail -c +$(($1 + 1)) "$AUDIO" | head -c "$2" | od -An -v -t d2 -w4 | awk '
        function abs(v) { return v < 0 ? -v : v }
        function flush() { if (run >= 5 && cls != "X" && cls != shown) { seq = seq " " cls; shown = cls } run = 0 }
        {
            s = $1; n++
            if (abs(s) > peak) peak = abs(s)
            if (armed && prev < 0 && s >= 0) {
                t = n - 1 + prev / (prev - s)
                if (last && t - last < 1100) {
                    f = 22050 / (t - last)
                    c = abs(f - 440) < 8 ? "A" : abs(f - 880) < 16 ? "B" : "X"
                    if (c == "X") other++
                    if (c == "A") a++
                    if (c != cls) flush()
                    cls = c; run++
                }
                last = t; armed = 0
            }
            if (s < -200) armed = 1
            prev = s
        }
        END { flush(); printf "%s|%d|%d|%d\n", seq, other, peak, a }'
}
# The tones, the other periods and the peak of the SECONDS (tenths) of
# sound after byte MARK, once they are written: for a span in which
# nothing may sound, as nothing that sounds later could show.
hear() {
    wait_audio "$1" "$2"
    IFS='|' read -r TONES OTHER PEAK A_PERIODS <<<"$(listen "$1" $(($2 * kBytesPerSecond / 10)))"
    echo "heard:$TONES, $OTHER other periods, peak $PEAK"
}
# hear_until MARK COMMAND...: listens to the sound after byte MARK as it is
# written until COMMAND (which reads TONES, OTHER, PEAK and A_PERIODS)
# holds. The tracks change on the dialog's timer, which a busy machine
# delays by seconds: what is awaited is what is heard, never a span.
_heard() { IFS='|' read -r TONES OTHER PEAK A_PERIODS <<<"$(listen "$1" $((HEARD_UP_TO - $1)))"; "${@:2}"; }
hear_until() {
    local rc=0
    until_heard "$AUDIO" "$1" _heard "$@" || rc=1
    echo "heard:$TONES, $OTHER other periods, peak $PEAK, $A_PERIODS periods of 440 Hz"
    return $rc
}
tones_heard() { [ "$(wc -w <<<"$TONES")" -ge "$1" ]; }
# The built-in music sounds: loud, and in periods that are neither tone.
builtin_heard() { [ "$PEAK" -gt 500 ] && [ "$OTHER" -gt 20 ]; }
# Track 1 has been heard for COUNT periods of 440 Hz, or something else
# sounded.
repeated_or_other() { [ "$A_PERIODS" -ge "$1" ] || [[ $TONES == *B* ]] || [ "$OTHER" -ge 20 ]; }

hear_until 0 tones_heard 3 || true
check "own music at start, dialog hidden: 440, 880, 440 Hz in turn" grep -q "^ A B A" <<<"$TONES"
check "  ... and nothing else (no built-in music)" test "$OTHER" -lt 20

NAME='^Vantrel  - Custom Music$'
open_dialog 8 "$NAME" first
# The list's rows on the screen (dialog units 7, 22; 295 x 82), saved as
# NAME.png, the pointer moved off them first.
list_shot() {
    xdotool mousemove $((X + 4 + 300)) $((Y + 26 + 5))
    settle
    shot screen
    convert "$ARTIFACTS/screen.png" -crop "590x164+$((X + 4 + 14))+$((Y + 26 + 44))" +repage "$ARTIFACTS/$1.png"
}
# The box around the pixels of colour R,G,B in picture NAME, as
# WxH+X+Y; 0 wide when there are none.
colour_box() {
    convert "$ARTIFACTS/$1.png" -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" -format '%@' info:
}
# Row N of the list, under its 25 px header, 23 px a row.
click_row() { click_at $((X + 4 + 14 + 234)) $((Y + 26 + 44 + 25 + 23 * $1 + 11)); settle; }
ROW_HEIGHT=23
GREEN=200,255,200 SAND=196,184,130
# True when picture NAME has a band of colour R,G,B across the list.
has_row() { [ "$(colour_box "$1" "$2" | cut -dx -f1)" -gt 400 ]; }
top_of() { colour_box "$1" "$2" | sed 's/.*+//'; }
height_of() { colour_box "$1" "$2" | sed 's/^[0-9]*x\([0-9]*\).*/\1/'; }
# How many of Add Music, Remove, Remove All and Play write their label
# black, as enabled buttons do (disabled ones engrave it in greys), in the
# screenshot just taken.
enabled_buttons() {
    local n=0
    for x in 14 142 270 398; do
        above "$(convert "$ARTIFACTS/screen.png" -crop "40x12+$((X + 4 + x + 46))+$((Y + 26 + 228 + 5))" +repage \
            -separate -evaluate-sequence max -negate -threshold 85% -format '%[fx:mean]' info:)" 0.01 && n=$((n + 1))
    done
    echo $n
}
shot custom-music
list_shot list-playing
check "while playing, Add Music, Remove, Remove All and Play are disabled" test "$(enabled_buttons)" = 0
# The switch and the radios show the buttons' hand; the list does not.
hand=$(cursor_at $((X + 4 + 2 * 253 + 48)) $((Y + 26 + 2 * 114 + 11)))
for x in 7 95 174 254; do
    check "the hand over the picture at $x, 8" test "$(cursor_at $((X + 4 + 2 * x + 8)) $((Y + 26 + 16 + 8)))" = "$hand"
done
check "  ... not over the list" test "$(cursor_at $((X + 4 + 300)) $((Y + 26 + 150)))" != "$hand"
check "the playing row shows green ($(colour_box list-playing $GREEN))" has_row list-playing $GREEN
check "  ... the other row sand ($(colour_box list-playing $SAND))" has_row list-playing $SAND

# The cross: hidden, saved in key order, the music goes on.
click_at $((X + 626 - 21)) $((Y + 15))
check "the cross hides it" wait_hidden "$NAME"
keys=$(sed -n '/^\[Custom Settings\]/,/^\[/p' "$SETTINGS" | sed -n 's/=.*//p' | tr '\n' ' ')
check "closing saves the keys in order ($keys)" \
    test "$keys" = "RandomMusic CycMusic RepeatMusic OwnMusic MusicSum MusicList0 MusicList1 CurMusicNo "
MARK=$(size); hear_until "$MARK" tones_heard 1 || true
check "closing does not stop the music" test -n "$TONES" -a "$OTHER" -lt 10

open_dialog 8 "$NAME" again

# Repeat One, then a click on the first row: it plays at once, over and
# over; three plays of its second of 440 Hz are heard, and nothing else.
click_unit 95 8 8 8
click_row 0
MARK=$(size); hear_until "$MARK" repeated_or_other 1200 || true
check "Repeat One and a click on row 0: 440 Hz over and over" \
    test "$TONES" = " A" -a "$A_PERIODS" -ge 1200 -a "$OTHER" -lt 20

click_unit 253 114 48 11   # Stop
MARK=$(size); hear "$MARK" 6
check "Stop leaves silence" test "$PEAK" -lt 50
list_shot list-stopped
check "  ... and no row green" not has_row list-stopped $GREEN
check "  ... Add Music, Remove, Remove All and Play enabled" test "$(enabled_buttons)" = 4

click_unit 7 8 8 8         # Use your own music: off
MARK=$(size)
check "own music off: the built-in music is back" hear_until "$MARK" builtin_heard

# On again, nothing selected: the first row plays and shows green.
click_unit 7 8 8 8
MARK=$(size); hear_until "$MARK" tones_heard 1 || true
check "own music on again: the first row plays" grep -q "^ A" <<<"$TONES"
list_shot list-first
check "  ... green above the sand row" test "$(top_of list-first $GREEN)" -lt "$(top_of list-first $SAND)"

# Stopped, own music stays on and the built-in music silent while a row
# is left; removing the only row turns it off at the next tick.
click_unit 253 114 48 11   # Stop
click_row 1
click_unit 71 114 58 11    # Remove
list_shot list-one
check "Remove takes the selected row: one row left ($(colour_box list-one $SAND))" \
    test "$(height_of list-one $SAND)" = "$ROW_HEIGHT"
MARK=$(size); hear "$MARK" 3
check "  ... stopped with own music on: silence" test "$PEAK" -lt 50
click_row 0
click_unit 71 114 58 11    # Remove
MARK=$(size)
check "the only row removed while stopped: the built-in music is back" hear_until "$MARK" builtin_heard

# Add Music through the desktop's file chooser: a path typed into it.
click_unit 7 114 58 11
CHOOSER=$(wait_visible '^Select a file$')
check "Add Music opens the file chooser" test -n "$CHOOSER"
focus "$CHOOSER"
xdotool key ctrl+l
settle
xdotool type --delay 20 "$TEST_HOME/music/chosen.wav"
settle
xdotool key Return
check "  ... which closes on the typed path" wait_hidden '^Select a file$'
settle
list_shot list-added
check "  ... and the list shows the chosen file" has_row list-added $SAND

# Esc on the aquarium with the dialog open ends the program and saves.
focus "$(window_id '^Monitor 1')"
xdotool key Escape
wait_exit
check "Esc ends the program" test "$EXIT_RC" != still-running
check "the end saved the switch" grep -qx "OwnMusic=0" "$SETTINGS"
# (a key past "MusicSum" left from an earlier save is never read)
list=$(grep -E '^Music(Sum|List0)=' "$SETTINGS" | tr '\n' ' ')
check "  ... and the list as changed with the dialog open ($list)" \
    test "$list" = "MusicSum=1 MusicList0=$TEST_HOME/music/chosen.wav "
