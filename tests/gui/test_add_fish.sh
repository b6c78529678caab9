#!/usr/bin/env bash
# Add/Delete Fish in the real program, from a file with few fish: a cell
# picked on the second page takes three more fish by key, the dialog's
# timer saves them while it stays open and the fish swim; the arrow keys turn pages at
# the edges; Random and Clear rewrite every count; Esc and Enter close it,
# Enter saving first; the aquarium keeps ticking behind the dialog. Then a
# first run's population of more than 50 shows its sum and follows a Delete.
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000
INI=$XDG_CACHE_HOME/vantrel/VantrelSet.ini
NAME='^Vantrel - Add/Delete Fish$'
SPECIES=28   # a built species, on page 1 in row 0, column 3

mkdir -p "$XDG_CACHE_HOME/vantrel"
{
    echo "[Fish Number]"
    for s in $(seq 0 149); do
        case $s in $SPECIES) echo "Fish$s=3" ;; 0) echo "Fish$s=2" ;; *) echo "Fish$s=0" ;; esac
    done
} >"$INI"
start_app
wait_ticks 5

visible() { test -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)"; }
key() { sed -n "s/^$1=//p" "$INI" | tr -d '\r'; }
swimming() { grep -c "^fish$1_" "$VANTREL_TEST_STATUS" || true; }
keys() { sed -n 's/^Fish[0-9]*=//p' "$INI" | tr -d '\r'; }

open_dialog() {
    open_menu 300 200 menu
    choose_entry 6 300 200
    WID=$(wait_visible "$NAME")
    [ -n "$WID" ] || fail "the dialog did not open"
    read -r X Y <<<"$(xdotool getwindowgeometry "$WID" | sed -n 's/.*Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p')"
    wait_painted "$X" "$Y"
    focus "$WID"
}
# Clicks the middle of species S's cell (its page must show).
click_cell() {
    local p=$(($1 % 25))
    click_at $((X + 4 + 100 * (p % 5) + 52)) $((Y + 26 + 90 * (p / 5) + 77))
    settle
}
click_next() { click_at $((X + 4 + 430 + 38)) $((Y + 26 + 492 + 12)); settle; }
click_prev() { click_at $((X + 4 + 352 + 38)) $((Y + 26 + 492 + 12)); settle; }
# Sends keys to the dialog and lets it handle them.
keys_in() { xdotool key "$@"; settle; }
# Fraction of the pixels inside button Prev or Next (its dark border left
# out) that are black: an enabled button writes its label black, a
# disabled one engraved in greys.
# The pointer rests beside the cells, so neither shows hovered.
label_black() {
    local x; case $1 in prev) x=352 ;; next) x=430 ;; esac
    xdotool mousemove $((X + 4 + 250)) $((Y + 26 + 15))
    settle
    shot screen
    convert "$ARTIFACTS/screen.png" -crop "60x14+$((X + 4 + x + 8))+$((Y + 26 + 492 + 5))" +repage \
        -separate -evaluate-sequence max -negate -threshold 85% -format '%[fx:mean]' info:
}
enabled() { above "$(label_black "$1")" 0.01; }
# The middle three rows of cells on the screen, saved as NAME.png: away
# from the first and last cells, which a selection repaints on its own.
page_shot() { shot screen; convert "$ARTIFACTS/screen.png" -crop "500x270+$((X + 4 + 2))+$((Y + 26 + 122))" +repage "$ARTIFACTS/$1.png"; }
# Species S's cell on the screen, saved as NAME.png.
cell_shot() {
    local p=$(($1 % 25))
    shot screen
    convert "$ARTIFACTS/screen.png" -crop "100x90+$((X + 4 + 2 + 100 * (p % 5)))+$((Y + 26 + 32 + 90 * (p / 5)))" \
        +repage "$ARTIFACTS/$2.png"
}
# Species S's count in its cell's corner and the total below the cells, on
# the screen, as NAME-count.png and NAME-total.png.
count_shot() {
    local p=$(($1 % 25))
    shot screen
    convert "$ARTIFACTS/screen.png" -crop "20x20+$((X + 4 + 2 + 100 * (p % 5)))+$((Y + 26 + 32 + 90 * (p / 5)))" \
        +repage "$ARTIFACTS/$2-count.png"
    convert "$ARTIFACTS/screen.png" -crop "116x16+$((X + 4 + 378))+$((Y + 26 + 524))" +repage "$ARTIFACTS/$2-total.png"
}
# Waits for KEY to read VALUE, as the dialog's timer saves it; false when
# it never does.
key_is() { [ "$(key "$1")" = "$2" ]; }
wait_key() { until_true "$LIMIT" key_is "$1" "$2" || { echo "  $1 reads $(key "$1")" >&2; return 1; }; }
differ() { [ "$(compare -metric AE "$ARTIFACTS/$1.png" "$ARTIFACTS/$2.png" null: 2>&1 || true)" != 0 ]; }
# Takes the shots of cell S as NAME until its count and the total both
# differ from those of the shot BEFORE: the repaint follows the change.
_repainted() { count_shot "$1" "$2" && differ "$3-count" "$2-count" && differ "$3-total" "$2-total"; }
repainted() { until_true "$LIMIT" _repainted "$@"; }

check "the prepared fish swim ($(swimming $SPECIES))" test "$(swimming $SPECIES)" = 3

