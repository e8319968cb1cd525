# The libraries the project links. Their Debian packages are listed in scripts/packages.txt.

find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Xml WebSockets Test)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Qrencode REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(Sdl2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Ffmpeg REQUIRED IMPORTED_TARGET libavcodec libavdevice libavformat libavutil libswresample libswscale)
if(WIN32)
    # GoogleTest is packaged as source, and built with the tests.
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
    pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
    pkg_check_modules(Pulse REQUIRED IMPORTED_TARGET libpulse libpulse-simple)
    pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()
