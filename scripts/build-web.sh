#!/usr/bin/env bash
# Builds the browser version of the game into build-web/site/ (a folder of static files).
#
# Everything comes from Debian: the emscripten package, and SDL2, FreeType, SDL2_ttf and
# SDL2_mixer compiled to WebAssembly from Debian's own source packages, fetched with
# `apt-get source` through a private apt configuration under build-web/apt (the machine's
# apt sources are only read). The libraries and emscripten's cache stay in build-web/, so a
# second run rebuilds only the game.
#
# Usage: scripts/build-web.sh [--clean-libs]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-web
prefix=$out/prefix
jobs=$(nproc)

if [ "${1:-}" = "--clean-libs" ]; then
  rm -rf "$out/prefix" "$out/lib-build" "$out/src" "$out/apt"
  shift
fi

step() { echo "== $*" >&2; }

# fonttools: the fonts are cut down to the glyphs the game shows (pyftsubset); python3-brotli:
# scripts/serve-web.py compresses with brotli.
"$root/scripts/install-deps.sh" emscripten dpkg-dev fonttools python3-brotli

export EM_CACHE=$out/em-cache
# Debian's emscripten finds its node modules (acorn) where Debian's node keeps them; a node
# from elsewhere must be told.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -e "$EM_CACHE/sysroot_install.stamp" ]; then
  # Debian ships emscripten's system libraries prebuilt in its own cache; a private copy
  # keeps every later write (ports of nothing, rebuilt variants) inside build-web/.
  step "emscripten cache"
  rm -rf "$EM_CACHE"
  mkdir -p "$out"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
fi

# Debian's source packages through a private apt configuration (deb-src entries that mirror
# the machine's bookworm entries).
apt_dir=$out/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
  -o "APT::Sandbox::User=$(id -un)")
fetch_sources() {
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$out/src"
  : >"$apt_dir/sources.list"
  python3 "$root/scripts/web-sources.py" >"$apt_dir/sources.list.d/debian-src.sources"
  step "apt-get update (deb-src, private configuration in $apt_dir)"
  apt-get "${apt_opts[@]}" update -qq
  step "apt-get source $*"
  (cd "$out/src" && apt-get "${apt_opts[@]}" source -qq "$@" 2>&1 | grep -v -e '^gpgv:' -e '^dpkg-source: warning: ' -e '^dpkg-source: info: ' >&2 || true)
}

# Source folder of a Debian source package once fetched (name-version+dfsg).
source_dir() { find "$out/src" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -n 1; }

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix"
  "-DCMAKE_FIND_ROOT_PATH=$prefix" -DBUILD_SHARED_LIBS=OFF)
