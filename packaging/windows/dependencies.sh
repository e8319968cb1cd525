#!/usr/bin/env bash
# Builds the libraries that the Windows program links, from Debian's source packages, with Debian's MinGW.
#   packaging/windows/dependencies.sh x86_64|i686
# Prints the prefix that holds them. The prefix is kept in the cache folder (TOVA_WINDOWS_CACHE, by default
# ~/.cache/tova-windows), and each step of recipe.sh leaves there the key of its recipe: a second run builds
# nothing, and a changed step, or one whose suite serves a new version, is built again with those after it.
# Nothing prebuilt is fetched; apt checks the sources.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
arch=${1:?"which architecture: x86_64 or i686"}
[[ $arch == x86_64 || $arch == i686 ]] || { echo "unknown architecture: $arch" >&2; exit 2; }
triple=$arch-w64-mingw32
patches=$here/patches
jobs=$(nproc)
# The recipe's helpers: the functions that it defines beside its steps.
shell_functions() { declare -F | awk '{ print $3 }' | sort; }
before_recipe=$(shell_functions)
source "$here/recipe.sh"
mapfile -t recipe_helpers < <(comm -13 <(echo "$before_recipe") <(shell_functions) | grep -v '^step_')

root=${TOVA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tova-windows}
prefix=$root/$arch
stamps=$prefix/.recipe
sources=$root/sources

# What was fetched for a step: "package/suite version", written once its download is whole. A step that has
# none, or one of another package or suite, is fetched afresh.
fetched() {
    local record
    record=$(cat "$sources/$1.fetched" 2>/dev/null) || return 1
    [ "${record%% *}" = "${recipe_source[$1]}" ] && echo "${record#* }"
}

# helpers_of BODY: the recipe's other functions that the body calls, and those that they call, in turn.
helpers_of() {
    local body=$1 name found=1
    declare -A taken
    while [ -n "$found" ]; do
        found=
        for name in "${recipe_helpers[@]}"; do
            [[ -z ${taken[$name]:-} && $body == *"$name"* ]] || continue
            taken[$name]=1
            found=1
            body+=$'\n'$(declare -f "$name")
            declare -f "$name"
        done
    done
}

# The key of each step: what it does and builds, the version fetched for it, and the keys of the steps before
# it. A step not fetched yet has no key.
declare -A key
make_keys() {
    local step body version chain
    chain=$("$triple-g++-posix" --version | head -1)
    for step in "${recipe_steps[@]}"; do
        version=$(fetched "$step") || version=
        body=$(declare -f "step_$step")
        chain=$( (echo "$chain $arch ${recipe_source[$step]} $version"; echo "$body"; helpers_of "$body"
            cat "$patches/$step"-*.patch 2>/dev/null || true) | sha256sum | cut -c1-16)
        key[$step]=${version:+$chain}
    done
}
is_built() { [ -n "${key[$1]}" ] && [ "$(cat "$stamps/$1" 2>/dev/null)" = "${key[$1]}" ]; }
all_built() {
    local step
    for step in "${recipe_steps[@]}"; do is_built "$step" || return 1; done
}
mkdir -p "$root"

# The source packages are fetched with an apt configuration of their own, which leaves the system's alone.
# Both architectures share them, and may be built at once: one fetches while the other waits. Each is
# downloaded into a folder of its own and enters the cache only once apt has it whole, so that an interrupted
# fetch is simply fetched again.
exec 8>"$root/sources.lock"
flock 8
apt_state=$sources/apt
mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
for suite in $(printf '%s\n' "${recipe_source[@]#*/}" | sort -u); do
    archive=debian
    [[ $suite == *-security ]] && archive=debian-security
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/$archive $suite main"
done >"$apt_state/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache" -o APT::Sandbox::User=root)

# served STEP: the version, without its epoch, that the step's suite serves now.
served() {
    local file
    file=$(apt-get "${apt_options[@]}" source --print-uris -qq "${recipe_source[$1]}" | awk '$2 ~ /\.dsc$/ { print $2 }')
    [ -n "$file" ] && file=${file#*_} && echo "${file%.dsc}"
}

# Every run asks the suites what they serve now, so that a security fix reaches a machine that has built its
# libraries long ago: a step whose suite serves another version than was fetched is fetched and built again.
# Without the network the libraries stay as they are.
asked=1
apt-get "${apt_options[@]}" update -qq --error-on=any >&2 ||
    { asked= && echo "Debian's suites could not be asked for newer sources; the Windows libraries stay as fetched." >&2; }
for step in "${recipe_steps[@]}"; do
    if had=$(fetched "$step"); then
        [ -n "$asked" ] && serves=$(served "$step") && [ "$serves" != "${had#*:}" ] || continue
        echo "$step: ${recipe_source[$step]} now serves $serves instead of $had, which is fetched and built for $arch." >&2
    fi
    download=$sources/download-$step
    rm -rf "$download"
    mkdir -p "$download"
    (cd "$download" && apt-get "${apt_options[@]}" source --download-only -qq "${recipe_source[$step]}" >&2)
    dsc=("$download"/*.dsc)
    version=$(sed -n 's/^Version: //p' "${dsc[0]}")
    [ "$version" = "${recipe_tested[$step]}" ] ||
        echo "$step: ${recipe_source[$step]} serves $version; the recipe was last tested with ${recipe_tested[$step]}." >&2
    mv -f "$download"/* "$sources/"
    rmdir "$download"
    echo "${recipe_source[$step]} $version" >"$sources/$step.fetched.new"
    mv -f "$sources/$step.fetched.new" "$sources/$step.fetched"
done
flock -u 8

make_keys
if all_built; then
    echo "$prefix"
    exit 0
fi
exec 9>"$root/$arch.lock"
flock 9
make_keys
all_built && { echo "$prefix"; exit 0; }
echo "Building the Windows dependencies for $arch into $prefix (about half an hour from nothing)." >&2

work=$root/work-$arch
rm -rf "$work"
mkdir -p "$work/bin" "$work/logs" "$prefix" "$stamps"
cd "$work"

# The compilers with POSIX threads under their plain names, which Qt's and FFmpeg's build systems call.
for tool in gcc g++ c++; do
    ln -s "$(command -v "$triple-$tool-posix" || command -v "$triple-g++-posix")" "bin/$triple-$tool"
done
export PATH=$work/bin:$PATH
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
unset PKG_CONFIG_PATH PKG_CONFIG_SYSROOT_DIR
export CC=$triple-gcc CXX=$triple-g++

rebuilding=
for step in "${recipe_steps[@]}"; do
    if [ -z "$rebuilding" ] && is_built "$step"; then
        continue
    fi
    rebuilding=1
    rm -f "$stamps/$step"
    package=${recipe_source[$step]%%/*}
    version=$(fetched "$step")
    started=$SECONDS
    # In a subshell of its own, outside any condition, so that the step stops at its first failure.
    set +e
    (
        set -e
        # the epoch is not part of file names
        dpkg-source --no-check -x "$sources/${package}_${version#*:}.dsc" "$package"
        "step_$step"
    ) >"logs/$step.log" 2>&1
    status=$?
    set -e
    if [ $status -ne 0 ]; then
        tail -n 60 "logs/$step.log" >&2
        echo "Building $step for $arch failed; its log is $work/logs/$step.log" >&2
        exit 1
    fi
    echo "${key[$step]}" >"$stamps/$step"
    echo "$step for $arch: $((SECONDS - started)) s" >&2
done

cd "$root"
rm -rf "$work"
echo "$prefix"
