#!/usr/bin/env bash
# Makes a vocabulary database of WORDS generated words (chapter, type and
# frequency given, so a new database has those criteria on) through
# `lexorunda-bench import`. Used by the benchmark scripts.
#   bench/words.sh WORDS OUT.sqlite BENCH
set -euo pipefail
words=$1 out=$2 bench=$3
text=$(mktemp)
trap 'rm -f "$text"' EXIT
# chapter, type, frequency, word, meaning, GK, parts, sound, counter,
# difficulty, flag.
awk -v n="$words" 'BEGIN {
    srand(11)
    split("N V A P O S G U", types, " ")
    for (i = 1; i <= n; i++)
        printf "%d\t%s\t%d\tword%d\tmeaning of word %d\t%d\tparts %d\tw%06d\t4\t%d\t1\n",
            1 + int(rand() * 40), types[1 + int(rand() * 8)], 1 + int(rand() * 5000), i, i,
            1000 + i, i, i, 1 + int(rand() * 5)
}' > "$text"
"$bench" import "$text" "$out" >/dev/null 2>"$out.import.txt"
