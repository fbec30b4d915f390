find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Backends REQUIRED IMPORTED_TARGET
    fmt cairo pangocairo fontconfig sqlite3 re2 zlib)
# OpenGL, video, HTTP, the window and sound are loaded when first used (SharedLibrary), since they and the many
# libraries that they need in turn would add to every start and to every process's memory: only their headers are taken
# here. A process that opens no window, such as the driver's when it takes no picture, never loads SDL or OpenGL.
pkg_check_modules(LoadedLater REQUIRED epoxy libavformat libavcodec libavutil libswscale libcurl sdl2 openal sndfile)
# For what calls SDL and OpenGL itself: the empty window and the tests.
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Gl REQUIRED IMPORTED_TARGET epoxy)
# For what calls the sound libraries itself: the tests and the sound baker.
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
add_library(backends INTERFACE)
# The dynamic loader looks every symbol up in the libraries in the order the program names them, and the C and C++
# runtimes, SQLite and GLib are where most of the 8,500 looked up at each start are found, many of them by the
# libraries themselves: named first, the start's lookups cost a sixth less. None of them defines a symbol that a
# library named before it today also defines, so every symbol still comes from where it came from (libm stays
# ahead of libc, which share a few).
target_link_options(backends INTERFACE
    "LINKER:--push-state,--no-as-needed" -lstdc++ -lsqlite3 -l:libm.so.6 -l:libc.so.6 -lglib-2.0 -lgio-2.0 -lgobject-2.0
    "LINKER:--pop-state")
target_link_libraries(backends INTERFACE PkgConfig::Backends box2d::box2d Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(backends SYSTEM INTERFACE ${LoadedLater_INCLUDE_DIRS})
target_compile_options(backends INTERFACE ${LoadedLater_CFLAGS_OTHER})

pkg_check_modules(Bakers REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml fluidsynth)
add_library(bakers INTERFACE)
target_link_libraries(bakers INTERFACE PkgConfig::Bakers PkgConfig::Sound)
