#!/usr/bin/env bash
# Builds the libraries that the Windows program links, from Debian's source packages, with Debian's MinGW.
#   packaging/windows/dependencies.sh x86_64|i686
# Prints the prefix that holds them. The prefix is kept in the cache folder (TOVA_WINDOWS_CACHE, by default
# ~/.cache/tova-windows), and each step of recipe.sh leaves there the key of its recipe: a second run builds
# nothing, and a changed step, or one whose suite serves a new version, is built again with those after it.
# Where a newer version cannot be downloaded or built, the last good build stays in use, and the next run
# tries the newer version again. Nothing prebuilt is fetched; apt checks the sources.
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
kept=$root/$arch.kept
trash=$root/$arch.trash
sources=$root/sources

# What was fetched for a step: "package/suite version", written once its download is whole. A step that has
# none, or one of another package or suite, is fetched afresh.
fetched() {
    local record
    record=$(cat "$sources/$1.fetched" 2>/dev/null) || return 1
    [ "${record%% *}" = "${recipe_source[$1]}" ] && echo "${record#* }"
}

# The version that a source package's .dsc names, with its epoch.
dsc_version() { awk '/^Version: / { print $2; exit }' "$1"; }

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

# step_key KEY STEP VERSION: the key of a step built from that version of its source after a step whose key is
# KEY (for the first step, the compiler's version): what it does and builds, the version, and so the keys of
# all the steps before it.
compiler=$("$triple-g++-posix" --version | head -1)
step_key() {
    local body
    body=$(declare -f "step_$2")
    (echo "$1 $arch ${recipe_source[$2]} $3"; echo "$body"; helpers_of "$body"
        cat "$patches/$2"-*.patch 2>/dev/null || true) | sha256sum | cut -c1-16
}

# The key of each step, with the version last fetched for it (wanted). A step not fetched yet has no key.
declare -A key wanted
make_keys() {
    local step chain=$compiler
    for step in "${recipe_steps[@]}"; do
        wanted[$step]=$(fetched "$step") || wanted[$step]=
        chain=$(step_key "$chain" "$step" "${wanted[$step]}")
        key[$step]=${wanted[$step]:+$chain}
    done
}
is_built() { [ -n "${key[$1]}" ] && [ "$(cat "$stamps/$1" 2>/dev/null)" = "${key[$1]}" ]; }
all_built() {
    local step
    for step in "${recipe_steps[@]}"; do is_built "$step" || return 1; done
}

