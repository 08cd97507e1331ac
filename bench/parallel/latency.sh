#!/usr/bin/env bash
# The program's latency per Hugoniot locus: a batch script of 200
# "Hugoniot at point: ..." lines at different points against a script of one
# line, both timed whole, at 127^2 and 400^2, on one thread and with the
# default thread count, on an idle machine and with every processor kept
# busy by background processes that this script starts and stops.
#
# Usage: bench/parallel/latency.sh [build directory, default build]
set -euo pipefail
build=${1:-build}
zul="$build/bin/zul"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${busy:-}" ] && kill $busy 2>/dev/null || true' EXIT

script() {  # script <resolution> <number of loci>
  echo "# Tamsin Model"
  echo "WorkArea Resol.: $1 $1"
  local k
  for ((k = 0; k < $2; ++k)); do
    printf 'Hugoniot at point: %.4f %.4f\n' "$(echo "0.05 + 0.004 * $k" | bc -l)" \
      "$(echo "0.3 + 0.002 * ($k % 50)" | bc -l)"
  done
}

seconds() {  # seconds <input> <threads or empty>: the least of three runs
  local best=999999999999 t s e
  for _ in 1 2 3; do
    s=$(date +%s%N)
    if [ -n "$2" ]; then
      "$zul" -p batch -i "$1" -o "$work/out" --n_threads "$2" >/dev/null 2>&1
    else
      "$zul" -p batch -i "$1" -o "$work/out" >/dev/null 2>&1
    fi
    e=$(date +%s%N)
    t=$(( (e - s) / 1000 ))
    [ "$t" -lt "$best" ] && best=$t
  done
  echo "$best"
}

measure() {  # measure <label>
  local n threads one many
  for n in 127 400; do
    script "$n" 1 >"$work/one.in"
    script "$n" 200 >"$work/many.in"
    for threads in 1 ""; do
      one=$(seconds "$work/one.in" "$threads")
      many=$(seconds "$work/many.in" "$threads")
      printf '%-5s %4s^2 threads %-8s one line %8.1f ms, 200 lines %9.1f ms: %7.2f ms per locus\n' \
        "$1" "$n" "${threads:-default}" "$(echo "$one / 1000" | bc -l)" "$(echo "$many / 1000" | bc -l)" \
        "$(echo "($many - $one) / 199 / 1000" | bc -l)"
    done
  done
}

echo "OMP_WAIT_POLICY=${OMP_WAIT_POLICY:-(unset: the program sets passive)}"
measure idle
busy=""
for ((k = 0; k < $(nproc); ++k)); do
  (while :; do :; done) &
  busy="$busy $!"
done
sleep 0.2
measure busy
kill $busy
busy=""
