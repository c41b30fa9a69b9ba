option(CORVENLY_SANITIZERS "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
# The debug preset: nothing optimised, for stepping through in a debugger.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g")

# Paths in an object (a failing test's file, the debug lines, the build folder) are written relative to the checkout,
# so that an object that the compiler cache shares between checkouts names the files of the one it is linked into. A
# debugger started in the checkout's folder finds the sources.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-math-errno
                    "-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=")
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(CORVENLY_SANITIZERS)
    set(CMAKE_CXX_FLAGS_RELEASE "-Og -g1")
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

# The cache leaves the checkout's folder out of its keys (the base folder and NOHASHDIR): what it keeps holds no path
# of its own checkout, as above, so one checkout's objects serve another.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