# find_built [FOLDER]: the versions that the prefix (or the build in FOLDER) was built from (built), where it
# holds the whole recipe as it stands: each step's stamp is then the key of one of the versions whose sources
# the cache holds. So a build stays known for what it is while a newer version is fetched and tried, as every
# version ever fetched stays in the cache.
declare -A built
find_built() {
    local step stamp dsc version chain=$compiler
    for step in "${recipe_steps[@]}"; do
        stamp=$(cat "${1:-$prefix}/.recipe/$step" 2>/dev/null) || return 1
        built[$step]=
        for dsc in "$sources/${recipe_source[$step]%%/*}"_*.dsc; do
            [ -f "$dsc" ] || continue
            version=$(dsc_version "$dsc")
            if [ "$(step_key "$chain" "$step" "$version")" = "$stamp" ]; then
                built[$step]=$version
                break
            fi
        done
        [ -n "${built[$step]}" ] || return 1
        chain=$stamp
    done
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

# download STEP: fetches the step's source package into the cache and sets version to the one fetched. It is
# downloaded into a folder of its own and enters the cache only once apt has it whole; the versions fetched
# before stay beside it.
download() {
    local folder=$sources/download-$1 dsc
    rm -rf "$folder"
    mkdir -p "$folder"
    if (cd "$folder" && apt-get "${apt_options[@]}" source --download-only -qq "${recipe_source[$1]}" >&2) &&
        dsc=("$folder"/*.dsc) && [ -f "${dsc[0]}" ] && version=$(dsc_version "${dsc[0]}") && [ -n "$version" ]; then
        mv -f "$folder"/* "$sources/" && rmdir "$folder"
    else
        rm -rf "$folder"
        return 1
    fi
}

# in_use STEP FETCHED: what becomes of the step while the version that its suite serves cannot be downloaded.
# The one fetched before stays in use where the libraries were built from it; where its build failed, they hold
# an older one, which they keep unless the fetched one builds now. The libraries are the prefix, or the copy of
# the last good build beside it where a build was stopped halfway (which takes it back below).
in_use() {
    if ! find_built && ! find_built "$kept"; then
        echo "$2 is built now"
    elif [ "${built[$1]}" = "$2" ]; then
        echo "$2 stays in use"
    else
        echo "${built[$1]}, which the libraries for $arch hold, stays in use unless $2 is built now"
    fi
}

# Every run asks the suites what they serve now, so that a security fix reaches a machine that has built its
# libraries long ago: a step whose suite serves another version than was fetched is fetched and built again.
# Without the network the libraries stay as they are, and so they do when a newer version cannot be
# downloaded: it is asked for again at the next build.
asked=1
apt-get "${apt_options[@]}" update -qq --error-on=any >&2 ||
    { asked= && echo "Debian's suites could not be asked for newer sources; the Windows libraries stay as fetched." >&2; }
for step in "${recipe_steps[@]}"; do
    if had=$(fetched "$step"); then
        [ -n "$asked" ] && serves=$(served "$step") && [ "$serves" != "${had#*:}" ] || continue
        if ! download "$step"; then
            echo "$step: ${recipe_source[$step]} now serves $serves instead of $had, but it could not be downloaded;" \
                "$(in_use "$step" "$had"), and $serves is tried again at the next build." >&2
            continue
        fi
        echo "$step: ${recipe_source[$step]} now serves $serves instead of $had, which is fetched and built for $arch." >&2
    elif ! download "$step"; then
        echo "$step: ${recipe_source[$step]} could not be downloaded, and nothing of it was fetched before." >&2
        exit 1
    fi
    [ "$version" = "${recipe_tested[$step]}" ] ||
        echo "$step: ${recipe_source[$step]} serves $version; the recipe was last tested with ${recipe_tested[$step]}." >&2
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

# A build of versions or of a recipe that changed happens in the prefix itself, since the pkg-config and
# libtool files that the steps install name its path; the whole build that it replaces is copied aside first
# (kept), taken back when a step fails, and put away once the last step is stamped. A run that was stopped in
# between leaves that copy, which the next one judges by the prefix: where that holds a whole build of known
# versions, the run got through its steps (or had changed none), and the copy is not needed; otherwise the run
# was stopped halfway, and the copy is taken back. Whatever is put away is renamed first (trash), so that only
# whole folders are ever taken back.
put_away() {
    if [ -e "$1" ]; then mv "$1" "$trash" && rm -rf "$trash"; fi
}
rm -rf "$trash" "$kept.partial"
make_keys
if [ -d "$kept" ]; then
    if find_built; then
        put_away "$kept"
    else
        echo "A build of the Windows dependencies for $arch was stopped halfway; the one before it is taken back." >&2
        put_away "$prefix"
        mv "$kept" "$prefix"
    fi
fi
all_built && { echo "$prefix"; exit 0; }

# listed VERSIONS: the steps of newer, each with its version in the array named ("ffmpeg 7:5.1.9-0, …").
listed() {
    local -n of=$1
    local step text=
    for step in "${newer[@]}"; do text+="${text:+, }$step ${of[$step]}"; done
    echo "$text"
}

whole=1
for step in "${recipe_steps[@]}"; do [ -f "$stamps/$step" ] || whole=; done
if [ -n "$whole" ]; then
    known=
    find_built && known=1
    newer=()
    for step in "${recipe_steps[@]}"; do
        [ -z "$known" ] || [ "${built[$step]}" = "${wanted[$step]}" ] || newer+=("$step")
    done
    if [ ${#newer[@]} -gt 0 ]; then
        echo "Building the Windows dependencies for $arch again with $(listed wanted) in place of $(listed built);" \
            "the last good build is kept until every step is built." >&2
    else
        echo "Building the Windows dependencies for $arch again, as the recipe changed; the build before is kept" \
            "until every step is built." >&2
    fi
    cp -a --reflink=auto "$prefix" "$kept.partial"
    mv "$kept.partial" "$kept"
else
    echo "Building the Windows dependencies for $arch into $prefix (about half an hour from nothing)." >&2
fi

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

# kept_in_use: the build that failed is given up, and the one kept is taken back. It stays in use where it is
# known for what it is and only newer versions were being built: the Windows build goes on with it, and the
# next one tries them again.
kept_in_use() {
    put_away "$prefix" && mv "$kept" "$prefix" || return 1
    if [ ${#newer[@]} -eq 0 ]; then
        echo "The Windows dependencies for $arch stay as they were before this build." >&2
        return 1
    fi
    echo "The last good build of the Windows dependencies for $arch stays in use, with $(listed built), and the" \
        "Windows build goes on with it; the next build tries $(listed wanted) again." >&2
}

rebuilding=
for step in "${recipe_steps[@]}"; do
    if [ -z "$rebuilding" ] && is_built "$step"; then
        continue
    fi
    rebuilding=1
    rm -f "$stamps/$step"
    package=${recipe_source[$step]%%/*}
    version=${wanted[$step]}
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
        echo "Building $step $version for $arch failed; its log is $work/logs/$step.log" >&2
        if [ -z "$whole" ] || ! kept_in_use; then exit 1; fi
        cd "$root"
        echo "$prefix"
        exit 0
    fi
    echo "${key[$step]}" >"$stamps/$step"
    echo "$step for $arch: $((SECONDS - started)) s" >&2
done

# The prefix is whole: the build before it is not needed any more.
if [ -n "$whole" ]; then
    put_away "$kept"
    [ ${#newer[@]} -eq 0 ] || echo "The Windows dependencies for $arch are now built with $(listed wanted), and in use." >&2
fi
cd "$root"
rm -rf "$work"
echo "$prefix"
