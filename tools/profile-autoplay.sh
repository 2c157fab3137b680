#!/usr/bin/env bash
# Where the headless game spends its time: records a perf profile of the autoplay (10 battles,
# seed 7, France, from an empty data folder) and prints the top five symbols by their own
# samples (self) and with what they call (children).
#
# Usage: tools/profile-autoplay.sh [--out DIR] [BORDERFALL]
#   BORDERFALL  the game binary to profile; default: the Release build in build/rel, configured
#               if need be and brought up to date first
#   --out DIR   where perf.data and the reports go (default build/profile-autoplay)
# Not run by ./test.
set -euo pipefail

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
out="$repo/build/profile-autoplay"
game=""
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) game="$1"; shift ;;
  esac
done

missing=()
for tool in perf:linux-perf cmake:cmake ninja:ninja-build; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Missing: ${missing[*]}; install them with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

if [ -z "$game" ]; then
  build="$repo/build/rel"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBF_BENCH=ON \
      "${launcher[@]}" >/dev/null
  fi
  cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-3}" --target borderfall >/dev/null
  game="$build/borderfall"
fi
game=$(realpath "$game")

mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The calls are walked from copies of the stack and the unwind tables every build has, so a
# Release build without frame pointers shows its children too.
perf record -q -F 999 --call-graph dwarf,16384 -o "$out/perf.data" -- "$game" --headless \
  --autoplay --battles 10 --seed 7 --country France --data-dir "$data" >"$out/autoplay.txt" \
  2>"$out/autoplay.log"
tail -1 "$out/autoplay.txt"

# The symbols every sample passes through on its way to the work: start-up, the headless
# runner, the bot's loop, the engine's frame and the way into the kernel.
trunk='\] (_start|__libc_start.*|main|Application::Main|HeadlessRunner::Run|.*RunAutoplay|'
trunk+='Autoplay::Run|Autoplay::Act|ScriptedInput::RunFrames|Engine::Tick|Engine::Run|'
trunk+='do_syscall_64|entry_SYSCALL_64.*) *$'

# The top five symbols of the report sorted one way or the other (template arguments left out).
top() {
  local file=$1
  shift
  perf report -i "$out/perf.data" --stdio -q -g none --sort symbol "$@" 2>/dev/null \
    >"$out/$file"
  sed -E 's/[ -]+$//; :a; s/<[^<>]*>//g; ta' "$out/$file" | grep -v '^ *$' | grep -Ev "$trunk" |
    sed -n '1,5p'
}
echo
echo "Top five by self (share of the samples in the symbol itself):"
top report-self.txt --no-children
echo
echo "Top five by children (share of the samples in the symbol and what it calls, then self),"
echo "below the frame's trunk (start-up, the bot's loop, Engine::Tick):"
top report-children.txt --children
echo
echo "Profile: $out/perf.data (perf report -i $out/perf.data)"