open_dialog
click_next
click_cell $SPECIES
count_shot $SPECIES before
xdotool key a a a
check "A three times: Fish$SPECIES is saved as 6" wait_key Fish$SPECIES 6
check "  ... the cell's count and the total are repainted" repainted $SPECIES after before
hand=$(cursor_at $((X + 4 + 19 * 2)) $((Y + 26 + 492 + 12)))
check "the hand over the buttons ($hand)" test "$(cursor_at $((X + 4 + 430 + 38)) $((Y + 26 + 492 + 12)))" = "$hand"
check "  ... not over the cells" test "$(cursor_at $((X + 4 + 250)) $((Y + 26 + 200)))" != "$hand"
t0=$(status ticks)
check "the tank keeps ticking while the dialog is open" until_true "$LIMIT" _ticks_reached $((t0 + 5))
check "six fish of the species swim ($(swimming $SPECIES))" test "$(swimming $SPECIES)" = 6

# The mouse on the selected cell: a double click adds, the wheel adds when
# turned away from the user and deletes when turned back, a right double
# click deletes.
while IFS='|' read -r what want action; do
    xdotool mousemove $((X + 4 + 100 * 3 + 52)) $((Y + 26 + 32 + 45)) click $action
    check "$what: Fish$SPECIES is $want" wait_key Fish$SPECIES "$want"
done <<'TABLE'
a double click|7|--repeat 2 --delay 60 1
the wheel away|8|4
the wheel back|7|5
a right double click|6|--repeat 2 --delay 60 3
TABLE

# Right on the page's last cell shows the next page; Left brings the same
# picture back.
click_cell 49
page_shot page1
keys_in Right
page_shot page2
keys_in Left
page_shot back
check "Right on the last cell shows another page" differ page1 page2
check "Left returns to the same page and cell" not differ page1 back
cell_shot 49 selected
click_at $((X + 4 + 250)) $((Y + 26 + 15))
settle
cell_shot 49 unselected
check "the selected cell shows marked, a click beside the cells clears it" differ selected unselected

# The counts once they are all among VALUES (a pattern), as saved.
counts_among() { [ "$(keys | wc -l)" = 150 ] && test -z "$(keys | grep -vx "$1")"; }
xdotool key r
check "R: every count 0 or 1" until_true "$LIMIT" counts_among '[01]'
total=$(keys | paste -sd+ | bc)
check "R: at most 50 in all ($total)" test "$total" -le 50
xdotool key c
check "C: every count 0" until_true "$LIMIT" counts_among 0
check "all 150 keys written" test "$(keys | wc -l)" = 150

xdotool key Escape
check "Esc closes it" wait_hidden "$NAME"

# Paging in a dialog opened anew on page 0: Prev is disabled there until an
# arrow crosses the page edge; Next is disabled on page 5 and does nothing.
open_dialog
page_shot p0
check "Prev is disabled on page 0" not enabled prev
check "  ... Next is enabled" enabled next
click_prev
page_shot p0-prev
check "Prev on page 0 does nothing" not differ p0 p0-prev
click_cell 24
keys_in Right
check "Right on species 24 enables Prev" enabled prev
click_prev
page_shot p0-back
check "  ... and Prev turns back to page 0" not differ p0 p0-back
for _ in 1 2 3 4; do click_next; done
page_shot p4
click_next
page_shot p5
check "the fifth Next shows page 5" differ p4 p5
check "Next is disabled on page 5" not enabled next
click_next
page_shot p5-next
check "Next on page 5 does nothing" not differ p5 p5-next
xdotool key Escape
wait_hidden "$NAME" || fail "Esc did not close it"

open_dialog
click_next
click_cell $SPECIES
xdotool key a Return
check "Enter closes it" wait_hidden "$NAME"
check "Enter saved the count (got $(key Fish$SPECIES))" test "$(key Fish$SPECIES)" = 1

# The close box saves too: the cross clicked at once after A, before the
# next save falls due.
open_dialog
click_next
click_cell $SPECIES
xdotool key a mousemove $((X + 520 - 21)) $((Y + 15)) click 1
check "the close box closes it" wait_hidden "$NAME"
check "  ... and saved the count (got $(key Fish$SPECIES))" test "$(key Fish$SPECIES)" = 2
check "the program runs on" kill -0 "$APP_PID"

# A first run gives each species 0 or 1 fish, more than 50 in all: the label
# shows that sum, so a Delete shows in it at once, and Add stays refused.
kill "$APP_PID"; wait "$APP_PID" || true
rm -f "$INI"
start_app
wait_ticks 5
total=$(keys | paste -sd+ | bc)
check "a first run holds more than 50 fish ($total)" test "$total" -gt 50
stocked=""; empty=""
for s in $(seq 0 24); do
    if [ "$(key Fish$s)" = 1 ]; then stocked=${stocked:-$s}; else empty=${empty:-$s}; fi
done
open_dialog
click_cell "$stocked"
count_shot "$stocked" first-run
xdotool key d
wait_key Fish$stocked 0
check "D: Fish$stocked is 0 (got $(key Fish$stocked))" test "$(key Fish$stocked)" = 0
check "  ... and the total shows one fish less" repainted "$stocked" deleted first-run
click_cell "$empty"
xdotool key a Return
check "Enter closes it" wait_hidden "$NAME"
check "A with more than 50 fish adds none (Fish$empty is $(key Fish$empty))" test "$(key Fish$empty)" = 0
