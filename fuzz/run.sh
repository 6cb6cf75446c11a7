#!/usr/bin/env bash
# Fuzzes the solver programs through standard input with AFL++, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and reports per program: executions, crashes, hangs, and where the
# findings are.
#
#   fuzz/run.sh [SECONDS] [PROBLEM | PROGRAM ...] [--install-missing]      (in any order)
#
# AFL++ must be installed (Debian: apt-get install afl++); --install-missing installs it with
# apt-get when it is missing, and nothing is installed otherwise.
# SECONDS per program, default 60. Every program of programs.txt is fuzzed unless problems or
# programs are named. The fuzzer starts from small instances that tools/gen writes, one for every
# kind it knows (fuzz/seeds.py).
# Environment:
#   FUZZ_JOBS           programs fuzzed at once (default: the cores, at most 4)
#   FUZZ_TIMEOUT_MS     afl-fuzz's time-out for one run (default 250; a run over 1 s is a hang)
#   FUZZ_HANG_SECONDS   time-out of the re-run that tells a slow input from a real hang (default 30)
#
# Exit status: 0 no crash and no real hang, 1 a crash or a real hang, 2 misuse (unknown name or
# option, AFL++ missing), 130, 143 or 129 interrupted (SIGINT, SIGTERM, SIGHUP).
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: fuzz/run.sh [SECONDS] [PROBLEM | PROGRAM ...] [--install-missing]"
seconds=60
names=()
install=no
for arg in "$@"; do
  case $arg in
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    --install-missing) install=yes ;;
    -*) echo "fuzz: unknown option $arg; $usage" >&2; exit 2 ;;
    *[!0-9]*) names+=("$arg") ;;
    0*) echo "fuzz: SECONDS must be a whole number from 1; $usage" >&2; exit 2 ;;
    *) seconds=$arg ;;
  esac
done
cores=$(nproc)
jobs=${FUZZ_JOBS:-$((cores < 4 ? cores : 4))}
timeout_ms=${FUZZ_TIMEOUT_MS:-250}
build=build-fuzz

# The programs, as problem/program (programs.txt).
mapfile -t entries < <(grep '^[a-z]' programs.txt)
programs=()
for entry in "${entries[@]}"; do
  if [ ${#names[@]} -eq 0 ]; then
    programs+=("${entry#*/}")
  else
    for name in "${names[@]}"; do
      if [ "$name" = "${entry%/*}" ] || [ "$name" = "${entry#*/}" ]; then programs+=("${entry#*/}"); break; fi
    done
  fi
done
for name in "${names[@]}"; do
  printf '%s\n' "${entries[@]}" | grep -qx "$name/.*\|.*/$name" ||
    { echo "fuzz: no problem or program '$name' (programs: ${entries[*]#*/})" >&2; exit 2; }
done

if ! command -v afl-fuzz >/dev/null || ! command -v afl-clang-fast++ >/dev/null; then
  if [ "$install" = no ]; then
    echo "fuzz: AFL++ is missing; fuzz/run.sh --install-missing installs it (or: apt-get install afl++)" >&2
    exit 2
  fi
  [ "$(id -u)" = 0 ] || { echo "fuzz: AFL++ is missing; install the Debian package afl++ as root" >&2; exit 2; }
  echo "installing afl++"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq afl++ >/dev/null
fi

# A build of its own: the AFL compiler wrapper, both sanitizers, no tests, fuzz.cmake's flags.
export AFL_QUIET=1
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=afl-clang-fast++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSOLVERS_SANITIZE=ON -DBUILD_TESTING=OFF -DCMAKE_PROJECT_INCLUDE="$PWD/fuzz/fuzz.cmake" >/dev/null
cmake --build "$build" -j4 --target "${programs[@]}" >/dev/null

# AFL wants the sanitizers to abort (a crash it can see) and not symbolize. Leak checks stay off
# (each exit would pay for them), and a single allocation above 2 GiB is refused, so an input with a
# huge size meets the program's own refusal path at once instead of filling the machine.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=2048:malloc_context_size=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0:print_stacktrace=0
# Settings of the machine AFL would otherwise ask to change: no CPU frequency check, no core
# binding (programs in parallel on a shared or small machine), a core_pattern that pipes is fine.
export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_FAST_CAL=1

findings="$build/findings"
seeds="$build/seeds"
rm -rf "$seeds"
python3 fuzz/seeds.py "$seeds" "${programs[@]}"
mkdir -p "$findings"
pids=()
stop() { for pid in "${pids[@]}"; do kill -INT "$pid" 2>/dev/null || true; done; }
interrupted() {
  trap '' INT TERM HUP
  stop
  wait
  echo "fuzz: interrupted" >&2
  exit "$1"
}
trap 'interrupted 130' INT
trap 'interrupted 143' TERM
trap 'interrupted 129' HUP

echo "fuzzing ${programs[*]}: $seconds s each, $jobs at once, time-out $timeout_ms ms"
running=0
for p in "${programs[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  rm -rf "${findings:?}/$p"
  afl-fuzz -i "$seeds/$p" -o "$findings/$p" -x fuzz/dict.txt -m none -t "$timeout_ms" -V "$seconds" \
    -- "$build/bin/$p" >"$findings/$p.log" 2>&1 &
  pids+=($!)
  running=$((running + 1))
done
for pid in "${pids[@]}"; do wait "$pid" || true; done
trap - INT TERM HUP

python3 fuzz/triage.py "$build" "${programs[@]}"
