#!/bin/sh
# run.sh: runs every fuzz target of a build folder at once for a bounded time, each from its seeds
# in tests/fuzz/seeds/; fails when any target finds a crash, a hang, a leak or a sanitizer report.
#   tests/fuzz/run.sh BUILD_DIR SECONDS TARGET...
# What a target learns goes into BUILD_DIR/fuzz/TARGET/corpus (kept between runs, never into the
# repository); an input that failed is written next to it and named in the output.
set -u

if [ $# -lt 3 ]; then
  echo "usage: $0 BUILD_DIR SECONDS TARGET..." >&2
  exit 2
fi
build=$1
seconds=$2
shift 2
seeds="$(cd "$(dirname "$0")" && pwd)/seeds"

pids=""
for target in "$@"; do
  binary="$build/tests/fuzz/pellmark_fuzz_$target"
  if [ ! -x "$binary" ]; then
    echo "fuzz: $binary is not built" >&2
    exit 2
  fi
  work="$build/fuzz/$target"
  rm -f "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$work/log"
  mkdir -p "$work/corpus"
  # A hang is an input that takes more than 10 s; memory beyond 2 GB is a fault too.
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$seeds/$target" >"$work/log" 2>&1 &
  pids="$pids $!:$target"
done

failed=0
for entry in $pids; do
  pid=${entry%%:*}
  target=${entry#*:}
  log="$build/fuzz/$target/log"
  if wait "$pid"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $target: ${runs:-?} inputs in ${seconds} s, nothing found"
  else
    failed=1
    echo "fuzz $target FAILED; the end of $log:"
    tail -n 60 "$log"
  fi
done
exit $failed
