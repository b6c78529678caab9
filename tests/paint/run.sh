#!/usr/bin/env bash
# Runs the paint tests on their own virtual X display.
set -euo pipefail
source "$(dirname "$0")/../../scripts/xserver.sh"
start_xvfb 800x600
trap stop_xserver EXIT
"$1"
