#!/usr/bin/env bash
# Loading and listing a generated file of about 100 MB through the batch tool as a user runs it
# (`telmora-batch list FILE > /dev/null`, process start included), side by side with `wc -l` on the same
# file in the page cache; then parsing every section through the index.
#   bench/run_load_bench.sh [MEGABYTES] [RUNS]
# Targets: list at most 3 x the time of wc -l and at least 1 GB/s; peak memory at most 0.3 x the file size
# beyond the file's own mapping; parsing every section at least 600 MB/s.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/bench/load_bench
batch=build/telmora-batch
[ -x "$bench" ] && [ -x "$batch" ] || { echo "build first: cmake --build build --target load_bench telmora-batch"; exit 1; }
runs=${2:-3}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
file="$dir/gross.h"
"$bench" generate "$file" "${1:-100}" 20
bytes=$(stat -c %s "$file")
sync "$file"            # written out: no write-back running beside the measurements
cat "$file" > /dev/null # into the page cache, for every contender alike
# One untimed run of each: the first mapping of pages just written costs the kernel extra work once.
wc -l "$file" > /dev/null
"$batch" list "$file" > /dev/null

# Wall time of one command in microseconds, its output thrown away.
micros() {
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

echo "machine load: $(uptime)"
ratios=()
for run in $(seq "$runs"); do
    wc_us=$(micros wc -l "$file")
    list_us=$(micros "$batch" list "$file")
    awk -v b="$bytes" -v w="$wc_us" -v l="$list_us" -v r="$run" 'BEGIN {
        printf "run %d: wc -l %.1f ms (%.2f GB/s), telmora-batch list %.1f ms (%.2f GB/s), ratio %.2f\n",
               r, w / 1000, b / w / 1000, l / 1000, b / l / 1000, l / w }'
    ratios+=("$(awk -v w="$wc_us" -v l="$list_us" 'BEGIN { printf "%.2f", l / w }')")
done
echo "median ratio: $(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }')"

peak_kb=$(/usr/bin/time -f %M "$batch" list "$file" 2>&1 > /dev/null | tail -1)
awk -v b="$bytes" -v k="$peak_kb" 'BEGIN {
    printf "peak memory of telmora-batch list: %.1f MB, %.1f MB beyond the %.1f MB file = %.2f x the file\n",
           k / 1024, (k * 1024 - b) / 1048576, b / 1048576, (k * 1024 - b) / b }'
for run in $(seq "$runs"); do "$bench" parse "$file"; done
