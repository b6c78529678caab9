#!/usr/bin/env bash
# The frames the program really draws, against reference pictures kept in
# tests/reference/: the tank as it starts, the help over it, the effects, the
# Ripple after clicks, an own picture, and a sheet of every species drawn by
# the view's fish pass. A frame of a given tick is the same in every run
# with the same settings; the comparison is of block means, loose enough
# for another software rasteriser (Mesa's softpipe beside llvmpipe) and
# tight enough for a shifted effect or a skin laid the wrong way. A
# mismatch leaves NAME-actual.png, NAME-expected.png and NAME-difference.png.
#
# After an intended change, `make references` draws them anew (RENEW=1);
# look at every one before committing it.
source "$(dirname "$0")/lib.sh"
REFERENCES=$(cd "$(dirname "$0")/../reference" && pwd)
SHEET=$(dirname "$APP")/tests/speciessheet
SETTINGS_DIR=$XDG_CACHE_HOME/vantrel
mkdir -p "$TEST_HOME/sheet"
# The references are kept at half the frame's size (the means of 2 x 2
# pixels); blocks of BLOCK x BLOCK pixels of the frame are compared, and a
# block's mean may stray TOLERANCE 255ths of full colour.
BLOCK=16
TOLERANCE=${REFERENCE_TOLERANCE:-8}

# The settings file: the first run's, but for the lines given. The built-in
# pictures take turns by the clock, so the first one is kept.
settings() {
    rm -rf "$SETTINGS_DIR" "$VANTREL_TEST_STATUS"
    mkdir -p "$SETTINGS_DIR"
    printf '[Aquarium Settings]\nHjImageTime=9999\n%b' "$1" >"$SETTINGS_DIR/VantrelSet.ini"
}

# The worst block of two half-size pictures: how far the means of one
# block stray at most, in 255ths.
worst_block() {
    local scale=$((200 / BLOCK))%
    convert "$1" -scale $scale -depth 8 "$ARTIFACTS/blocks-a.png"
    convert "$2" -scale $scale -depth 8 "$ARTIFACTS/blocks-b.png"
    # compare's status tells only whether the pictures differ at all.
    { compare -metric PAE "$ARTIFACTS/blocks-a.png" "$ARTIFACTS/blocks-b.png" null: 2>&1 || true; } |
        sed -n 's/.*(\(.*\)).*/\1/p' | awk '{ printf "%.1f", $1 * 255 }'
}

# check_reference NAME: the frame $ARTIFACTS/NAME.ppm against the reference
# NAME.png; RENEW=1 makes it the reference.
check_reference() {
    local name=$1 actual=$ARTIFACTS/$1.png expected=$REFERENCES/$1.png worst
    convert "$ARTIFACTS/$name.ppm" -scale 50% -depth 8 -define png:exclude-chunks=date,time "$actual"
    rm -f "$ARTIFACTS/$name.ppm"
    if [ "${RENEW:-0}" = 1 ]; then
        cp "$actual" "$expected"
        echo "renewed: $expected"
        return 0
    fi
    [ -f "$expected" ] || fail "$name: no reference $expected (make references draws it)"
    worst=$(worst_block "$actual" "$expected")
    if ! awk -v w="$worst" -v t="$TOLERANCE" 'BEGIN { exit !(w != "" && w <= t) }'; then
        cp "$actual" "$ARTIFACTS/$name-actual.png"
        cp "$expected" "$ARTIFACTS/$name-expected.png"
        convert "$expected" "$actual" -compose difference -composite -evaluate multiply 4 \
            "$ARTIFACTS/$name-difference.png"
        fail "$name: a block's mean is ${worst:-?} off (at most $TOLERANCE); see $ARTIFACTS/$name-{actual,expected,difference}.png"
    fi
    echo "ok: $name matches its reference (the worst block is $worst off)"
}

wanted() { [ -z "${ONLY:-}" ] || [[ " $ONLY " == *" $1 "* ]]; }

# A frame of the program: NAME, the tick, the settings lines, the Ripple
# clicks.
frame() {
    wanted "$1" || return 0
    settings "$3"
    capture_frame "$1" "$2" "${4:-}"
    check_reference "$1"
}

# The sheet of every species, drawn offscreen by the view's fish pass.
sheet() {
    wanted "$1" || return 0
    XDG_CACHE_HOME=$TEST_HOME/sheet "$SHEET" "$ARTIFACTS/$1.ppm" || fail "the species sheet was not drawn"
    check_reference "$1"
}

start_xvfb 640x480
cp "$(dirname "$0")/../data/quarters.jpg" "$TEST_HOME/quarters.jpg"

# The references, and what each must show (looked at when drawn).
# tank: the first run's tank once the help has gone: the stone arches, the
#   first run's fish, the column of bubbles left of the middle, the light
#   rays from the top left and the light spots on the sand.
frame tank 110 ''
# help: the same a moment after the start, the eleven lines of help in
#   white from the middle rightward in the upper half, over the fish.
frame help 30 ''
# effects: the fourth built-in picture (rocks) in a rainbow's
#   colour at a fixed moment, a thousand bubbles, the rays and spots, fog
#   thicker than at first.
frame effects 110 'QIPAONUM=1000\nFOGNONGDU=75\nBACKGROUND=3\nHjImageNo=3\nHjRepeatImage=1\nHjCycImage=0\nFRONT GUDING=0\nFRONT AUTOJIANBIAN=1\nGradientType=0\n'
# ripple: the Ripple tool two seconds after clicks at the middle, the top
#   left and the bottom right: the copied frame, help and all, widened by
#   the grid's stretch, with three rings bending it around the clicks;
#   the help text, nearer than the grid, also shows crisp over it.
frame ripple 40 '' "320,240 120,100 520,380"
# own-picture: the user's picture of four quarters upright over the whole
#   water, red top left, green top right, blue bottom left, white bottom
#   right, blended at the middle, with the fish and bubbles over it.
frame own-picture 110 "[Custom Images]\nOwnImage=1\nImageSum=1\nImageList0=$TEST_HOME/quarters.jpg\nCycImage=0\nRepeatImage=1\nRandomImage=0\nImageTime=9999\n"
# species: every species from the side in its own skin, ten to a row in
#   the order of the species table, on a slate backdrop.
sheet species

echo "1 passed, 0 failed"
