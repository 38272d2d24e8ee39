#!/usr/bin/env bash
# Import speed alone: `lexorunda-bench import` of a generated file of LINES
# lines (100000 unless given) against the sqlite3 shell's .import.
#   bench/import.sh [LINES] [BUILD-DIR]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=bench/lib.sh
. "$here/lib.sh"
bench_setup "${2:-$here/../build}"
generate_words "${1:-100000}" "$work/words.txt"
measure_import "$work/words.txt"
