find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Backends REQUIRED IMPORTED_TARGET
    fmt sdl2 epoxy cairo pangocairo fontconfig openal sndfile libavformat libavcodec libavutil libswscale
    sqlite3 re2 zlib libcurl)
add_library(backends INTERFACE)
target_link_libraries(backends INTERFACE PkgConfig::Backends box2d::box2d Threads::Threads)

pkg_check_modules(Bakers REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml fluidsynth)
add_library(bakers INTERFACE)
target_link_libraries(bakers INTERFACE PkgConfig::Bakers)
