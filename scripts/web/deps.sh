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
mkdir -p "$prefix/include" "$prefix/lib" "$src"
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

if ! built sdl2; then
  dir=$(fetch libsdl2)
  cmake_lib "$dir" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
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
  cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
  done_ headers
fi
