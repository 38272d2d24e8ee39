#!/usr/bin/env bash
# Opening speed alone: opening a database of WORDS generated words (100000
# unless given) with its words selected; the goal is under 50 ms.
#   bench/open.sh [WORDS] [BUILD-DIR]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=bench/lib.sh
. "$here/lib.sh"
bench_setup "${2:-$here/../build}"
generate_words "${1:-100000}" "$work/words.txt"
import_words "$work/words.txt" "$work/words.sqlite"
measure_open "$work/words.sqlite"
