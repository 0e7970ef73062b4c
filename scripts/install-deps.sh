#!/bin/sh
# install-deps.sh: installs the Debian packages that building and playing the game need, and with
# `test` also those that testing, the benchmarks and the web version need.
# Usage: scripts/install-deps.sh [run|test]   (default: run)
# Does nothing when every package is already present; uses sudo when not run as root.
set -eu

# Building the game and its assets, and playing it.
PACKAGES="cmake g++ make pkg-config \
libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
libpugixml-dev nlohmann-json3-dev libvorbis-dev libogg-dev libpng-dev libjpeg-dev fonts-dejavu-core \
fontconfig python3-fonttools"

# clang and its runtime libraries build the sanitizer and fuzzing half of `make test`, clang-format
# checks the layout of the sources; emscripten,
# dpkg-dev (for Debian's sources of the web libraries) and chromium build and test the web version,
# brotli makes the web site's compressed copies.
TEST_PACKAGES="clang libclang-rt-14-dev clang-format libgtest-dev libgmock-dev libbenchmark-dev python3 \
libfreetype-dev emscripten chromium dpkg-dev brotli"

case "${1:-run}" in
  run) ;;
  test) PACKAGES="$PACKAGES $TEST_PACKAGES" ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

# The browser test's client comes from npm; a node from elsewhere may bring its own npm.
if [ "${1:-run}" = test ]; then
  command -v npm >/dev/null 2>&1 || missing="$missing npm"
fi

[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
