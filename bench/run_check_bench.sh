#!/usr/bin/env bash
# Generates a file of about 100 MB (MEGABYTES, first argument) and measures "telmora-batch check" on it,
# process start included; the target is 300 MB/s or more.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/bench/load_bench
batch=build/telmora-batch
[ -x "$bench" ] && [ -x "$batch" ] || { echo "build first: cmake --build build --target load_bench telmora-batch"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
file="$dir/gross.h"
"$bench" generate "$file" "${1:-100}" 20
cat "$file" > /dev/null # into the page cache
bytes=$(stat -c %s "$file")
# Wall-clock time is the figure; the CPU time beside it tells what the tool itself took when other
# work shares the machine.
for i in 1 2 3; do
    status=0
    /usr/bin/time -f "%e %U %S" -o "$dir/time" "$batch" check "$file" > "$dir/befunde.txt" || status=$?
    read -r real user sys < "$dir/time"
    printf 'check: %.1f MB in %.3f s = %.0f MB/s (CPU %.2f s = %.0f MB/s; exit status %d, %d findings)\n' \
        "$(echo "$bytes / 1048576" | bc -l)" "$real" "$(echo "$bytes / 1048576 / $real" | bc -l)" \
        "$(echo "$user + $sys" | bc -l)" "$(echo "$bytes / 1048576 / ($user + $sys)" | bc -l)" "$status" \
        "$(wc -l < "$dir/befunde.txt")"
done
head -3 "$dir/befunde.txt"
