#!/usr/bin/env bash
# How two list dialogs look and point: Custom Music's list is ruled like
# Custom Background's (a line between rows and one at the column's edge);
# Custom Background shows the hand over its buttons and its LEDs (Use your
# own image, Repeat One, Repeat All, Random) and not over its list or metal.
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000

mkdir -p "$XDG_CACHE_HOME/vantrel" "$TEST_HOME/music"
for n in 1 2; do sox -n -r 22050 -c 2 -b 16 "$TEST_HOME/music/Track $n.wav" synth 1 sine 440 vol 0.5; done
cat >"$XDG_CACHE_HOME/vantrel/VantrelSet.ini" <<INI
[Custom Settings]
OwnMusic=0
MusicSum=2
MusicList0=$TEST_HOME/music/Track 1.wav
MusicList1=$TEST_HOME/music/Track 2.wav
INI
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
start_app
wait_ticks 5

# Pixels of a region WxH+X+Y of the screenshot NAME that are a mid grey
# (channels within 12 of each other, darker than 190): the list's rules,
# which neither its sand and green rows nor its background are.
grey_pixels() {
    convert "$ARTIFACTS/$1.png" -crop "$2" +repage -depth 8 txt:- |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | awk '{
            lo = $1; hi = $1
            for (i = 2; i <= 3; i++) { if ($i < lo) lo = $i; if ($i > hi) hi = $i }
            if (hi - lo <= 12 && hi < 190) n++ } END { print n + 0 }'
}

open_dialog 8 '^Vantrel  - Custom Music$' music
xdotool mousemove $((X + 4 + 300)) $((Y + 26 + 5))
settle
shot music
# The list at dialog units 7, 22; its rows under a 25-pixel header, 23
# pixels each; the column 467 pixels wide, its text centred.
LX=$((X + 4 + 14)) LY=$((Y + 26 + 44))
check "a rule between the music list's rows (left of the text)" \
    test "$(grey_pixels music "1x40+$((LX + 10))+$((LY + 25 + 3))")" -gt 0
check "a rule at the column's right edge" test "$(grey_pixels music "60x1+$((LX + 440))+$((LY + 25 + 11))")" -gt 0
focus "$WID"
xdotool key Escape

open_dialog 9 '^Vantrel - Custom Backgrounds$' background
# The cursor over the middle of the control at dialog units X, Y, W, H.
cursor_on() { cursor_at $((X + 4 + 2 * $1 + $3)) $((Y + 26 + 2 * $2 + $4)); }
metal=$(cursor_on 280 135 0 0)
hand=$(cursor_on 7 112 55 11)
check "the hand over Add Image, not the metal's cursor" test "$hand" != "$metal"
while read -r what at; do
    check "the hand over ${what//_/ }" test "$(cursor_on $at)" = "$hand"
done <<'TABLE'
Remove_Image 83 112 65 11
Remove_All 169 112 55 11
Use_your_own_image 8 4 9 10
Repeat_One 94 6 10 9
Repeat_All 172 6 10 9
Random 250 6 10 9
TABLE
check "  ... not over the list" test "$(cursor_on 7 20 291 87)" != "$hand"
