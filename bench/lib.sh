# shellcheck shell=bash
# Shared steps of the benchmark scripts; sourced, not run. Each measure_*
# function times one `lexorunda-bench` sub-command and the sqlite3 shell
# doing the same work on the same files, checks that both did the same, and
# prints one line: the measurement, our time, the shell's time, their ratio
# and the goal. It returns 1 when the goal is missed or the results differ.
# Each side runs $runs times (3 unless BENCH_RUNS says otherwise) and its
# best time counts, so that a busy moment of the machine weighs less.
runs=${BENCH_RUNS:-3}

# bench_setup BUILD-DIR: finds the program and the shell, and makes $work, a
# scratch folder removed when the script ends.
bench_setup() {
    bench="$1/bench/lexorunda-bench"
    command -v sqlite3 >/dev/null || { echo "sqlite3 is needed" >&2; exit 2; }
    [ -x "$bench" ] || { echo "build lexorunda-bench first ($bench)" >&2; exit 2; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
}

now_ms() { date +%s%3N; }

# keep_best VAR MS: VAR becomes MS when it is empty or larger.
keep_best() {
    if [ -z "${!1}" ] || [ "$2" -lt "${!1}" ]; then printf -v "$1" %s "$2"; fi
}

# generate_words LINES FILE: a tab-separated file of LINES words with all
# eleven fields (chapter, type, frequency, word, meaning, GK, parts, sound,
# counter, difficulty, flag). No double quotes: the shell's tab mode reads
# them as quoting.
generate_words() {
    awk -v n="$1" 'BEGIN {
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
    }' > "$2"
}

# generate_long_words LINES LENGTH FILE: a file of LINES words like
# generate_words', each meaning one run of LENGTH letters without a blank or
# any other place to break a line.
generate_long_words() {
    awk -v n="$1" -v length_="$2" 'BEGIN {
        run = "x"
        while (length(run) < length_) run = run run
        run = substr(run, 1, length_)
        for (i = 1; i <= n; i++)
            printf "%d\tN\t%d\tlong%d\t%s\t%d\tlong%d, long%dα\tl%06d\t%d\t%d\t%d\n",
                1, i, i, run, 1000 + i, i, i, i, 4, 1, 0
    }' > "$3"
}

# import_words TEXT DB: imports the text file into a new database (chapter,
# type and frequency given, so its saved criteria search by all three).
import_words() {
    "$bench" import "$1" "$2" >/dev/null 2>"$work/import-messages.txt" || {
        echo "the import of $1 failed:" >&2
        cat "$work/import-messages.txt" >&2
        exit 1
    }
}

# report NAME OURS-MS SHELL-MS GOAL-KIND GOAL: prints the line and returns 1
# when the goal is missed. GOAL-KIND "ratio": our time may be at most GOAL
# times the shell's; "ms": our time must stay under GOAL milliseconds;
# "ms-ratio": both, GOAL given as MS:RATIO.
report() {
    awk -v name="$1" -v a="$2" -v b="$3" -v kind="$4" -v goal="$5" 'BEGIN {
        ratio = b > 0 ? a / b : 0
        if (kind == "ratio")   { met = ratio <= goal; text = "ratio " goal " or less" }
        else if (kind == "ms") { met = a < goal;      text = "under " goal " ms" }
        else {
            split(goal, g, ":")
            met = a < g[1] && ratio <= g[2]
            text = "under " g[1] " ms, ratio " g[2] " or less"
        }
        printf "%-7s ours %6d ms   sqlite3 %6d ms   ratio %5.2f   goal: %-16s %s\n",
            name, a, b, ratio, text, met ? "met" : "MISSED"
        exit !met
    }'
}

# The rows of a query, as the shell prints them.
rows_of() { sqlite3 "$1" "$2"; }

