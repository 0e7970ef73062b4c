#!/bin/sh
# build-web-libs.sh: builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType, libogg and libvorbis
# from Debian's source packages as WebAssembly static libraries, cached outside the clone.
#
# Usage: scripts/build-web-libs.sh WORK_DIR
#   WORK_DIR holds the private apt state and the unpacked sources (e.g. build-web/libs).
# Prints the install prefix (include/, lib/) on its last line of standard output.
# The prefix lives in ${XDG_CACHE_HOME:-~/.cache}/pellmark-web/<source versions>/, so every clone
# on the machine reuses one build; it is only used once its "complete" stamp is written.
set -eu

WORK=${1:?usage: build-web-libs.sh WORK_DIR}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
SCRIPT_SUM=$(sha256sum "$0" | cut -c1-12)
CACHE_ROOT=${XDG_CACHE_HOME:-$HOME/.cache}/pellmark-web
# Emscripten's JS tools need Debian's node modules (acorn) even when another node is on PATH.
export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"

say() { echo "build-web-libs: $*" >&2; }
fail() {
  say "FAILED: $*"
  exit 1
}

command -v emcc >/dev/null || fail "emcc not found (install Debian's emscripten: scripts/install-deps.sh)"
command -v dpkg-source >/dev/null || fail "dpkg-source not found (install dpkg-dev)"
mkdir -p "$WORK"
WORK=$(cd "$WORK" && pwd)

# A private apt: its own source list (deb-src twins of the machine's Debian entries), lists and
# cache under WORK, so the system's own lists are never touched.
APT=$WORK/apt
mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$APT/sources.list.d" "$APT/prefs.d"
{
  echo "Dir::State \"$APT\";"
  echo "Dir::State::Lists \"$APT/lists\";"
  echo "Dir::State::status \"/var/lib/dpkg/status\";"
  echo "Dir::Cache \"$APT/cache\";"
  echo "Dir::Etc::SourceList \"$APT/sources.list\";"
  echo "Dir::Etc::SourceParts \"$APT/sources.list.d\";"
  echo "Dir::Etc::PreferencesParts \"$APT/prefs.d\";"
  echo "Acquire::Languages \"none\";"
  # As root apt downloads as the _apt user, who cannot write into this folder.
  [ "$(id -u)" -eq 0 ] && echo "APT::Sandbox::User \"root\";"
} >"$APT/apt.conf"
export APT_CONFIG="$APT/apt.conf"

: >"$APT/sources.list"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]\+\(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list >>"$APT/sources.list"
fi
for f in /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]\+\(.*debian.*\)$/deb-src \1/p' "$f" >>"$APT/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  # One deb822 stanza at a time: keep Debian's, turn their binary type into a source one.
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" \
    >"$APT/sources.list.d/$(basename "$f")"
