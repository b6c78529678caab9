#!/usr/bin/env bash
# Custom Music in the real program, heard through SDL's disk driver (22050 Hz
# stereo 16-bit written to a file as it plays). The list is restored at start
# and plays at once, the dialog still hidden: a 440 Hz WAV, an 880 Hz MP3,
# again the WAV, with the built-in music silent. Closing the dialog saves
# the section in key order and the music goes on; Stop leaves silence;
# turning own music off brings the built-in music back within a tick; Esc
# on the aquarium with the dialog open still saves.
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000
start_desktop

SETTINGS=$XDG_CACHE_HOME/vantrel/VantrelSet.ini
AUDIO=$TEST_HOME/audio.raw
mkdir -p "$XDG_CACHE_HOME/vantrel" "$TEST_HOME/music"
sox -n -r 22050 -c 2 -b 16 "$TEST_HOME/music/a440.wav" synth 1 sine 440 vol 0.5
sox -n -r 44100 -c 2 "$TEST_HOME/music/b880.mp3" synth 1 sine 880 vol 0.5 2>/dev/null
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

kBytesPerSecond=88200
size() { stat -c %s "$AUDIO" 2>/dev/null || echo 0; }
# Waits until the output has grown by SECONDS of sound past byte MARK.
wait_audio() {
    local want=$(($1 + $2 * kBytesPerSecond / 10))
    for _ in $(seq 1 300); do [ "$(size)" -ge "$want" ] && return 0; sleep 0.1; done
    fail "no sound output up to byte $want"
}
# What the left channel carries in bytes [FROM, FROM + LENGTH): the tones
# in turn (A = 440 Hz, B = 880 Hz, runs of fewer than five periods
# dropped), the count of periods that were neither tone, and
# the peak. Periods are timed between rising zero crossings.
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
                    if (c != cls) flush()
                    cls = c; run++
                }
                last = t; armed = 0
            }
            if (s < -200) armed = 1
            prev = s
        }
        END { flush(); printf "%s|%d|%d\n", seq, other, peak }'
}
# The tones, the other periods and the peak of the SECONDS (tenths) of
# sound after byte MARK, once they are written.
hear() {
    wait_audio "$1" "$2"
    IFS='|' read -r TONES OTHER PEAK <<<"$(listen "$1" $(($2 * kBytesPerSecond / 10)))"
    echo "heard:$TONES, $OTHER other periods, peak $PEAK"
}

hear 0 35
check "own music at start, dialog hidden: 440, 880, 440 Hz in turn" grep -q "^ A B A" <<<"$TONES"
check "  ... and nothing else (no built-in music)" test "$OTHER" -lt 20

NAME='^Vantrel  - Custom Music$'
open_dialog 8 "$NAME" first
shot custom-music

# The cross: hidden, saved in key order, the music goes on.
xdotool mousemove $((X + 626 - 21)) $((Y + 15)) sleep 0.1 click 1 sleep 0.4
check "the cross hides it" test -z "$(xdotool search --onlyvisible --name "$NAME" || true)"
keys=$(sed -n '/^\[Custom Settings\]/,/^\[/p' "$SETTINGS" | sed -n 's/=.*//p' | tr '\n' ' ')
check "closing saves the keys in order ($keys)" \
    test "$keys" = "RandomMusic CycMusic RepeatMusic OwnMusic MusicSum MusicList0 MusicList1 CurMusicNo "
MARK=$(size); hear "$MARK" 15
check "closing does not stop the music" test -n "$TONES" -a "$OTHER" -lt 10

open_dialog 8 "$NAME" again

click_unit 253 114 48 11   # Stop
MARK=$(size); hear "$MARK" 6
check "Stop leaves silence" test "$PEAK" -lt 50

click_unit 7 8 8 8         # Use your own music: off
MARK=$(size); hear "$MARK" 3
check "own music off: the built-in music is back within a tick" test "$PEAK" -gt 500 -a "$OTHER" -gt 20

# Esc on the aquarium with the dialog open ends the program and saves.
focus "$(window_id '^Monitor 1')"
xdotool key Escape
wait_exit
check "Esc ends the program" test "$EXIT_RC" != still-running
check "the end saved the switch" grep -qx "OwnMusic=0" "$SETTINGS"
check "  ... and kept the list" grep -qx "MusicList1=$TEST_HOME/music/b880.mp3" "$SETTINGS"
