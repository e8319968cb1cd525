# A private Wine for the Windows tests, without a display or the machine's sound devices. Sourced by test.sh.

wine_folder=/usr/lib/wine
sound_server=

# start_wine BUILD_FOLDER: the prefix (the registry and the user's folders) lies there, and is kept.
start_wine() {
    export WINEPREFIX=$PWD/$1/wine WINEDEBUG=-all LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES='mscoree,mshtml,winealsa.drv,winemenubuilder.exe='
    wine_home=$(mktemp -d)
    export PULSE_SERVER=unix:$wine_home/sound
    unset DISPLAY WAYLAND_DISPLAY
    trap stop_wine EXIT

    # Wine's services are started here, or they would hold the output of the first test open. The first program
    # of a session makes Wine boot the prefix by itself, creating or updating it and starting its services, and
    # waits for that: a program that does nothing is enough. "wineboot --init" would boot a second time and
    # start a second service manager, beside which every service that a test needs takes seconds to start.
    mkdir -p "$WINEPREFIX"
    "$wine_folder/wineserver64" --persistent
    HOME=$wine_home "$wine_folder/wine64" cmd /c exit &>"$1/wineboot.txt"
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

stop_wine() {
    trap - EXIT
    "$wine_folder/wineserver64" --kill || true
    if [ -n "$sound_server" ]; then
        kill "$sound_server" || true
        wait "$sound_server" || true
    fi
    rm -rf "$wine_home"
}
