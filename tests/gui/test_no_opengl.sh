#!/usr/bin/env bash
# A server without OpenGL (no GLX extension): the program says it cannot
# find a pixel format for the display, says the display has no device
# context, and ends with 1; no framework assertion and no other box.
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x800 -extension GLX
start_app
wait_exit
check "ends with 1 (got $EXIT_RC)" test "$EXIT_RC" = 1
check "only the display's two messages ($(tr '\n' ';' <"$VANTREL_TEST_MESSAGES"))" test \
    "$(tr '\n' ';' <"$VANTREL_TEST_MESSAGES")" = \
    "Vantrel|Unable to find a suitable pixel format;Vantrel|Display window hDC not initialized!;"
check "no assertion" not grep -q "assert" "$TEST_HOME/app.log"
echo "1 passed, 0 failed"
