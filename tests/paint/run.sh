#!/usr/bin/env bash
# Runs the paint tests on their own virtual X display.
set -euo pipefail
source "$(dirname "$0")/../../scripts/xserver.sh"
trap stop_xserver EXIT
start_xvfb 800x600
"$1"
