#!/bin/sh
# install-deps.sh: installs the Debian packages that building, testing and running the game need.
# Does nothing when every package is already present; uses sudo when not run as root.
set -eu

# clang and its runtime libraries build the sanitizer and fuzzing half of `make test`; brotli
# makes the web site's compressed copies.
PACKAGES="cmake g++ make pkg-config clang libclang-rt-14-dev \
libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev \
libvorbis-dev libogg-dev libpng-dev fonts-dejavu-core fontconfig python3 \
libfreetype-dev emscripten chromium dpkg-dev brotli"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

# The browser test's client comes from npm; a node from elsewhere may bring its own npm.
command -v npm >/dev/null 2>&1 || missing="$missing npm"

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
