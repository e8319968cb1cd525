# A private Wine for the Windows tests, without a display or the machine's sound devices. Sourced by test.sh.

wine_folder=/usr/lib/wine
# The sound server that this round started, if any.
sound_server=

# start_wine BUILD_FOLDER ARCH: the prefix (the registry and the user's folders) lies there, and is kept. For
# x86_64 it is a 64-bit Windows; for i686 a 32-bit Windows 7, the oldest system that the folder is for, whose
# programs Wine's 32-bit loader runs (cmake/MinGW.cmake makes it the emulator of that build's tests).
start_wine() {
    export WINEPREFIX=$PWD/$1/wine WINEDEBUG=-all LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES='mscoree,mshtml,winealsa.drv,winemenubuilder.exe='
    local architecture=win64
    if [ "$2" = i686 ]; then
        architecture=win32
        export WINEARCH=win32
        wine_loader=$wine_folder/wine wine_server=$wine_folder/wineserver32
    else
        unset WINEARCH
        wine_loader=$wine_folder/wine64 wine_server=$wine_folder/wineserver64
    fi
    # A prefix of the other architecture cannot be used: it starts afresh.
    if [ -e "$WINEPREFIX/system.reg" ] && ! grep -qxF "#arch=$architecture" "$WINEPREFIX/system.reg"; then
        rm -rf "$WINEPREFIX"
    fi
    wine_home=$(mktemp -d)
    export PULSE_SERVER=unix:$wine_home/sound
    unset DISPLAY WAYLAND_DISPLAY
    trap stop_wine EXIT

    # Wine's services are started here, or they would hold the output of the first test open. The first program
    # of a session makes Wine boot the prefix by itself, creating or updating it and starting its services, and
    # waits for that: a program that does nothing is enough. "wineboot --init" would boot a second time and
    # start a second service manager, beside which every service that a test needs takes seconds to start.
    mkdir -p "$WINEPREFIX"
    "$wine_server" --persistent
    HOME=$wine_home "$wine_loader" cmd /c exit &>"$1/wineboot.txt"
    # Windows without a display, for the tests of what the system tells of a program's windows. The desktop
    # takes its driver as it starts, which the boot of a new prefix has done: once set, Wine starts again.
    if ! HOME=$wine_home "$wine_loader" reg query 'HKCU\Software\Wine\Drivers' /v Graphics &>/dev/null; then
        HOME=$wine_home "$wine_loader" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
            >>"$1/wineboot.txt"
        "$wine_server" --kill
        "$wine_server" --wait
        "$wine_server" --persistent
        HOME=$wine_home "$wine_loader" cmd /c exit &>>"$1/wineboot.txt"
    fi
    if [ "$architecture" = win32 ]; then
        HOME=$wine_home "$wine_loader" reg add 'HKCU\Software\Wine' /v Version /d win7 /f >>"$1/wineboot.txt"
        local version
        version=$(HOME=$wine_home "$wine_loader" cmd /c ver | tr -d '\r')
        [[ $version == *"Microsoft Windows 6.1.7601"* ]] ||
            { echo "The 32-bit prefix reports \"$version\", not Windows 7 SP1" >&2 && return 1; }
    fi
}

# From now on Windows programs find a sound output, which plays into nothing.
start_sound_server() {
    HOME=$wine_home XDG_RUNTIME_DIR=$wine_home pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        -L 'module-null-sink norewinds=1' \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$wine_home/sound" 2>"$wine_home/sound.txt" &
    sound_server=$!
    until [ -S "$wine_home/sound" ]; do
        kill -0 "$sound_server" || { cat "$wine_home/sound.txt" >&2 && return 1; }
        sleep 0.1
    done
}

# Ends what this round started. The number of the sound server is forgotten with it: in the next round it may
# be another program's.
stop_wine() {
    trap - EXIT
    "$wine_server" --kill || true
    if [ -n "$sound_server" ]; then
        kill "$sound_server" || true
        wait "$sound_server" || true
        sound_server=
    fi
    rm -rf "$wine_home"
}
