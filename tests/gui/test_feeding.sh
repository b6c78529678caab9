#!/usr/bin/env bash
# Feeding in the running program: a Feed click drops food near a fish that
# no other food draws; its pellets sink, and the fish sets its feeding flag
# and turns towards them. Frames are counted by ticks, never by the clock.
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x800
W=1280 H=800

# A dozen fish of one built species and no others.
mkdir -p "$XDG_CACHE_HOME/vantrel"
{
    echo "[Fish Number]"
    for s in $(seq 0 149); do [ "$s" = 28 ] && echo "Fish$s=12" || echo "Fish$s=0"; done
} >"$XDG_CACHE_HOME/vantrel/VantrelSet.ini"
start_app
wait_ticks 5

# One fish the click can reach and no active drop draws (more than 24 away
# in x or y from every drop), with the screen point that maps to the tank
# point 7 below its head at the drop depth -70, where the food lands 1.2
# lower still: well inside the 20-unit window, out of eating reach.
# Prints "key x y" or nothing. The camera looks from the eye towards
# (0, 0, -500); the frustum's short side spans -0.4..0.4 at distance 1.
pick_fish() {
    awk -v W=$W -v H=$H '
        function dot(a, b) { return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] }
        function unit(a,   l) { l = sqrt(dot(a, a)); a[1] /= l; a[2] /= l; a[3] /= l }
        { split($0, kv, "="); split(kv[2], v, " ") }
        kv[1] == "eye" { e[1] = v[1]; e[2] = v[2]; e[3] = v[3] }
        kv[1] ~ /^drop/ && v[1] == 1 { n++; fx[n] = v[2]; fy[n] = v[5] }
        kv[1] ~ /^fish/ {
            m++; key[m] = kv[1]; hx[m] = v[1]; hy[m] = v[2]
            free[m] = v[4] == 0 && (v[8] - v[5])^2 <= 0.01
        }
        END {
            for (j = 1; j <= m && !found; j++) {
                if (!free[j] || hx[j] < e[1] - 28 || hx[j] > e[1] + 28 || hy[j] < -12 || hy[j] > 20) continue
                near = 0
                for (i = 1; i <= n; i++) if ((hx[j] - fx[i])^2 < 576 && (hy[j] - fy[i])^2 < 576) near = 1
                if (!near) { found = 1; name = key[j]; p[1] = hx[j]; p[2] = hy[j] - 7; p[3] = -70 }
            }
            if (!found) exit
            f[1] = -e[1]; f[2] = -e[2]; f[3] = -500 - e[3]; unit(f)
            s[1] = -f[3]; s[2] = 0; s[3] = f[1]; unit(s)
            u[1] = s[2] * f[3] - s[3] * f[2]; u[2] = s[3] * f[1] - s[1] * f[3]; u[3] = s[1] * f[2] - s[2] * f[1]
            d[1] = p[1] - e[1]; d[2] = p[2] - e[2]; d[3] = p[3] - e[3]
            depth = dot(f, d)
            x = (dot(s, d) / depth) / (0.4 * W / H); y = (dot(u, d) / depth) / 0.4
            printf "%s %d %d\n", name, (x + 1) / 2 * W, (1 - y) / 2 * H
        }' "$VANTREL_TEST_STATUS"
}

target=""
for _ in $(seq 1 600); do
    target=$(pick_fish)
    [ -n "$target" ] && break
    wait_ticks $(( $(status ticks) + 1 ))
done
check "a fish within reach of a click ($target)" test -n "$target"
read -r fish sx sy <<<"$target"
: >"$ARTIFACTS/feeding-trace"

# Which drop the click will fill: the first free one.
free=$(awk -F'[= ]' '/^drop/ && $2 == 0 { sub("drop", "", $1); print $1; exit }' "$VANTREL_TEST_STATUS")
xdotool mousemove "$sx" "$sy" click 1

# Wait for the food, tick by tick, keeping the fish's targets of the tick
# before it landed.
before=$(status "$fish")
landed=""
deadline=$((SECONDS + LIMIT))
while [ "$SECONDS" -lt "$deadline" ]; do
    drop=$(status "drop$free")
    if [ "${drop%% *}" = 1 ]; then landed=$(status ticks); break; fi
    before=$(status "$fish")
    sleep 0.02
done
check "the click dropped food into drop $free" test -n "$landed"
read -r _ _ _ z y0 _ <<<"$drop"
check "the food lands at depth -70 (got $z)" test "$z" = -70

# For 40 frames: the fish feeds and turns to the food while the pellets sink
# (other fish may eat them meanwhile: the height is read while the drop is
# in use). A trace of the frames is kept with the screenshot.
read -r _ _ _ _ yaw0 pitch0 _ <<<"$before"
fed=0 turned=0 y1=$y0 t=$landed
while [ "$t" -lt $((landed + 40)) ]; do
    fishnow=$(status "$fish") dropnow=$(status "drop$free")
    echo "tick $t: fish $fishnow; drop $dropnow" >>"$ARTIFACTS/feeding-trace"
    read -r _ _ _ feeding yaw pitch _ <<<"$fishnow"
    [ "$feeding" = 1 ] && fed=1
    if [ "$turned" = 0 ] && [ "$feeding" = 1 ] && { [ "$yaw" != "$yaw0" ] || [ "$pitch" != "$pitch0" ]; }; then
        turned="yaw $yaw pitch $pitch at tick $t"
    fi
    read -r active _ _ _ y _ <<<"$dropnow"
    [ "$active" = 1 ] && y1=$y
    sleep 0.02
    t=$(status ticks)
done
shot feeding
check "$fish set its feeding flag" test "$fed" = 1
check "$fish turned towards the food (targets yaw $yaw0 pitch $pitch0 before, $turned)" test "$turned" != 0
check "pellet 0 sank from $y0 to $y1" above "$y0" "$y1"
echo "1 passed, 0 failed"
