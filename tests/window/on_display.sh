#!/usr/bin/env bash
# Runs a command on a private Xvfb display and gives its status.
# Usage: on_display.sh COMMAND [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/display.sh"
start_display
"$@"
