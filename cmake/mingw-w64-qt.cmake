# Cross-compiling Qt and the programs for 64-bit Windows: the core's toolchain, but linked against
# the MinGW runtime DLLs that the Windows folder ships, and finding the Qt packages of the cache.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
