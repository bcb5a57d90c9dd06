#!/usr/bin/env bash
# Runs a validator that reports warnings and hints without failing, and fails if it says anything.
#   quiet_success.sh COMMAND [ARG...]
set -euo pipefail
output=$("$@" 2>&1) || { printf '%s\n' "$output" >&2; exit 1; }
if [ -n "$output" ]; then
    printf '%s\n' "$output" >&2
    echo "FAILED: $1 had something to say" >&2
    exit 1
fi
