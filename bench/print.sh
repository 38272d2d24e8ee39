#!/usr/bin/env bash
# Printing speed alone: the word list of 1,000 and of 10,000 words of a
# database of WORDS generated words (10000 unless given) printed to a PDF
# file; the goal is a ratio of 12 or less between the two times.
#   bench/print.sh [WORDS] [BUILD-DIR]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=bench/lib.sh
. "$here/lib.sh"
bench_setup "${2:-$here/../build}"
words=${1:-10000}
generate_words "$words" "$work/words.txt"
import_words "$work/words.txt" "$work/words.sqlite"
printed=$(( words < 10000 ? words : 10000 ))
measure_print "$work/words.sqlite" $(( printed / 10 > 0 ? printed / 10 : 1 )) "$printed"
