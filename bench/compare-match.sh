#!/usr/bin/env bash
# Runs two builds' match_bench side by side, alternating, pinned to one core, and prints each
# run's figures with the machine's load, then the medians of each build. Another helper's build
# on the same machine slows both alike, so compare the two columns of one run of this script.
# Usage: bench/compare-match.sh OLD_MATCH_BENCH NEW_MATCH_BENCH [ROUNDS] [CORE]
set -euo pipefail
old=$1
new=$2
rounds=${3:-5}
core=${4:-$(($(nproc) - 2))}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

run() {  # label binary round
    local out="$tmp/$1-$3.json"
    taskset -c "$core" "$2" --benchmark_format=json --benchmark_out="$out" \
        --benchmark_out_format=json >/dev/null 2>&1
    python3 - "$out" "$1" "$(cut -d' ' -f1 /proc/loadavg)" <<'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
b = {x["name"].split("/")[0]: x for x in data["benchmarks"]}
m, f, r = b["BM_AutoplayedMatch"], b["BM_MatchFrameMidRally"], b["BM_ReloadBetweenPoints"]
print(f'{sys.argv[2]:4} load {sys.argv[3]:>6}  speedup {m["speedup"]:7.1f}x  '
      f'match {m["real_time"]:6.1f} ms wall {m["cpu_time"]:6.1f} ms cpu  '
      f'mid-rally p50 {f["p50_ms"]:.3f} p99 {f["p99_ms"]:.3f} max {f["max_ms"]:.3f} ms  '
      f'reload p50 {r["p50_ms"]:.2f} max {r["max_ms"]:.2f} ms')
EOF
}

for i in $(seq 1 "$rounds"); do
    run old "$old" "$i" | tee -a "$tmp/old.txt"
    run new "$new" "$i" | tee -a "$tmp/new.txt"
done
for which in old new; do
    python3 - "$tmp/$which.txt" "$which" <<'EOF'
import re, statistics, sys
rows = open(sys.argv[1]).read().splitlines()
def col(pattern):
    return statistics.median(float(re.search(pattern, r).group(1)) for r in rows)
print(f'median {sys.argv[2]}: speedup {col(r"speedup +([0-9.]+)x"):.1f}x, '
      f'cpu {col(r"wall +([0-9.]+) ms cpu"):.1f} ms a match, '
      f'mid-rally p99 {col(r"p99 ([0-9.]+)"):.3f} ms, '
      f'reload max {col(r"reload p50 [0-9.]+ max ([0-9.]+)"):.2f} ms')
EOF
done
