# Compiler and linker settings shared by every target.

if(VELTO_CCACHE)
  find_program(VELTO_CCACHE_PROGRAM ccache)
  if(VELTO_CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER   ${VELTO_CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VELTO_CCACHE_PROGRAM})
  endif()
endif()

if(VELTO_LLD)
  find_program(VELTO_LLD_PROGRAM NAMES ld.lld lld)
  if(VELTO_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Calls into other libraries are bound when a library is loaded, as the
# system's libraries (the kernel's, assimp's, TBB's) are built. Bound lazily,
# the first call of each imported function searches the symbol tables of
# every library loaded, and each such table page is mapped again in every
# process forked after start-up: a reader's first model cost a forked child
# about 3 MB of library pages for that search alone.
if(VELTO_BIND_NOW)
  add_link_options(LINKER:-z,now)
endif()

set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Release for CI: -O2 without -g (debug info costs a quarter of the build).
# Only CMake's own default is replaced: a preset that names its flags (the
# developer, sanitizer and fuzzing ones) keeps them.
foreach(_lang CXX C)
  if(CMAKE_${_lang}_FLAGS_RELEASE STREQUAL "" OR CMAKE_${_lang}_FLAGS_RELEASE STREQUAL "-O3 -DNDEBUG")
    set(CMAKE_${_lang}_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "" FORCE)
  endif()
endforeach()

add_compile_options(-Wall -Wextra -Wno-unused-parameter
                    # conversions run under signal guards that turn SIGFPE and
                    # SIGSEGV into kernel exceptions; those must unwind
                    -fnon-call-exceptions)
# CI fails on a warning in the kit's own code, so that a new one is mended
# where it is made rather than lost among others. The dependencies' headers
# come in as SYSTEM includes, which GCC does not warn about; the developer
# and sanitizer builds keep warnings as warnings.
if(VELTO_WERROR)
  add_compile_options(-Werror)
endif()
# OCCT headers and TBB define these themselves on some paths; keep them quiet.
add_compile_definitions($<$<COMPILE_LANGUAGE:CXX>:TBB_SUPPRESS_DEPRECATED_MESSAGES=1>)
# Boost 1.74's own headers (Geometry, the smart pointers) include one of its
# deprecated headers, whose pragma message would otherwise stand in every
# build log; the kit includes none of them itself.
add_compile_definitions($<$<COMPILE_LANGUAGE:CXX>:BOOST_ALLOW_DEPRECATED_HEADERS>)

if(VELTO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELTO_FUZZ)
  # Coverage feedback from the kit's own code, not only from the harnesses.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(VELTO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Binaries find the kit's libraries relative to themselves, in the build tree
# and in an install tree (bin/, lib/, plugins/).
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(VELTO_PLUGIN_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/plugins)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_SKIP_BUILD_RPATH OFF)
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib;$ORIGIN")
if(VELTO_TSAN_TBB_LIBDIR)
  # Ahead of the system's libtbb, which the kernel's libraries also name.
  list(APPEND CMAKE_INSTALL_RPATH ${VELTO_TSAN_TBB_LIBDIR})
endif()
