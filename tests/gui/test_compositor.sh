#!/usr/bin/env bash
# The four dialogs under a compositing manager: each shown for ten seconds
# of the program's ticks leaves no critical or warning of GLib, GDK or GTK
# in the program's output (hidden controls once made every repaint of
# Aquarium Settings and Custom Background complain).
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000
start_compositor
start_app
wait_ticks 5

while read -r entry name; do
    name=${name//_/ }
    open_dialog "$entry" "^$name\$" "$entry"
    wait_more_ticks 200
    shot "dialog-$entry"
    complaints=$(toolkit_complaints)
    check "$name shown for 10 s: no GLib, GDK or GTK complaint ($complaints)" test "$complaints" = 0
    focus "$WID"
    xdotool key Escape
    wait_hidden "^$name\$" || fail "$name stayed on the screen"
done <<'TABLE'
6 Vantrel_-_Add/Delete_Fish
7 Vantrel_-_Settings
8 Vantrel__-_Custom_Music
9 Vantrel_-_Custom_Backgrounds
TABLE
