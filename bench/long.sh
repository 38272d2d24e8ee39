#!/usr/bin/env bash
# A meaning without a place to break, alone: a database of three words whose
# meanings are each a run of LENGTH letters (1048576 unless given); File >
# Modify current database to the first word shown and File > Print of the
# first word, each under 1000 ms.
#   bench/long.sh [LENGTH] [BUILD-DIR]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=bench/lib.sh
. "$here/lib.sh"
bench_setup "${2:-$here/../build}"
length=${1:-1048576}
generate_long_words 3 "$length" "$work/long.txt"
import_words "$work/long.txt" "$work/long.sqlite"
measure_long "$work/long.sqlite" "$length"
