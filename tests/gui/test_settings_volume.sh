#!/usr/bin/env bash
# The Settings dialog's volume in the real program, heard through SDL's disk
# driver (22050 Hz stereo 16-bit written to a file as it plays): the
# built-in music comes out on both channels alike; the volume slider at its
# left end silences it at once, and back at its right end the music returns.
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000

SETTINGS=$XDG_CACHE_HOME/vantrel/VantrelSet.ini
AUDIO=$TEST_HOME/audio.raw
mkdir -p "$XDG_CACHE_HOME/vantrel"
printf '[Aquarium Settings]\nYINLIANG=65535\n' >"$SETTINGS"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$AUDIO
start_app
wait_ticks 5

kBytesPerSecond=$AUDIO_BYTES_PER_SECOND
size() { audio_size "$AUDIO"; }
# The peaks of the left and right channel in the BYTES of sound after byte
# MARK, once they are written: "LEFT RIGHT".
peaks() {
    wait_audio_bytes "$AUDIO" $(($1 + $2))
    tail -c +$(($1 + 1)) "$AUDIO" | head -c "$2" | od -An -v -t d2 -w4 | awk '
        function abs(v) { return v < 0 ? -v : v }
        { if (abs($1) > l) l = abs($1); if (abs($2) > r) r = abs($2) }
        END { printf "%d %d\n", l, r }'
}
within() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
# The music starts with the program's first frames, seconds after the
# sound on a busy machine: it is awaited, then heard for three seconds.
_loud() { [ "$(peaks "$1" $((HEARD_UP_TO - $1)) | cut -d' ' -f1)" -gt 1000 ]; }
# The peaks of the music after byte MARK: once the left channel is louder
# than 1000, of that and the next three seconds.
music_peaks() {
    until_heard "$AUDIO" "$1" _loud "$1" || true
    peaks "$1" $((HEARD_UP_TO - $1 + 3 * kBytesPerSecond))
}

read -r LEFT RIGHT <<<"$(music_peaks 0)"
check "the built-in music plays (peaks $LEFT, $RIGHT)" test "$LEFT" -gt 1000
check "  ... on both channels alike" within "$(awk -v l="$LEFT" -v r="$RIGHT" 'BEGIN { print r / l }')" 0.95 1.05

open_dialog 7 '^Vantrel - Settings$' settings
# The volume slider: 106 x 12 units at 506, 183; its thumb's centre keeps
# 10 pixels from either end.
left=$((X + 4 + 2 * 506)) y=$((Y + 26 + 2 * 183 + 12))
# Drags the thumb from pixel FROM to pixel TO along the slider.
drag() {
    xdotool mousemove $((left + $1)) $y mousedown 1
    settle
    xdotool mousemove $((left + $2)) $y
    settle
    xdotool mouseup 1
    settle
}
key() { sed -n "s/^$1=//p" "$SETTINGS" | tr -d '\r'; }

drag 202 -20
MARK=$(size)
read -r ZERO_LEFT ZERO_RIGHT <<<"$(peaks "$MARK" $((2 * kBytesPerSecond)))"
check "at the left end it is silent (peaks $ZERO_LEFT, $ZERO_RIGHT)" test "$ZERO_LEFT" -lt 50 -a "$ZERO_RIGHT" -lt 50
key_is() { [ "$(key "$1")" = "$2" ]; }
check "  ... and YINLIANG=0 is saved" until_true "$LIMIT" key_is YINLIANG 0

drag 10 230
MARK=$(size)
read -r BACK_LEFT BACK_RIGHT <<<"$(music_peaks "$MARK")"
check "at the right end the music is back (peaks $BACK_LEFT, $BACK_RIGHT)" test "$BACK_LEFT" -gt 1000
check "  ... on both channels alike" within "$(awk -v l="$BACK_LEFT" -v r="$BACK_RIGHT" 'BEGIN { print r / l }')" 0.95 1.05
