# Third-party dependencies, all from Debian packages (scripts/install-deps.sh).

find_package(Threads REQUIRED)
if(VELTO_TSAN)
  # The thread sanitizer sees TBB's hand-overs between threads only in a TBB
  # built for it: Debian's own source package, built once per machine by the
  # script below (cached outside the checkout) and used by this build alone.
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-tsan-tbb.sh
                  OUTPUT_VARIABLE _velto_tsan_tbb OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE _velto_tsan_rc)
  if(NOT _velto_tsan_rc EQUAL 0)
    message(FATAL_ERROR "The thread-sanitizer build of oneTBB failed (scripts/build-tsan-tbb.sh)")
  endif()
  string(REGEX REPLACE ".*\n" "" _velto_tsan_tbb "${_velto_tsan_tbb}")
  # Forced: a cache made before (or by hand) may name Debian's package.
  set(TBB_DIR ${_velto_tsan_tbb}/lib/cmake/TBB CACHE PATH "oneTBB built for the thread sanitizer" FORCE)
  find_package(TBB REQUIRED CONFIG PATHS ${_velto_tsan_tbb} NO_DEFAULT_PATH)
  set(VELTO_TSAN_TBB_LIBDIR ${_velto_tsan_tbb}/lib) # run path (VeltoFlags.cmake), test environment (VeltoBuild.cmake)
  message(STATUS "oneTBB for the thread sanitizer: ${_velto_tsan_tbb}")
else()
  find_package(TBB REQUIRED CONFIG)
endif()
find_package(Boost 1.74 REQUIRED COMPONENTS filesystem iostreams locale thread random system program_options)
find_package(ZLIB REQUIRED)
find_package(Eigen3 REQUIRED CONFIG)
find_package(utf8cpp CONFIG QUIET)
find_package(FlatBuffers CONFIG QUIET)
find_package(LibLZMA QUIET)
# The applications, their plug-ins and the Qt helper library.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Qml)
# The desktop program: Qt Quick with its controls, widgets dialogs, network.
find_package(Qt5 5.15 REQUIRED COMPONENTS Quick QuickControls2 Widgets Network)

# The kernel through its own CMake package, whose imported targets (TKernel,
# ...) carry no include folder: it is added here as a SYSTEM include (as a plain
# -I its deprecation warnings flood every file). The installed package config
# finds the kernel the same way and adds the folder again for its clients.
find_package(OpenCASCADE REQUIRED CONFIG)
if(NOT EXISTS ${OpenCASCADE_INCLUDE_DIR}/Standard.hxx)
  message(FATAL_ERROR "OCCT headers not found in ${OpenCASCADE_INCLUDE_DIR}; run scripts/install-deps.sh")
endif()

function(velto_occt_target name)
  add_library(Velto_OCCT_${name} INTERFACE)
  add_library(Velto::OCCT_${name} ALIAS Velto_OCCT_${name})
  target_include_directories(Velto_OCCT_${name} SYSTEM INTERFACE $<BUILD_INTERFACE:${OpenCASCADE_INCLUDE_DIR}>)
  target_link_libraries(Velto_OCCT_${name} INTERFACE ${ARGN})
endfunction()

# The kernel libraries of a layer, those of the layers below it first.
function(velto_occt_libraries out name)
  set(_libs)
  get_target_property(_items Velto_OCCT_${name} INTERFACE_LINK_LIBRARIES)
  foreach(_item ${_items})
    if(_item MATCHES "^Velto::OCCT_(.+)$")
      velto_occt_libraries(_below ${CMAKE_MATCH_1})
      list(APPEND _libs ${_below})
    else()
      list(APPEND _libs ${_item})
    endif()
  endforeach()
  set(${out} ${_libs} PARENT_SCOPE)
endfunction()

# Kernel layers, each including the ones below it. Core holds the libraries
# the kit's core library uses, which every program and plug-in of the kit
# therefore loads; the programs name them first (velto_link_providers_first).
velto_occt_target(Foundation TKernel TKMath)
velto_occt_target(Core       Velto::OCCT_Foundation TKG2d TKG3d TKGeomBase TKBRep
                             TKGeomAlgo TKTopAlgo TKShHealing TKPrim TKBO TKMesh TKCDF)
velto_occt_target(Modeling   Velto::OCCT_Core TKBool TKHLR TKFillet TKOffset TKFeat TKXMesh)
velto_occt_target(OCAF       Velto::OCCT_Modeling TKLCAF TKCAF TKBinL TKXmlL TKBin TKXml)
velto_occt_target(Exchange   Velto::OCCT_OCAF TKXSBase TKSTEPBase TKSTEPAttr TKSTEP209 TKSTEP
                             TKIGES TKXCAF TKXDEIGES TKXDESTEP TKSTL TKVRML TKRWMesh)
velto_occt_target(Visual     Velto::OCCT_Modeling TKService TKV3d TKOpenGl TKMeshVS)

if(VELTO_TESTS OR VELTO_BENCH)
  find_package(GTest REQUIRED)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Test QuickTest)
endif()
if(VELTO_BENCH)
  find_package(benchmark REQUIRED)
endif()