done
[ -s "$APT/sources.list" ] || grep -qs deb-src "$APT"/sources.list.d/*.sources ||
  fail "no Debian archive found in the machine's apt sources"

# The sources are those of the installed -dev packages, which the desktop build uses: their
# versions name the cache folder, so a cached build is found without the network. Only a
# missing build reads Debian's source index and fetches the sources.
DEV_PACKAGES="libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfreetype-dev \
  libogg-dev libvorbis-dev libpugixml-dev"
versions=""
for dev in $DEV_PACKAGES; do
  src_ver=$(dpkg-query -W -f='${db:Status-Status} ${source:Package}_${source:Version}' "$dev" 2>/dev/null |
    sed -n 's/^installed //p')
  [ -n "$src_ver" ] || fail "$dev is not installed (scripts/install-deps.sh installs it)"
  versions="$versions $src_ver"
done
EMCC_VERSION=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
KEY=$(echo "$versions" | sed 's/^ //; s/ /-/g; s/+dfsg//g; s/lib//g')-emcc$EMCC_VERSION-$SCRIPT_SUM
PREFIX=$CACHE_ROOT/$KEY

if [ -f "$PREFIX/complete" ]; then
  say "using the cached libraries in $PREFIX"
  echo "$PREFIX"
  exit 0
fi

mkdir -p "$CACHE_ROOT"
exec 9>"$CACHE_ROOT/.lock"
flock 9
if [ -f "$PREFIX/complete" ]; then # another clone built them while this one waited
  echo "$PREFIX"
  exit 0
fi
rm -rf "$PREFIX"
mkdir -p "$PREFIX/include" "$PREFIX/lib"
start=$(date +%s)

SRC=$WORK/src
rm -rf "$SRC" "$WORK/build"
mkdir -p "$SRC"
say "reading Debian's source index"
apt-get -q update >"$WORK/apt-update.log" 2>&1 || fail "apt-get update failed, see $WORK/apt-update.log"
for src_ver in $versions; do
  p=${src_ver%%_*}
  say "fetching the source of $p ${src_ver#*_}"
  (cd "$SRC" && apt-get source -q "$p=${src_ver#*_}" >"$WORK/source-$p.log" 2>&1) ||
    fail "apt-get source $p=${src_ver#*_} failed, see $WORK/source-$p.log"
done
srcdir() { find "$SRC" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

CMAKE_COMMON="-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$PREFIX -DCMAKE_PREFIX_PATH=$PREFIX \
  -DCMAKE_FIND_ROOT_PATH=$PREFIX -DBUILD_SHARED_LIBS=OFF"
cmake_build() { # name source-dir options...
  name=$1
  dir=$2
  shift 2
  say "building $name"
  t0=$(date +%s)
  # shellcheck disable=SC2086
  emcmake cmake -S "$dir" -B "$WORK/build/$name" $CMAKE_COMMON "$@" >"$WORK/$name.log" 2>&1 &&
    cmake --build "$WORK/build/$name" -j "$JOBS" >>"$WORK/$name.log" 2>&1 &&
    cmake --install "$WORK/build/$name" >>"$WORK/$name.log" 2>&1 ||
    fail "$name did not build, see $WORK/$name.log"
  say "$name took $(($(date +%s) - t0)) s"
}

# libogg and libvorbis: their CMake cannot find a 16-bit type under emcmake, so their C files
# are compiled directly, with the one generated header written here.
say "building libogg, libvorbis and pugixml"
t0=$(date +%s)
OGG=$(srcdir libogg)
VORBIS=$(srcdir libvorbis)
mkdir -p "$PREFIX/include/ogg" "$PREFIX/include/vorbis" "$WORK/build/ogg" "$WORK/build/vorbis"
cp "$OGG"/include/ogg/ogg.h "$OGG"/include/ogg/os_types.h "$PREFIX/include/ogg/"
cat >"$PREFIX/include/ogg/config_types.h" <<'EOF'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
EOF
cp "$VORBIS"/include/vorbis/*.h "$PREFIX/include/vorbis/"
compile_all() { # out-dir include-flags files...
  out=$1
  inc=$2
  shift 2
  for c in "$@"; do
    echo "$c"
  done | xargs -P "$JOBS" -I{} sh -c "emcc -O2 $inc -c {} -o $out/\$(basename {} .c).o" ||
    fail "compiling into $out failed"
}
compile_all "$WORK/build/ogg" "-I$PREFIX/include" "$OGG/src/framing.c" "$OGG/src/bitwise.c"
emar rcs "$PREFIX/lib/libogg.a" "$WORK"/build/ogg/*.o
VORBIS_CORE="analysis bitrate block codebook envelope floor0 floor1 info lookup lpc lsp mapping0 mdct \
  psy registry res0 sharedbook smallft synthesis window"
files=""
for f in $VORBIS_CORE vorbisenc vorbisfile; do files="$files $VORBIS/lib/$f.c"; done
# shellcheck disable=SC2086
compile_all "$WORK/build/vorbis" "-I$PREFIX/include -I$VORBIS/lib" $files
core=""
for f in $VORBIS_CORE; do core="$core $WORK/build/vorbis/$f.o"; done
# shellcheck disable=SC2086
emar rcs "$PREFIX/lib/libvorbis.a" $core
emar rcs "$PREFIX/lib/libvorbisenc.a" "$WORK/build/vorbis/vorbisenc.o"
emar rcs "$PREFIX/lib/libvorbisfile.a" "$WORK/build/vorbis/vorbisfile.o"
# pugixml: one C++ file.
PUGI=$(srcdir pugixml)
mkdir -p "$WORK/build/pugixml"
cp "$PUGI"/src/pugixml.hpp "$PUGI"/src/pugiconfig.hpp "$PREFIX/include/"
em++ -O2 -fexceptions -c "$PUGI/src/pugixml.cpp" -o "$WORK/build/pugixml/pugixml.o" || fail "pugixml did not build"
emar rcs "$PREFIX/lib/libpugixml.a" "$WORK/build/pugixml/pugixml.o"
say "libogg, libvorbis and pugixml took $(($(date +%s) - t0)) s"

# FreeType with only what the game's font needs: the TrueType driver and its tables, and the
# anti-aliasing rasteriser for the blended labels. The other font formats' drivers, the
# auto-hinter (DejaVu Sans brings its own hinting) and the monochrome rasteriser are left out of
# the module list, so that nothing links them.
FREETYPE=$(srcdir freetype)
cat >"$FREETYPE/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
cmake_build freetype "$FREETYPE" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# The game reads touches, the mouse and the keyboard: no joysticks, haptics or sensors.
cmake_build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
  -DSDL_SENSOR=OFF
SDL_FIND="-DSDL2_DIR=$PREFIX/lib/cmake/SDL2"
# The game's pictures are PNG and JPEG (stb_image reads both); every other format is left out.
cmake_build sdl2-image "$(srcdir libsdl2-image)" $SDL_FIND -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG=ON
cmake_build sdl2-mixer "$(srcdir libsdl2-mixer)" $SDL_FIND -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
cmake_build sdl2-ttf "$(srcdir libsdl2-ttf)" $SDL_FIND -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" \
  -DFREETYPE_INCLUDE_DIR_ft2build="$PREFIX/include/freetype2" \
  -DFREETYPE_INCLUDE_DIR_freetype2="$PREFIX/include/freetype2"

for lib in SDL2 SDL2_image SDL2_mixer SDL2_ttf freetype ogg vorbis vorbisfile pugixml; do
  [ -f "$PREFIX/lib/lib$lib.a" ] || fail "lib$lib.a is missing after the build"
done
echo "$versions" | tr ' ' '\n' | sed '/^$/d' >"$PREFIX/versions.txt"
say "all libraries built in $(($(date +%s) - start)) s with $JOBS jobs"
touch "$PREFIX/complete"
echo "$PREFIX"