# measure_import TEXT: `lexorunda-bench import` against the shell's .import
# into a staging table of eleven columns. Goal: ratio 1.5 or less.
measure_import() {
    local text=$1 lines start ms shell_ms='' ours_ms='' status=0
    lines=$(wc -l <"$text")
    for _ in $(seq "$runs"); do
        rm -f "$work/staging.sqlite"
        start=$(now_ms)
        sqlite3 "$work/staging.sqlite" \
            "CREATE TABLE staging (c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11);" \
            ".mode tabs" ".import $text staging"
        keep_best shell_ms $(( $(now_ms) - start ))
        ms=$("$bench" import "$text" "$work/imported.sqlite" 2>"$work/import-messages.txt")
        keep_best ours_ms "$ms"
    done
    [ "$(rows_of "$work/staging.sqlite" "SELECT count(*) FROM staging")" = "$lines" ] ||
        { echo "import: sqlite3 did not load all $lines lines" >&2; status=1; }
    [ "$(rows_of "$work/imported.sqlite" "SELECT count(*) FROM flash")" = "$lines" ] ||
        { echo "import: lexorunda did not store all $lines lines" >&2; status=1; }
    rm -f "$work/staging.sqlite" "$work/imported.sqlite"
    report import "$ours_ms" "$shell_ms" ratio 1.5 || status=1
    return $status
}

# The statement that Get runs for a database's saved criteria (the sequence
# numbers of the selected words, in drill order), its values written in.
saved_selection() {
    "$bench" select "$1" --sql 2>/dev/null | sed -n '/^--written$/{n;p;}'
}

# check_selection DB STATEMENT NAME: the shell's rows of the statement must be
# the words that Get selects, in the same order.
check_selection() {
    "$bench" select "$1" --list 2>/dev/null | sed '1,/^--list$/d' >"$work/ours-list.txt"
    sqlite3 "$1" "$2" >"$work/shell-list.txt"
    cmp -s "$work/ours-list.txt" "$work/shell-list.txt" || {
        echo "$3: Get selected $(wc -l <"$work/ours-list.txt") words," \
             "sqlite3 $(wc -l <"$work/shell-list.txt"), or in another order" >&2
        return 1
    }
}

# measure_select DB: Get on the saved criteria against the shell running the
# same statement (sequence numbers only, same order) into /dev/null. Goal:
# ratio 1.2 or less.
measure_select() {
    local db=$1 statement start shell_ms='' ours_ms='' status=0
    statement=$(saved_selection "$db")
    for _ in $(seq "$runs"); do
        keep_best ours_ms "$("$bench" select "$db" 2>/dev/null | sed -n 2p)"
        start=$(now_ms)
        sqlite3 "$db" "$statement" >/dev/null
        keep_best shell_ms $(( $(now_ms) - start ))
    done
    check_selection "$db" "$statement" select || status=1
    report select "$ours_ms" "$shell_ms" ratio 1.2 || status=1
    return $status
}

# measure_open DB: opening the database (connection, saved preferences, font
# checks, Get) against the shell running Get's statement alone into
# /dev/null. Goal: under 50 ms and ratio 1.2 or less.
measure_open() {
    local db=$1 statement start shell_ms='' ours_ms='' selected status=0
    statement=$(saved_selection "$db")
    for _ in $(seq "$runs"); do
        keep_best ours_ms "$("$bench" open "$db" 2>"$work/open-messages.txt")"
        start=$(now_ms)
        sqlite3 "$db" "$statement" >/dev/null
        keep_best shell_ms $(( $(now_ms) - start ))
    done
    selected=$(sed -n 's/^words selected: //p' "$work/open-messages.txt")
    [ "$selected" = "$(sqlite3 "$db" "SELECT count(*) FROM ($statement)")" ] ||
        { echo "open: $selected words selected, not as many as the statement gives" >&2; status=1; }
    report open "$ours_ms" "$shell_ms" ms-ratio 50:1.2 || status=1
    return $status
}

