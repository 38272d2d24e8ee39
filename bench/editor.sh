#!/usr/bin/env bash
# The word editor alone: File > Modify current database on a database of
# WORDS generated words (100000 unless given) until the first word is shown;
# the goal is under 100 ms and no more than 3 times the sqlite3 shell's list.
#   bench/editor.sh [WORDS] [BUILD-DIR]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=bench/lib.sh
. "$here/lib.sh"
bench_setup "${2:-$here/../build}"
generate_words "${1:-100000}" "$work/words.txt"
import_words "$work/words.txt" "$work/words.sqlite"
measure_editor "$work/words.sqlite"
