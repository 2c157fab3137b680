#!/usr/bin/env bash
# The speed figures of two commits side by side: builds both Release binaries with the benchmarks
# (each in a worktree of its own under a temporary folder), runs every figure of both
# interleaved, round after round, and prints a markdown table of the medians with the ratio,
# the aim and whether the later commit meets it.
#
# Usage: tools/speed-table.sh [--rounds N] [--work DIR] [BEFORE [AFTER]]
#   BEFORE  default 84eeff0, the last commit before the speed work on the benchmarks, the
#           autoplay, the save writes, the moving map, the battle step and the neighbour query
#   AFTER   default HEAD
#   --rounds N  rounds of every figure (default 5); each figure's cell is the median
#   --work DIR  build there and keep it (a second run reuses the builds); default: a temporary
#               folder removed at the end
# Not run by ./test. Figures need a quiet machine: the runs alternate between the two commits
# so that a load that comes and goes weighs on both alike.
set -euo pipefail

before_ref=84eeff0
after_ref=HEAD
rounds=5
work=""
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) if [ -z "${got_before:-}" ]; then before_ref="$1"; got_before=1; else after_ref="$1"; fi
       shift ;;
  esac
done
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "--rounds takes a whole number" >&2; exit 2; }

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cd "$repo"

# What the builds and the counts need, and the Debian packages that bring it.
missing=()
for tool in git:git cmake:cmake ninja:ninja-build c++:g++ python3:python3 strace:strace; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed" ||
  missing+=(libbenchmark-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Missing: ${missing[*]}; install them with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

before=$(git rev-parse --short=10 "$before_ref^{commit}")
after=$(git rev-parse --short=10 "$after_ref^{commit}")
if [ -z "$work" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/speed-table.XXXXXX")
  trap 'git worktree remove --force "$work/before" 2>/dev/null || true
        git worktree remove --force "$work/after" 2>/dev/null || true
        rm -rf "$work"' EXIT
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)
rm -rf "$work/runs"  # a kept folder's earlier figures must not stand in for missing ones
mkdir "$work/runs"

benches=(BattleStepBench RenderWorldBench NeighbourQueryBench CampaignStartBench AiTurnBench)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-3}

# Checks out COMMIT into work/SIDE and builds the game and the benchmarks it has.
build() {
  local side=$1 commit=$2 tree="$work/$1"
  if [ "$(git -C "$tree" rev-parse --short=10 HEAD 2>/dev/null)" != "$commit" ]; then
    git worktree remove --force "$tree" 2>/dev/null || rm -rf "$tree"
    git worktree add --detach "$tree" "$commit" >/dev/null
  fi
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$work"  # the two trees share their cached objects
  fi
  cmake -S "$tree" -B "$tree/build/rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBF_BENCH=ON \
    -DBF_TESTS=OFF "${launcher[@]}" >"$work/runs/$side-configure.log"
  local targets=(borderfall)
  for bench in "${benches[@]}"; do
    [ -f "$tree/bench/$bench.cpp" ] && targets+=("$bench")
  done
  echo "building $side ($commit): ${targets[*]}" >&2
  local log="$work/runs/$side-build.log"
  cmake --build "$tree/build/rel" -j "$jobs" --target "${targets[@]}" >"$log" ||
    { tail -30 "$log" >&2; exit 1; }
}
build after "$after"
build before "$before"

autoplay_args=(--headless --autoplay --battles 10 --seed 7 --country France)

# One timed autoplay run: the game's summary line, then the wall and CPU seconds.
autoplay() {
  local side=$1 round=$2 data
  data=$(mktemp -d "$work/runs/data.XXXXXX")
  local out="$work/runs/$side-autoplay-$round"
  (
    cd "$work/$side/build/rel"
    TIMEFORMAT='%R %U %S'
    { time ./borderfall "${autoplay_args[@]}" --data-dir "$data" >"$out.txt" 2>"$out.err"; } \
      2>"$out.time"
  ) || echo "$side autoplay round $round failed: see $out.err" >&2
  rm -rf "$data"
}

# The file writes of one autoplay run, counted by the kernel: every fsync, and every rename
# that puts a finished save file in place (the store writes a temporary file and renames it).
count_writes() {
  local side=$1 data
  data=$(mktemp -d "$work/runs/data.XXXXXX")
  (
    cd "$work/$side/build/rel"
    strace -f -qq -s 4096 -e trace=fsync,fdatasync,rename,renameat,renameat2 \
      -o "$work/runs/$side-strace.txt" ./borderfall "${autoplay_args[@]}" --data-dir "$data" \
      >/dev/null 2>&1
  ) || echo "$side autoplay under strace failed" >&2
  rm -rf "$data"
}

# One run of a benchmark program, its results as JSON (the programs find the assets from where
# they were built).
bench() {
  local side=$1 name=$2 round=$3 program="$work/$1/build/rel/$2"
  local out="$work/runs/$side-$name-$round"
  [ -x "$program" ] || return 0
  local filter=.
  case "$name" in
    NeighbourQueryBench) filter=BM_RegionNeighbourQuery ;;
    AiTurnBench) filter='^AiTurn(AsPlayed)?$' ;;
  esac
  (cd "$work/$side/build/rel" && "$program" --benchmark_filter="$filter" \
    --benchmark_out="$out.json" --benchmark_out_format=json >/dev/null 2>"$out.err") ||
    echo "$side $name round $round failed: see $out.err" >&2
}

for ((round = 1; round <= rounds; round++)); do
  # Odd rounds run the earlier commit first, even rounds the later one.
  if ((round % 2)); then order=(before after); else order=(after before); fi
  echo "round $round of $rounds" >&2
  for side in "${order[@]}"; do autoplay "$side" "$round"; done
  for name in "${benches[@]}"; do
    for side in "${order[@]}"; do bench "$side" "$name" "$round"; done
  done
done
for side in before after; do count_writes "$side"; done

git diff --name-only "$before" "$after" -- bench >"$work/runs/changed-benches.txt"
python3 "$repo/tools/speed-table.py" "$work" "$rounds" "$before" "$after" |
  tee "$work/runs/table.md"
echo >&2
echo "reproduce: tools/speed-table.sh --rounds $rounds $before $after" >&2