# measure_save DB N: the save of N pending changes (the first N words graded
# right) against the shell running the same N UPDATE statements in one
# transaction on another copy; both copies must end equal. Goal: ratio 1 or
# less.
measure_save() {
    local db=$1 n=$2 start ms shell_ms='' ours_ms='' differ status=0
    for _ in $(seq "$runs"); do
        cp "$db" "$work/ours.sqlite"
        cp "$db" "$work/shell.sqlite"
        ms=$("$bench" save "$work/ours.sqlite" "$n" 2>"$work/save-messages.txt") || {
            echo "save: the save failed:" >&2
            cat "$work/save-messages.txt" >&2
            return 1
        }
        keep_best ours_ms "$ms"
        # The statements that write what the save wrote, one per word.
        {
            echo "BEGIN;"
            rows_of "$work/ours.sqlite" "SELECT 'UPDATE flash SET dbDifficulty = '
                || quote(dbDifficulty) || ', dbSetDiffWordAuto = ' || quote(dbSetDiffWordAuto)
                || ', dbCounter = ' || quote(dbCounter) || ' WHERE dbSequence = ' || dbSequence
                || ';' FROM flash ORDER BY dbSequence LIMIT $n"
            echo "COMMIT;"
        } >"$work/updates.sql"
        start=$(now_ms)
        sqlite3 "$work/shell.sqlite" <"$work/updates.sql"
        keep_best shell_ms $(( $(now_ms) - start ))
    done
    differ=$(rows_of "$work/ours.sqlite" "ATTACH '$work/shell.sqlite' AS shell;
        SELECT count(*) FROM flash JOIN shell.flash AS s USING (dbSequence)
        WHERE flash.dbDifficulty IS NOT s.dbDifficulty OR flash.dbCounter IS NOT s.dbCounter
           OR flash.dbSetDiffWordAuto IS NOT s.dbSetDiffWordAuto")
    [ "$differ" = 0 ] || { echo "save: the two copies differ in $differ words" >&2; status=1; }
    [ "$(rows_of "$work/ours.sqlite" "ATTACH '$db' AS before;
        SELECT count(*) FROM flash JOIN before.flash AS b USING (dbSequence)
        WHERE flash.dbCounter IS NOT b.dbCounter")" = "$n" ] ||
        { echo "save: not all $n words were written" >&2; status=1; }
    rm -f "$work/ours.sqlite" "$work/shell.sqlite"
    report save "$ours_ms" "$shell_ms" ratio 1 || status=1
    return $status
}

# measure_editor DB: File > Modify current database to the first word shown
# against the shell running the editor's list query. Goal: under 100 ms and
# ratio 3 or less.
measure_editor() {
    local db=$1 start shell_ms='' ours_ms='' listed status=0
    for _ in $(seq "$runs"); do
        keep_best ours_ms "$("$bench" editor "$db" 2>"$work/editor-messages.txt")"
        start=$(now_ms)
        sqlite3 "$db" "select dbSequence,dbWord from flash order by dbSequence" >"$work/shell.txt"
        keep_best shell_ms $(( $(now_ms) - start ))
    done
    listed=$(sed -n 's/^words listed: //p' "$work/editor-messages.txt")
    [ "$listed" = "$(wc -l <"$work/shell.txt")" ] ||
        { echo "editor: $listed words listed, sqlite3 found $(wc -l <"$work/shell.txt")" >&2; status=1; }
    report editor "$ours_ms" "$shell_ms" ms-ratio 100:3 || status=1
    return $status
}

# measure_print DB SMALL LARGE: File > Print of the word list of the first
# SMALL and of the first LARGE words into a PDF file; printing grows with the
# words when the large list takes at most 12 times as long as the small one
# (for ten times the words). Prints one line with both times and their ratio.
measure_print() {
    local db=$1 small=$2 large=$3 ms small_ms='' large_ms='' status=0
    for _ in $(seq "$runs"); do
        ms=$("$bench" print "$db" "$small" 2>"$work/print-messages.txt") ||
            { echo "print: the print of $small words failed:" >&2; cat "$work/print-messages.txt" >&2; return 1; }
        keep_best small_ms "$ms"
        ms=$("$bench" print "$db" "$large" 2>"$work/print-messages.txt") ||
            { echo "print: the print of $large words failed:" >&2; cat "$work/print-messages.txt" >&2; return 1; }
        keep_best large_ms "$ms"
    done
    awk -v s="$small" -v l="$large" -v a="$small_ms" -v b="$large_ms" 'BEGIN {
        ratio = a > 0 ? b / a : b
        met = ratio <= 12
        printf "%-7s %6d words %6d ms   %6d words %6d ms   ratio %5.2f   goal: %-16s %s\n",
            "print", s, a, l, b, ratio, "ratio 12 or less", met ? "met" : "MISSED"
        exit !met
    }' || status=1
    return $status
}

