#!/usr/bin/env bash
# Import speed: generates a tab-separated file of LINES lines (100000 unless
# given) with all eleven fields, imports it with `lexorunda-bench import` and
# loads it with the sqlite3 shell's .import into a staging table of eleven
# columns, checks both row counts and prints both times and their ratio.
# Goal: the ratio stays at or below 1.5.
#   bench/import.sh [LINES] [BUILD-DIR]
set -euo pipefail
lines=${1:-100000}
build=${2:-"$(dirname "$0")/../build"}
bench="$build/bench/lexorunda-bench"
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed" >&2; exit 2; }
[ -x "$bench" ] || { echo "build lexorunda-bench first ($bench)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
text="$work/words.txt"

# chapter, type, frequency, word, meaning, GK, parts, sound, counter,
# difficulty, flag. No double quotes: the shell's tab mode reads them as quoting.
awk -v n="$lines" 'BEGIN {
    srand(7)
    split("N V A P O S G U", types, " ")
    split("α β γ δ ε ζ η θ ι κ λ μ ν ξ ο π ρ σ τ υ φ χ ψ ω", letters, " ")
    for (i = 1; i <= n; i++) {
        word = ""
        len = 4 + int(rand() * 9)
        for (j = 0; j < len; j++) word = word letters[1 + int(rand() * 24)]
        printf "%d\t%s\t%d\t%s\tmeaning of word %d, with a few words more\t%d\t%s, %sα, %sον\tw%06d\t%d\t%d\t%d\n",
            1 + int(rand() * 40), types[1 + int(rand() * 8)], 1 + int(rand() * 5000), word, i,
            1000 + i, word, word, word, i, 4, 1 + int(rand() * 5), int(rand() * 2)
    }
}' > "$text"

now_ms() { date +%s%3N; }

start=$(now_ms)
sqlite3 "$work/staging.sqlite" \
    "CREATE TABLE staging (c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11);" \
    ".mode tabs" ".import $text staging"
shell_ms=$(( $(now_ms) - start ))
shell_rows=$(sqlite3 "$work/staging.sqlite" "SELECT count(*) FROM staging;")

ours_ms=$("$bench" import "$text" "$work/lexorunda.sqlite" 2>"$work/messages.txt")
our_rows=$(sqlite3 "$work/lexorunda.sqlite" "SELECT count(*) FROM flash;")

status=0
[ "$shell_rows" = "$lines" ] || { echo "sqlite3 loaded $shell_rows rows, not $lines" >&2; status=1; }
[ "$our_rows" = "$lines" ] || { echo "the import stored $our_rows rows, not $lines" >&2; status=1; }
echo "lines: $lines"
echo "sqlite3 .import: ${shell_ms} ms"
echo "lexorunda import: ${ours_ms} ms"
awk -v a="$ours_ms" -v b="$shell_ms" 'BEGIN { printf "ratio: %.2f (goal: 1.5 or less)\n", (b > 0 ? a / b : 0) }'
exit $status
