#!/bin/sh
# build-web.sh: builds the web version into WEB_DIR/site from the desktop build's assets: the
# game and its packages in WEB_DIR/stage, published with hashed names and compressed copies.
# Usage: scripts/build-web.sh [BUILD_DIR] [WEB_DIR]   (defaults: build, build-web)
# The libraries come from scripts/build-web-libs.sh (cached); a failure says so and exits 1.
set -eu

BUILD=${1:-build}
WEB=${2:-build-web}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"

fail() {
  echo "web: $* - the web version cannot be built on this machine" >&2
  exit 1
}

[ -d "$BUILD/assets" ] || fail "no generated assets in $BUILD/assets (build the desktop game first)"
PREFIX=$(JOBS=$JOBS ./scripts/build-web-libs.sh "$WEB/libs" | tail -n1) ||
  fail "the web libraries did not build (see the lines above)"
mkdir -p "$WEB/stage"
# What the menu needs is downloaded before the start; the rest waits in packages of the site.
python3 scripts/pack-web-assets.py "$BUILD/assets" "$WEB/core-assets" "$WEB/stage" ||
  fail "the assets could not be split into packages"
# PELLMARK_WERROR=ON in the environment (as `make test` sets it) makes every warning an error.
emcmake cmake -S . -B "$WEB" -DPELLMARK_WEB=ON -DCMAKE_BUILD_TYPE=Release \
  -DPELLMARK_WERROR="${PELLMARK_WERROR:-OFF}" \
  -DPELLMARK_WEB_LIBS="$PREFIX" -DPELLMARK_WEB_ASSETS="$(cd "$WEB/core-assets" && pwd)" \
  -DPELLMARK_WEB_ICON="$(cd "$BUILD" && pwd)/desktop/pellmark.png" \
  -DPELLMARK_WEB_ICONS="$(cd "$BUILD" && pwd)/web-icons" >"$WEB/configure.log" 2>&1 ||
  fail "configuring failed, see $WEB/configure.log"
cmake --build "$WEB" -j "$JOBS" || fail "compiling the game for the web failed"
# The files named by their content, with their compressed copies, and the worker told its build.
JOBS=$JOBS python3 scripts/publish-web-site.py "$WEB/stage" "$WEB/site" ||
  fail "the site could not be published from $WEB/stage"
echo "web: the site is in $WEB/site"
