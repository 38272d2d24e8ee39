#!/usr/bin/env bash
# The benchmark suite: generates one file of WORDS words (100000 unless
# given) and its database, then runs every `lexorunda-bench` measurement
# beside the sqlite3 shell doing the same work, one line each: our time, the
# shell's time, their ratio and the goal; then the word list printed to PDF
# for 1,000 and 10,000 words (fewer when the file has fewer), with the ratio
# of the two times; then the word editor and the print on three words whose
# meanings are each a run of a million letters without a break. Exits 1 when
# a goal is missed or a result differs from the shell's.
#   bench/run.sh [WORDS] [BUILD-DIR]
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=bench/lib.sh
. "$here/lib.sh"
words=${1:-100000}
bench_setup "${2:-$here/../build}"

generate_words "$words" "$work/words.txt"
import_words "$work/words.txt" "$work/words.sqlite"
changes=$(( words < 10000 ? words : 10000 ))
echo "words: $words, pending changes saved: $changes"

status=0
measure_import "$work/words.txt" || status=1
measure_select "$work/words.sqlite" || status=1
measure_open "$work/words.sqlite" || status=1
measure_save "$work/words.sqlite" "$changes" || status=1
measure_editor "$work/words.sqlite" || status=1
printed=$(( words < 10000 ? words : 10000 ))
measure_print "$work/words.sqlite" $(( printed / 10 > 0 ? printed / 10 : 1 )) "$printed" || status=1
measure_export "$work/words.sqlite" || status=1

# Three words whose meanings are each a run of a million letters (1 MB)
# without a place to break a line: the word editor showing the first, and
# the print of its word list.
long=1048576
generate_long_words 3 "$long" "$work/long.txt"
import_words "$work/long.txt" "$work/long.sqlite"
measure_long "$work/long.sqlite" "$long" || status=1
exit $status