# measure_export DB: File > Export database into a file against the shell
# writing the same ten columns of the same ordered select to a file in tab
# mode; the two files must be equal byte for byte. Goal: ratio 1.5 or less.
measure_export() {
    local db=$1 start ms shell_ms='' ours_ms='' status=0
    for _ in $(seq "$runs"); do
        rm -f "$work/ours-export.txt" "$work/shell-export.txt"
        ms=$("$bench" export "$db" "$work/ours-export.txt" 2>"$work/export-messages.txt") || {
            echo "export: the export failed:" >&2
            cat "$work/export-messages.txt" >&2
            return 1
        }
        keep_best ours_ms "$ms"
        start=$(now_ms)
        sqlite3 "$db" ".mode tabs" ".headers off" ".once $work/shell-export.txt" \
            "SELECT dbGK, dbType, dbFrequency, dbWord, dbMeaning, dbPrincipalParts, dbSayWordFile,
                    dbCounter, dbDifficulty, dbSetDiffWordAuto
             FROM flash ORDER BY dbChapter, dbSequence"
        keep_best shell_ms $(( $(now_ms) - start ))
    done
    cmp -s "$work/ours-export.txt" "$work/shell-export.txt" ||
        { echo "export: the two files differ" >&2; cmp "$work/ours-export.txt" "$work/shell-export.txt" >&2; status=1; }
    rm -f "$work/ours-export.txt" "$work/shell-export.txt"
    report export "$ours_ms" "$shell_ms" ratio 1.5 || status=1
    return $status
}

# measure_long DB LENGTH: a database whose meanings are runs of LENGTH
# letters without a place to break. File > Modify current database to its
# first word shown, which must show the whole meaning, and File > Print of the
# first word's list into a PDF file. One line each; goal: under 1000 ms.
measure_long() {
    local db=$1 length=$2 ms editor_ms='' print_ms='' shown status=0
    for _ in $(seq "$runs"); do
        ms=$("$bench" editor "$db" 2>"$work/long-editor-messages.txt") ||
            { echo "long editor: the editor failed:" >&2; cat "$work/long-editor-messages.txt" >&2; return 1; }
        keep_best editor_ms "$ms"
        ms=$("$bench" print "$db" 1 2>"$work/long-print-messages.txt") ||
            { echo "long print: the print failed:" >&2; cat "$work/long-print-messages.txt" >&2; return 1; }
        keep_best print_ms "$ms"
    done
    shown=$(sed -n 's/^meaning shown: \([0-9]*\) characters$/\1/p' "$work/long-editor-messages.txt")
    [ "$shown" = "$length" ] ||
        { echo "long editor: a meaning of $shown characters shown, not $length" >&2; status=1; }
    awk -v n="$length" -v e="$editor_ms" -v p="$print_ms" 'BEGIN {
        missed = 0
        split("editor print", names, " ")
        times[1] = e; times[2] = p
        for (i = 1; i <= 2; i++) {
            met = times[i] < 1000
            if (!met) missed = 1
            printf "%-7s a meaning of %d letters without a break %6d ms   goal: %-16s %s\n",
                names[i], n, times[i], "under 1000 ms", met ? "met" : "MISSED"
        }
        exit missed
    }' || status=1
    return $status
}
