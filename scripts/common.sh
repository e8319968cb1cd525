# Shared by run.sh, test.sh and bench.sh, which source it from the project's root.

# install_packages GROUP...: installs what is missing of those groups of scripts/packages.txt.
install_packages() {
    local group package missing=()
    for group in "$@"; do
        for package in $(sed -n "/^\[$group\]/,/^\[/{/^[a-z0-9]/p}" scripts/packages.txt); do
            dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
        done
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
    # A package of another architecture (wine32:i386) needs that architecture added first.
    local architecture
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/.*:\([a-z0-9]*\)$/\1/p' | sort -u); do
        dpkg --print-foreign-architectures | grep -qxF "$architecture" ||
            "${as_root[@]}" dpkg --add-architecture "$architecture"
    done
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: configures the preset, whose build folder is FOLDER, and builds.
build() {
    local preset=$1 folder=$2
    shift 2
    cmake --preset "$preset" --log-level=WARNING --no-warn-unused-cli >/dev/null
    cmake --build "$folder" --parallel "$(nproc)" ${1:+--target "$@"}
}

# windows_build PRESET ARCH [TARGET...]: builds the preset against the libraries of that architecture, which
# packaging/windows/dependencies.sh builds once and keeps outside the clone (or in windows_prefix, where a
# run of it has just given it).
windows_build() {
    local preset=$1 folder=build/$1 prefix=${windows_prefix:-}
    [ -n "$prefix" ] || prefix=$(packaging/windows/dependencies.sh "$2")
    # What was configured against another prefix, or by another toolchain file, starts afresh: CMake takes the
    # toolchain's link flags into a new folder's cache only, and an older folder would keep linking with the
    # old ones. configured.txt says what the folder was configured with.
    local configured
    configured="prefix $prefix, toolchain $(sha256sum <cmake/MinGW.cmake | cut -d' ' -f1)"
    if [ -e "$folder/CMakeCache.txt" ] && [ "$(cat "$folder/configured.txt" 2>/dev/null)" != "$configured" ]; then
        echo "$folder was configured with another prefix or toolchain: it starts afresh"
        rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
    fi
    mkdir -p "$folder"
    echo "$configured" >"$folder/configured.txt"
    TOVA_WINDOWS_PREFIX=$prefix build "$preset" "$folder" "${@:3}"
}
