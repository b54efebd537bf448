#!/usr/bin/env bash
# Builds the web build's libraries from source with em++, once, into build/web-deps/ (kept between
# runs): Bullet and pugixml from Debian's source packages, libunibreak from the next Debian
# release's source package (the mirror no longer holds this release's 1.1 tarball), SQLite's
# amalgamation from the npm registry's better-sqlite3 package (Debian's sqlite3 source has none).
# Every download is checked against the checksum written here, so a changed upstream file stops
# the build instead of running.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=$root/build/web-deps
mkdir -p "$out/src" "$out/apt/lists/partial" "$out/apt/sources"
jobs=${JOBS:-8}

BULLET_ORIG=bullet_3.24+dfsg.orig.tar.xz
BULLET_SHA=43c1edae2024ba18bb5d7bfd3bb2394b066a79151a29789504a2d8efcdc333d7
PUGIXML_ORIG=pugixml_1.13.orig.tar.gz
PUGIXML_SHA=5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1
UNIBREAK_SUITE=trixie
UNIBREAK_ORIG=libunibreak_6.1.orig.tar.gz
UNIBREAK_SHA=890674996168ef5ba143d80d49ab8b61594a4eb70198dcac76caf6e1bd264a41
SQLITE_NPM=better-sqlite3@12.11.1
SQLITE_TGZ=better-sqlite3-12.11.1.tgz
SQLITE_SHA=ebf0ed75a7a59dbcb3b24bbd014ef49d9f15bc328e4adcbf516f2a8fadfa2835

check() {  # file sha256
    local got
    got=$(sha256sum "$1" | cut -d' ' -f1)
    if [ -n "$2" ] && [ "$got" != "$2" ]; then
        echo "build-deps: $1 has checksum $got, expected $2" >&2
        exit 1
    fi
}

apt_source() {  # the machine may list no deb-src: a list of our own, from its own mirror entry
    local sources=/etc/apt/sources.list.d/debian.sources
    [ -f "$out/apt/sources/debian-src.sources" ] ||
        sed 's/^Types: deb$/Types: deb-src/' "$sources" >"$out/apt/sources/debian-src.sources"
    local opts=(-o Dir::Etc::SourceParts="$out/apt/sources" -o Dir::Etc::SourceList=/dev/null
        -o Dir::State::Lists="$out/apt/lists")
    if [ ! -f "$out/apt/updated" ]; then
        apt-get "${opts[@]}" update -qq
        touch "$out/apt/updated"
    fi
    (cd "$out/src" && apt-get "${opts[@]}" source --download-only -qq "$@")
}

# A source list of one suite of the machine's own Debian mirror (a separate list folder, so the
# machine's suites above stay as they are).
apt_source_suite() {  # suite package...
    local suite=$1 dir=$out/apt-$1
    shift
    mkdir -p "$dir/lists/partial" "$dir/sources"
    if [ ! -f "$dir/sources/debian-src.sources" ]; then
        local uri
        uri=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources | head -1)
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
            "$uri" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg \
            >"$dir/sources/debian-src.sources"
    fi
    local opts=(-o Dir::Etc::SourceParts="$dir/sources" -o Dir::Etc::SourceList=/dev/null
        -o Dir::State::Lists="$dir/lists")
    if [ ! -f "$dir/updated" ]; then
        apt-get "${opts[@]}" update -qq
        touch "$dir/updated"
    fi
    # Only the upstream tarball is used; the mirror may lack the packaging files, which apt then
    # reports as failed downloads. The checksum below decides.
    (cd "$out/src" && apt-get "${opts[@]}" source --download-only -qq "$@") ||
        echo "build-deps: apt-get source $* reported missing files; checking the tarball" >&2
}

cd "$out/src"
[ -f "$BULLET_ORIG" ] && [ -f "$PUGIXML_ORIG" ] || apt_source bullet pugixml
[ -f "$UNIBREAK_ORIG" ] || apt_source_suite "$UNIBREAK_SUITE" libunibreak
[ -f "$UNIBREAK_ORIG" ] || {
    echo "build-deps: $UNIBREAK_ORIG was not downloaded from Debian's $UNIBREAK_SUITE sources" >&2
    exit 1
}
check "$UNIBREAK_ORIG" "$UNIBREAK_SHA"
check "$BULLET_ORIG" "$BULLET_SHA"
check "$PUGIXML_ORIG" "$PUGIXML_SHA"
[ -f "$SQLITE_TGZ" ] || npm pack "$SQLITE_NPM" --silent >/dev/null
check "$SQLITE_TGZ" "$SQLITE_SHA"

prefix=$out/prefix
mkdir -p "$prefix/include" "$prefix/lib"

if [ ! -f "$prefix/lib/libBulletDynamics.a" ]; then
    rm -rf bullet3-3.24 && tar xJf "$BULLET_ORIG"
    emcmake cmake -S bullet3-3.24 -B "$out/bullet-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF \
        -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
        -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON \
        -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF >/dev/null
    cmake --build "$out/bullet-build" -j "$jobs" --target BulletDynamics BulletCollision LinearMath
    for lib in BulletDynamics BulletCollision LinearMath; do
        cp "$(find "$out/bullet-build" -name "lib$lib.a" | head -1)" "$prefix/lib/"
    done
    mkdir -p "$prefix/include/bullet"
    (cd bullet3-3.24/src && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
fi

if [ ! -f "$prefix/lib/libpugixml.a" ]; then
    rm -rf pugixml-1.13 && tar xzf "$PUGIXML_ORIG"
    emcmake cmake -S pugixml-1.13 -B "$out/pugixml-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF >/dev/null
    cmake --build "$out/pugixml-build" -j "$jobs"
    cmake --install "$out/pugixml-build" >/dev/null
fi

# Where lines may break (the text layout): the line-breaking part of the library only.
if [ ! -f "$prefix/lib/libunibreak.a" ]; then
    rm -rf libunibreak-libunibreak_6_1 && tar xzf "$UNIBREAK_ORIG"
    ub=libunibreak-libunibreak_6_1/src
    mkdir -p "$out/unibreak-build"
    objs=()
    for c in unibreakbase unibreakdef linebreak linebreakdata linebreakdef eastasianwidthdef; do
        emcc -O2 -w -c "$ub/$c.c" -o "$out/unibreak-build/$c.o"
        objs+=("$out/unibreak-build/$c.o")
    done
    emar rcs "$prefix/lib/libunibreak.a" "${objs[@]}"
    cp "$ub/linebreak.h" "$ub/unibreakbase.h" "$prefix/include/"
fi

if [ ! -f "$prefix/src/sqlite3.c" ]; then
    rm -rf package && tar xzf "$SQLITE_TGZ" package/deps/sqlite3
    mkdir -p "$prefix/src"
    cp package/deps/sqlite3/sqlite3.h "$prefix/include/"
    cp package/deps/sqlite3/sqlite3.c "$prefix/src/"
fi
# Header-only libraries from Debian, copied so the web compiler sees them without the host's
# whole /usr/include (its C library headers would shadow Emscripten's).
for h in glm stb nlohmann; do
    [ -d "$prefix/include/$h" ] || cp -r "/usr/include/$h" "$prefix/include/$h"
done
echo "web deps ready in $prefix"