# What a library is built from besides its source: the options, and the contents of the header
# folders they add with -I.
options_key() {
  printf '%s\n' "$@"
  local option dir
  for option in "$@"; do
    case $option in
      *-I*)
        dir=${option##*-I}
        dir=${dir%% *}
        if [ -d "$dir" ]; then find "$dir" -type f -print0 | sort -z | xargs -0 sha256sum; fi ;;
    esac
  done
}
# build_lib NAME STAMP-FILE CMAKE-OPTIONS...: configure, build and install one library, again
# only when its options (or the files under a folder that an option names) have changed.
build_lib() {
  local name=$1 stamp=$prefix/$2
  shift 2
  local key_file=$out/lib-build/$name.options key
  key=$(options_key "$@")
  [ -e "$stamp" ] && [ "$(cat "$key_file" 2>/dev/null)" = "$key" ] && return 0
  local src log=$out/lib-build/$name.log
  src=$(source_dir "$name")
  step "$name ($(basename "$src")), log in $log"
  mkdir -p "$out/lib-build"
  rm -rf "$out/lib-build/$name"
  if ! { emcmake cmake -S "$src" -B "$out/lib-build/$name" "${common[@]}" "$@" &&
    cmake --build "$out/lib-build/$name" -j "$jobs" && cmake --install "$out/lib-build/$name"; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "build-web: building $name failed (whole log: $log)" >&2
    exit 1
  fi
  printf '%s' "$key" >"$key_file"
}

if [ ! -e "$prefix/lib/libSDL2_mixer.a" ]; then
  [ -n "$(source_dir libsdl2-mixer)" ] || fetch_sources libsdl2 freetype libsdl2-ttf libsdl2-mixer
fi
# The game reads no joysticks, game controllers or sensors. SDL's own iconv (UTF-8, UTF-16,
# UTF-32, ASCII, Latin-1) instead of the C library's, whose Asian code pages are 140 KB of tables.
build_lib libsdl2 lib/libSDL2.a -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF \
  -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_SYSTEM_ICONV=OFF
# Only the modules a TrueType font needs (scripts/freetype-modules).
build_lib freetype lib/libfreetype.a -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON "-DCMAKE_C_FLAGS=-I$root/scripts/freetype-modules -include sudoku-ftmodule-choice.h"
build_lib libsdl2-ttf lib/libSDL2_ttf.a -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The game mixes raw PCM only: every decoder is left out.
build_lib libsdl2-mixer lib/libSDL2_mixer.a -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF

# Header-only libraries, copied so that no host include folder reaches the compiler.
for header_dir in nlohmann CLI; do
  if [ ! -d "$prefix/include/$header_dir" ]; then
    mkdir -p "$prefix/include"
    cp -r "/usr/include/$header_dir" "$prefix/include/"
  fi
done

step "game"
# The "web" preset of CMakePresets.json: build-web/game, emscripten's toolchain, the libraries
# above.
if ! cmake --preset web >"$out/game-configure.log" 2>&1; then
  cat "$out/game-configure.log" >&2
  exit 1
fi
if ! cmake --build --preset web -j "$jobs" >"$out/game-build.log" 2>&1; then
  grep -v '^\[' "$out/game-build.log" | tail -n 40 >&2
  echo "build-web: building the game failed (whole log: $out/game-build.log)" >&2
  exit 1
fi

# The site: static files only, every URL relative.
step "site in $out/site"
site=$out/site
web=$root/src/engine/sdl/web
mkdir -p "$site"
for f in sudoku.wasm sudoku.data; do cp "$out/game/bin/$f" "$site/$f"; done
# The data packager writes a random id into sudoku.js at every link (its key for a cache this
# build does not use): the hash of the data package instead, so that the site's version below
# changes only when a file's contents do.
data_id=$(sha256sum "$site/sudoku.data" | cut -c1-32 | sed -E 's/(.{8})(.{4})(.{4})(.{4})(.{12})/\1-\2-\3-\4-\5/')
sed -E "s/\"package_uuid\": ?\"[0-9a-f-]+\"/\"package_uuid\":\"$data_id\"/" "$out/game/bin/sudoku.js" >"$site/sudoku.js"
if ! grep -q "\"package_uuid\":\"$data_id\"" "$site/sudoku.js"; then
  echo "build-web: the data package's id was not found in sudoku.js (the site's version would change at every build)" >&2
  exit 1
fi
# The loading screen's total: the code and data the page downloads.
site_bytes=$(cat "$site/sudoku.wasm" "$site/sudoku.data" | wc -c)
sed -e "s/@SITE_BYTES@/$site_bytes/" "$web/index.html" >"$site/index.html"
cp "$web/manifest.webmanifest" "$site/"
# The notices of everything the site bundles, from the Debian packages' copyright files.
python3 "$root/scripts/third-party-notices.py" --src "$out/src" --out "$site/THIRD-PARTY-NOTICES.txt"
for size in 192 512; do
  icon=$site/icon-$size.png
  if [ ! -e "$icon" ] || [ "$root/scripts/make-icons.py" -nt "$icon" ]; then
    python3 "$root/scripts/make-icons.py" --size "$size" --out "$icon"
  fi
done
maskable=$site/icon-maskable-512.png
if [ ! -e "$maskable" ] || [ "$root/scripts/make-icons.py" -nt "$maskable" ]; then
  python3 "$root/scripts/make-icons.py" --size 512 --maskable --out "$maskable"
fi
files=(index.html sudoku.js sudoku.wasm sudoku.data manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png THIRD-PARTY-NOTICES.txt)
version=$(cd "$site" && cat "${files[@]}" | sha256sum | cut -c1-16)
# Each file with the SHA-256 of its contents ("./" is index.html), so that an update copies the
# files it did not change from the previous cache.
file_hash() { sha256sum "$site/$1" | cut -d' ' -f1; }
list=$(printf '["./","%s"],' "$(file_hash index.html)"; for f in "${files[@]}"; do printf '["%s","%s"],' "$f" "$(file_hash "$f")"; done)
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|[${list%,}]|" "$web/sw.js" >"$site/sw.js"
echo "build-web: site ready in $site (version $version)" >&2
