#!/usr/bin/env bash
# Opening speed: imports a generated file of WORDS words (100000 unless given)
# with `lexorunda-bench import`, then opens the database with
# `lexorunda-bench open` (connect, saved preferences, font checks, Get) and
# prints the milliseconds from connecting to the words selected.
# Goal: under 50 ms for 100,000 words.
#   bench/open.sh [WORDS] [BUILD-DIR]
set -euo pipefail
words=${1:-100000}
build=${2:-"$(dirname "$0")/../build"}
bench="$build/bench/lexorunda-bench"
[ -x "$bench" ] || { echo "build lexorunda-bench first ($bench)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$(dirname "$0")/words.sh" "$words" "$work/words.sqlite" "$bench"

ms=$("$bench" open "$work/words.sqlite" 2>"$work/messages.txt")
selected=$(sed -n 's/^words selected: //p' "$work/messages.txt")
echo "words: $words, selected: $selected"
echo "open: ${ms} ms (goal: under 50)"
[ "$ms" -lt 50 ]
