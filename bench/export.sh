#!/usr/bin/env bash
# Export speed alone: File > Export database on a database of WORDS generated
# words (100000 unless given) against the sqlite3 shell writing the same file.
#   bench/export.sh [WORDS] [BUILD-DIR]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=bench/lib.sh
. "$here/lib.sh"
bench_setup "${2:-$here/../build}"
generate_words "${1:-100000}" "$work/words.txt"
import_words "$work/words.txt" "$work/words.sqlite"
measure_export "$work/words.sqlite"
