#!/usr/bin/env bash
# Selection speed: imports a generated file of WORDS words (100000 unless
# given; chapter, frequency and type criteria on, as a new database has them)
# with `lexorunda-bench import`, times Get with `lexorunda-bench select`, runs
# the same SELECT in the sqlite3 shell, checks both row counts and prints both
# times and their ratio. Goal: the ratio stays at or below 2.
#   bench/select.sh [WORDS] [BUILD-DIR]
set -euo pipefail
words=${1:-100000}
build=${2:-"$(dirname "$0")/../build"}
bench="$build/bench/lexorunda-bench"
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed" >&2; exit 2; }
[ -x "$bench" ] || { echo "build lexorunda-bench first ($bench)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$(dirname "$0")/words.sh" "$words" "$work/words.sqlite" "$bench"

"$bench" select "$work/words.sqlite" --sql >"$work/select.txt" 2>"$work/messages.txt"
our_rows=$(sed -n 1p "$work/select.txt")
ours_ms=$(sed -n 2p "$work/select.txt")
statement=$(sed -n '/^--written$/{n;p;}' "$work/select.txt")

now_ms() { date +%s%3N; }
start=$(now_ms)
sqlite3 "$work/words.sqlite" "$statement" >"$work/shell.txt"
shell_ms=$(( $(now_ms) - start ))
shell_rows=$(wc -l <"$work/shell.txt")

status=0
[ "$our_rows" = "$shell_rows" ] || { echo "Get found $our_rows words, sqlite3 $shell_rows" >&2; status=1; }
echo "words: $words, selected: $our_rows"
echo "statement: $statement"
echo "sqlite3 shell: ${shell_ms} ms"
echo "lexorunda Get: ${ours_ms} ms"
awk -v a="$ours_ms" -v b="$shell_ms" 'BEGIN { printf "ratio: %.2f (goal: 2 or less)\n", (b > 0 ? a / b : 0) }'
exit $status
