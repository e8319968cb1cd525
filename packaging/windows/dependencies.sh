#!/usr/bin/env bash
# Builds the libraries that the Windows program links, from Debian's source packages, with Debian's MinGW.
#   packaging/windows/dependencies.sh x86_64|i686
# Prints the prefix that holds them. Each prefix is kept in the cache folder (TOVA_WINDOWS_CACHE, by default
# ~/.cache/tova-windows) under a key of its recipe: as long as recipe.sh, patches/ and the compiler stay as
# they are, a second run builds nothing. Nothing prebuilt is fetched; the sources are checked by apt.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
arch=${1:?"which architecture: x86_64 or i686"}
[[ $arch == x86_64 || $arch == i686 ]] || { echo "unknown architecture: $arch" >&2; exit 2; }
triple=$arch-w64-mingw32
patches=$here/patches
jobs=$(nproc)
source "$here/recipe.sh"

root=${TOVA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tova-windows}
key=$( (cat "$here/recipe.sh" "$patches"/*; "$triple-g++-posix" --version | head -1; echo "$arch") |
    sha256sum | cut -c1-16)
prefix=$root/$arch-$key
if [ -e "$prefix/.built" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$root"
exec 9>"$root/$arch.lock"
flock 9
[ -e "$prefix/.built" ] && { echo "$prefix"; exit 0; }
echo "Building the Windows dependencies for $arch into $prefix (about half an hour)." >&2

# The source packages are fetched with an apt configuration of their own, which leaves the system's alone.
sources=$root/sources
apt_state=$sources/apt
mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
for suite in "${recipe_suites[@]}"; do
    archive=debian
    [[ $suite == *-security ]] && archive=debian-security
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/$archive $suite main"
done >"$apt_state/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache" -o APT::Sandbox::User=root)
updated=
dsc_of() { # the .dsc file of a package=version; the epoch is not part of file names
    local name=${1%%=*} version=${1#*=}
    echo "$sources/${name}_${version#*:}.dsc"
}
for package in "${recipe_sources[@]}"; do
    [ -e "$(dsc_of "$package")" ] && continue
    [ -n "$updated" ] || { apt-get "${apt_options[@]}" update -qq >&2; updated=1; }
    (cd "$sources" && apt-get "${apt_options[@]}" source --download-only -qq "$package" >&2)
done

work=$root/work-$arch
rm -rf "$work" "$prefix"
mkdir -p "$work/bin" "$work/logs" "$prefix"
cd "$work"
for package in "${recipe_sources[@]}"; do
    dpkg-source --no-check -x "$(dsc_of "$package")" "${package%%=*}" >"logs/unpack.log" 2>&1 ||
        { cat logs/unpack.log >&2; exit 1; }
done

# The compilers with POSIX threads under their plain names, which Qt's and FFmpeg's build systems call.
for tool in gcc g++ c++; do
    ln -s "$(command -v "$triple-$tool-posix" || command -v "$triple-g++-posix")" "bin/$triple-$tool"
done
export PATH=$work/bin:$PATH
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
unset PKG_CONFIG_PATH PKG_CONFIG_SYSROOT_DIR
export CC=$triple-gcc CXX=$triple-g++

for step in "${recipe_steps[@]}"; do
    started=$SECONDS
    if ! "step_$step" >"logs/$step.log" 2>&1; then
        tail -n 60 "logs/$step.log" >&2
        echo "Building $step for $arch failed; its log is $work/logs/$step.log" >&2
        exit 1
    fi
    echo "$step for $arch: $((SECONDS - started)) s" >&2
done

touch "$prefix/.built"
cd "$root"
rm -rf "$work"
# Prefixes of earlier recipes are of no further use.
for old in "$root/$arch"-*; do
    [ "$old" = "$prefix" ] || [ ! -d "$old" ] || rm -rf "$old"
done
echo "$prefix"
