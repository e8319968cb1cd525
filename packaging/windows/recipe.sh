# The recipe of the Windows dependencies: which of Debian's source packages are built, and how. Sourced by
# dependencies.sh, which runs each step in a folder that holds its source package unpacked, with the cross
# compiler first on PATH and pkg-config looking only into the prefix. A step runs again when it changes (its
# function, the functions it calls, its source package or its patches/<step>-*.patch), and so do those after it.

# The steps in order, each with the source package it builds and the suite it is fetched from, as apt-get
# source names them. A step builds the version that its suite serves: every run asks, and a new one is fetched
# and built. That version is part of its key; recipe_tested says which version each was last tested with. Qt and QtWebSockets are a
# matching pair from Debian 13, since Debian 12's QtWebSockets source is not served; qrencode too, since Debian
# 12's packaging of it is not. FFmpeg comes from the security suite, where its fixes arrive first.
recipe_steps=(qtbase qtwebsockets libsodium qrencode ffmpeg sdl2)
declare -A recipe_source=(
    [qtbase]=qtbase-opensource-src/trixie
    [qtwebsockets]=qtwebsockets-opensource-src/trixie
    [libsodium]=libsodium/bookworm
    [qrencode]=qrencode/trixie
    [ffmpeg]=ffmpeg/bookworm-security
    [sdl2]=libsdl2/bookworm
)
declare -A recipe_tested=(
    [qtbase]=5.15.15+dfsg-6+deb13u1
    [qtwebsockets]=5.15.15-2
    [libsodium]=1.0.18-1+deb12u1
    [qrencode]=4.1.1-2
    [ffmpeg]=7:5.1.9-0+deb12u1
    [sdl2]=2.26.5+dfsg-1
)

# FFmpeg's --arch, by the MinGW architecture.
declare -A recipe_ffmpeg_arch=([x86_64]=x86_64 [i686]=x86)

# The compiler's flags for the oldest Windows that the folder is for, Windows 7, as the client is built.
# MinGW's headers otherwise declare what Windows 10 has, and a configure script that finds a newer function
# there would use it where a fallback for Windows 7 exists.
windows7_flags() {
    echo "-D_WIN32_WINNT=0x0601 -DWINVER=0x0601"
}

# configure_autotools SOURCE [OPTION...]: the usual cross build of an autotools package into the prefix.
configure_autotools() {
    local source=$1
    shift
    mkdir -p "build-$source"
    (cd "build-$source" && "../$source/configure" --host="$triple" --prefix="$prefix" \
        --enable-shared --disable-static CPPFLAGS="$(windows7_flags)" "$@")
    make -C "build-$source" -j"$jobs"
    make -C "build-$source" install
}

step_qtbase() {
    (cd qtbase-opensource-src && patch -p1 <"$patches/qtbase-schannel-libraries.patch")
    mkdir -p build-qtbase
    # Configured once: configuring again makes "make install" build everything anew. The host tools
    # (moc, rcc, uic, qmake) are built for Debian; the libraries and plugins for Windows.
    (cd build-qtbase && ../qtbase-opensource-src/configure -prefix "$prefix" -opensource -confirm-license \
        -release -shared -platform linux-g++ -xplatform win32-g++ -device-option CROSS_COMPILE="$triple-" \
        -no-opengl -no-dbus -no-icu -schannel -no-feature-sql -no-feature-tabletevent \
        -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
        -nomake examples -nomake tests -no-pch)
    make -C build-qtbase -j"$jobs"
    make -C build-qtbase install
}

step_qtwebsockets() {
    mkdir -p build-qtwebsockets
    (cd build-qtwebsockets && "$prefix/bin/qmake" ../qtwebsockets-opensource-src/qtwebsockets.pro)
    make -C build-qtwebsockets -j"$jobs"
    make -C build-qtwebsockets install
}

step_libsodium() {
    # Debian's tree of libsodium carries no generated configure script.
    (cd libsodium && autoreconf -fi)
    configure_autotools libsodium
}

step_qrencode() {
    # Its scripts were made with a newer libtool than Debian 12's.
    (cd qrencode && autoreconf -fi)
    configure_autotools qrencode --without-tools --without-png
}

# Built before SDL2, so that it finds no SDL2 to link its player with: the programs are not built anyway.
step_ffmpeg() {
    # nasm builds the hand-written assembly. Without it, but with the inline assembly left on, the
    # colour conversions went wrong under Wine: cameras arrived as stripes of magenta and green. The encoders
    # of Windows' Media Foundation need declarations of Windows 8, and nothing here encodes with them.
    mkdir -p build-ffmpeg
    (cd build-ffmpeg && ../ffmpeg/configure --prefix="$prefix" --enable-cross-compile \
        --cross-prefix="$triple-" --arch="${recipe_ffmpeg_arch[$arch]}" --target-os=mingw32 \
        --pkg-config=pkg-config --x86asmexe=nasm --extra-cflags="$(windows7_flags)" --enable-shared --disable-static \
        --disable-programs --disable-doc --disable-debug --disable-sdl2 --disable-mediafoundation)
    make -C build-ffmpeg -j"$jobs"
    make -C build-ffmpeg install
}

step_sdl2() {
    configure_autotools libsdl2 --disable-video-opengl --disable-video-opengles --disable-video-vulkan
    # sdl2.pc renames main() and links SDL2main, which brings a WinMain that calls it. The client has Qt's
    # entry point and the libraries have none: they use SDL without its main.
    sed -i -e 's/-lmingw32 //; s/-lSDL2main //; s/ -mwindows//; s/ *-Dmain=SDL_main//' "$prefix/lib/pkgconfig/sdl2.pc"
}
