#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly from Debian's source packages into a cache folder:
#   scripts/web/deps.sh CACHE_DIR
# CACHE_DIR/prefix receives include/ and lib/*.a; a library already built (its stamp file exists)
# is skipped, so a second run costs nothing. emscripten's ports are never used: they cannot be
# fetched here, and every library is linked by its full path.
set -euo pipefail
cache=$(mkdir -p "$1" && cd "$1" && pwd)
prefix=$cache/prefix
src=$cache/src
# A cache made by another version of this script is built again (the sources stay).
recipe=$(sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)
if [[ -d $prefix && "$(cat "$cache/recipe" 2>/dev/null)" != "$recipe" ]]; then
  echo "== web deps: the build recipe changed; building the libraries again"
  rm -rf "$prefix" "$cache/build" "$cache"/*.done
fi
mkdir -p "$prefix/include" "$prefix/lib" "$src"
echo "$recipe" >"$cache/recipe"
jobs=${POMELIN_WEB_JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs   # emcc's optimiser needs Debian's acorn
flags="-O2"

log() { echo "== web deps: $*"; }

# apt-get source needs a deb-src entry; one matching the binary sources is added once.
ensure_deb_src() {
  if apt-get source --print-uris zlib >/dev/null 2>&1; then return; fi
  log "adding a deb-src entry"
  local list=/etc/apt/sources.list.d/pomelin-deb-src.sources
  local as_root=()
  [[ $(id -u) == 0 ]] || as_root=(sudo)
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    | "${as_root[@]}" tee "$list" >/dev/null
  "${as_root[@]}" apt-get update -qq
}

# fetch PACKAGE: unpacked Debian source of PACKAGE in $src/PACKAGE (its directory printed).
fetch() {
  local package=$1 dir=$src/$1
  if [[ ! -f $dir/.unpacked ]]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq "$package" >/dev/null 2>&1 || apt-get source "$package")
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

built() { [[ -f $cache/$1.done ]]; }
done_() { touch "$cache/$1.done"; log "$1 built"; }

cmake_lib() {  # cmake_lib SOURCE_DIR NAME cmake-args...
  local dir=$1 name=$2; shift 2
  emcmake cmake -S "$dir" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$cache/build/$name" -j "$jobs" >/dev/null
  cmake --install "$cache/build/$name" >/dev/null
}

ensure_deb_src

if ! built zlib; then
  # Its CMake build wants a file the Debian source removed; the configure script works.
  dir=$(fetch zlib)
  (cd "$dir" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
     emmake make -j "$jobs" libz.a CFLAGS="$flags" >/dev/null && emmake make install-libLTLIBRARIES install-data >/dev/null 2>&1 ||
     { cp libz.a "$prefix/lib/" && cp zlib.h zconf.h "$prefix/include/"; })
  done_ zlib
fi

# SDL carries a fixed configuration for emscripten (include/SDL_config_emscripten.h, which its
# SDL_config.h picks), so its sources are compiled directly: its CMake configure runs hundreds of
# emcc checks and takes minutes. The folders are SDL's portable code and its emscripten drivers,
# plus the offscreen and dummy video drivers, which the headless automation mode opens. A web page
# loads no shared libraries, so SDL's library loader is its dummy (dlopen would abort the page).
sdl2_folders=(src src/atomic src/audio src/audio/disk src/audio/dummy src/audio/emscripten src/cpuinfo src/dynapi
  src/events src/file src/filesystem/emscripten src/haptic src/haptic/dummy src/hidapi src/joystick
  src/joystick/emscripten src/joystick/virtual src/libm src/loadso/dummy src/locale src/locale/emscripten src/misc
  src/misc/emscripten src/power src/power/emscripten src/render src/render/opengles2 src/render/software src/sensor
  src/sensor/dummy src/stdlib src/thread src/thread/generic src/timer src/timer/unix src/video src/video/dummy
  src/video/emscripten src/video/offscreen src/video/yuv2rgb)
sdl2_defines="-DSDL_VIDEO_DRIVER_OFFSCREEN=1 -DSDL_VIDEO_DRIVER_DUMMY=1 -DSDL_LOADSO_DUMMY=1"
if ! built sdl2; then
  dir=$(fetch libsdl2)
  objects=$cache/build/sdl2
  rm -rf "$objects" && mkdir -p "$objects"
  for folder in "${sdl2_folders[@]}"; do
    for file in "$dir/$folder"/*.c; do printf '%s\0%s\0' "$file" "$objects/${folder//\//_}_$(basename "$file" .c).o"; done
  done | xargs -0 -n 2 -P "$jobs" sh -c 'emcc '"$flags $sdl2_defines"' -I"$0/include" -c "$1" -o "$2"' "$dir"
  rm -f "$prefix/lib/libSDL2.a"
  emar rcs "$prefix/lib/libSDL2.a" "$objects"/*.o
  mkdir -p "$prefix/include/SDL2" "$prefix/lib/cmake/SDL2"
  cp "$dir"/include/*.h "$prefix/include/SDL2/"
  # What the SDL2_image, SDL2_mixer and SDL2_ttf builds look for: the static library's target and
  # its version.
  version=$(sed -n 's/^#define SDL_\(MAJOR_VERSION\|MINOR_VERSION\|PATCHLEVEL\) *\([0-9]*\)/\2/p' "$dir/include/SDL_version.h" | paste -sd.)
  cat >"$prefix/lib/cmake/SDL2/SDL2Config.cmake" <<CONFIG
if(NOT TARGET SDL2::SDL2-static)
  add_library(SDL2::SDL2-static STATIC IMPORTED)
  set_target_properties(SDL2::SDL2-static PROPERTIES IMPORTED_LOCATION "$prefix/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "$prefix/include;$prefix/include/SDL2")
endif()
CONFIG
  cat >"$prefix/lib/cmake/SDL2/SDL2ConfigVersion.cmake" <<CONFIG
set(PACKAGE_VERSION $version)
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
CONFIG
  done_ sdl2
fi

if ! built sqlite; then
  # The amalgamation is made by the native configure, then compiled once with emcc.
  dir=$(fetch sqlite3)
  mkdir -p "$cache/build/sqlite"
  (cd "$cache/build/sqlite" && "$dir/configure" >/dev/null && make sqlite3.c >/dev/null)
  emcc $flags -c "$cache/build/sqlite/sqlite3.c" -o "$cache/build/sqlite/sqlite3.o" \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_ENABLE_JSON1
  emar rcs "$prefix/lib/libsqlite3.a" "$cache/build/sqlite/sqlite3.o"
  cp "$cache/build/sqlite/sqlite3.h" "$cache/build/sqlite/sqlite3ext.h" "$prefix/include/"
  done_ sqlite
fi

if ! built box2d; then
  dir=$(fetch box2d)
  cmake_lib "$dir" box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  done_ box2d
fi

if ! built freetype; then
  dir=$(fetch freetype)
  cmake_lib "$dir" freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  done_ freetype
fi

sdl_args=(-DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2_LIBRARY="$prefix/lib/libSDL2.a" -DSDL2_INCLUDE_DIR="$prefix/include/SDL2")

if ! built sdl2_image; then
  dir=$(fetch libsdl2-image)
  # stb_image reads PNG and JPEG; PNG is written with the bundled miniz.
  cmake_lib "$dir" sdl2_image "${sdl_args[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON
  done_ sdl2_image
fi

if ! built sdl2_mixer; then
  dir=$(fetch libsdl2-mixer)
  # dr_mp3 (bundled) plays MP3; WAV is built in. No other codec is needed.
  cmake_lib "$dir" sdl2_mixer "${sdl_args[@]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF
  done_ sdl2_mixer
fi

if ! built sdl2_ttf; then
  dir=$(fetch libsdl2-ttf)
  cmake_lib "$dir" sdl2_ttf "${sdl_args[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -Dfreetype_DIR="$prefix/lib/cmake/freetype"
  done_ sdl2_ttf
fi

log "all libraries in $prefix"

# Header-only libraries: Debian's own headers, copied so that no host include folder is ever on
# emcc's path.
if ! built headers; then
  cp -r /usr/include/nlohmann /usr/include/CLI /usr/include/xxhash.h /usr/include/xxh3.h "$prefix/include/"
  done_ headers
fi
