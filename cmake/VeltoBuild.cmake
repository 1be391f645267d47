# Target helpers. Sources are found by directory convention:
#   <tree>/src/<Package>/*.cxx       the library's classes, one file per class
#   <tree>/tests/<Group>/*.cxx       one test executable per group folder
#   <tree>/tests/common/             headers shared by the tests of the tree
#   <tree>/bench/*.cxx               one benchmark program per file (VELTO_BENCH)
#   <tree>/fuzz/*.cxx                one libFuzzer target per file (VELTO_FUZZ)
# A folder may hold unity-exclude.txt: file names compiled on their own.

set(VELTO_TESTDATA_DIR "" CACHE PATH "Folder of the shared reader test files")
if(NOT VELTO_TESTDATA_DIR)
  # Beside the checkout (../shared), or given at configure time.
  get_filename_component(_velto_parent ${PROJECT_SOURCE_DIR} DIRECTORY)
  if(EXISTS ${_velto_parent}/shared/testdata/MANIFEST.md)
    set(VELTO_TESTDATA_DIR ${_velto_parent}/shared/testdata CACHE PATH "Folder of the shared reader test files" FORCE)
  endif()
endif()

# The public corpora some tests read in place (each file the original, byte
# for byte) lie beside the shared test files; VELTO_CORPORA_DIR, at configure
# time, names another folder.
set(VELTO_CORPORA_DIR "$ENV{VELTO_CORPORA_DIR}" CACHE PATH "Folder of the public corpora the tests read in place")
if(NOT VELTO_CORPORA_DIR AND VELTO_TESTDATA_DIR)
  get_filename_component(_velto_shared ${VELTO_TESTDATA_DIR} DIRECTORY)
  if(EXISTS ${_velto_shared}/corpora/README.md)
    set(VELTO_CORPORA_DIR ${_velto_shared}/corpora CACHE PATH "Folder of the public corpora the tests read in place" FORCE)
  endif()
endif()
# The test programs find both folders here when CTest has not passed them
# (as when it asks a program for its list of tests).
file(WRITE ${CMAKE_BINARY_DIR}/tests/velto-shared-dirs.txt "${VELTO_TESTDATA_DIR}\n${VELTO_CORPORA_DIR}\n")

# Writes the unity batches of the sources of one or more folders, taken in
# the order given: a library's small packages share batches, since most of a
# small batch's time is spent on the kernel's headers. Batches include the
# sources by their path below the project root (found through an -I of the
# root), never by absolute path, so that ccache with CCACHE_BASEDIR hits for a
# clone of the project in another folder.
function(velto_unity_sources out_var unit_name)
  set(_srcs)
  set(_excluded)
  foreach(dir ${ARGN})
    file(GLOB _dir_srcs CONFIGURE_DEPENDS ${dir}/*.cxx)
    list(SORT _dir_srcs)
    list(APPEND _srcs ${_dir_srcs})
    if(EXISTS ${dir}/unity-exclude.txt)
      file(STRINGS ${dir}/unity-exclude.txt _names REGEX "^[^#].*")
      foreach(_n ${_names})
        string(STRIP "${_n}" _n)
        if(_n)
          list(APPEND _excluded ${dir}/${_n})
        endif()
      endforeach()
    endif()
  endforeach()
  if(NOT VELTO_UNITY OR NOT _srcs)
    set(${out_var} ${_srcs} PARENT_SCOPE)
    return()
  endif()
  set(_result)
  set(_batch)
  set(_count 0)
  set(_index 0)
  foreach(_src ${_srcs} __END__)
    if(_src STREQUAL "__END__" OR _count EQUAL VELTO_UNITY_BATCH)
      if(_batch)
        set(_file ${CMAKE_BINARY_DIR}/unity/${unit_name}_${_index}.cxx)
        string(JOIN "\n" _content ${_batch})
        file(CONFIGURE OUTPUT ${_file} CONTENT "${_content}\n" @ONLY)
        list(APPEND _result ${_file})
        math(EXPR _index "${_index} + 1")
      endif()
      set(_batch)
      set(_count 0)
    endif()
    if(_src STREQUAL "__END__")
      break()
    endif()
    if(_src IN_LIST _excluded)
      list(APPEND _result ${_src})
    else()
      file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_src})
      list(APPEND _batch "#include \"${_rel}\"")
      math(EXPR _count "${_count} + 1")
    endif()
  endforeach()
  set(${out_var} ${_result} PARENT_SCOPE)
endfunction()

# velto_add_library(<name> ROOT <dir> PACKAGES <pkg>... [LINK <targets>...] [QT])
# One shared library of the kit made of whole packages. QT runs Qt's moc over
# the packages' headers.
function(velto_add_library name)
  cmake_parse_arguments(ARG "QT" "ROOT" "PACKAGES;LINK" ${ARGN})
  set(_headers)
  set(_incdirs)
  foreach(_pkg ${ARG_PACKAGES})
    set(_dir ${ARG_ROOT}/${_pkg})
    if(NOT IS_DIRECTORY ${_dir})
      continue()
    endif()
    file(GLOB _pkg_hdrs CONFIGURE_DEPENDS ${_dir}/*.hxx ${_dir}/*.lxx ${_dir}/*.gxx)
    list(APPEND _headers ${_pkg_hdrs})
    list(APPEND _incdirs ${_dir})
  endforeach()
  velto_unity_sources(_sources ${name} ${_incdirs})
  add_library(${name} SHARED ${_sources})
  add_library(Velto::${name} ALIAS ${name})
  if(ARG_QT)
    # moc finds Q_OBJECT classes in the headers listed as sources; the unity
    # batches hide the headers' names from its own search.
    target_sources(${name} PRIVATE ${_headers})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  foreach(_d ${_incdirs})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${_d}>)
  endforeach()
  target_include_directories(${name} PUBLIC $<INSTALL_INTERFACE:include/velto>)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  # The library's calls of its own functions are bound when it is linked
  # rather than looked up by the loader at every start (a few thousand
  # symbols in the core alone). The kit's functions are not meant to be
  # replaced from outside: a program or a preloaded library defining one of
  # them is not called by the library itself. Data keeps one address in the
  # whole process, as the kernel's type descriptors and singletons need.
  target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  if(VELTO_PCH)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/velto_pch.hxx)
  endif()
  set_property(GLOBAL APPEND PROPERTY VELTO_INSTALL_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY VELTO_INSTALL_HEADERS ${_headers})
endfunction()

# The kernel's core layer (VeltoDependencies.cmake), the libraries most
# symbols come from, named first among the needed
# libraries of a library that the programs load at run time (the converter's
# and the desktop's libraries, the plug-ins). The loader looks each symbol up
# in the libraries of a load in the order they are named, breadth first, and
# the kernel's libraries bind all of theirs when loaded (some 45,000 on a
# conversion): named last, as the order of dependencies has it, every one
# was first searched for in some thirty libraries that do not define it.
velto_occt_libraries(VELTO_PROVIDERS_FIRST Core)
function(velto_link_providers_first name)
  set(_files "-lstdc++")
  foreach(_lib ${VELTO_PROVIDERS_FIRST})
    list(APPEND _files "$<TARGET_FILE:${_lib}>")
  endforeach()
  list(JOIN _files " " _files)
  target_link_options(${name} PRIVATE "SHELL:-Wl,--push-state,--no-as-needed ${_files} -Wl,--pop-state")
endfunction()

# The program that owns the test programs' shared precompiled header. It is
# compiled like a test program (same flags, same usage requirements of the
# core and GoogleTest), so its header is valid for every test unit that
# reuses it; a program whose flags differ gets GCC's warning and parses the
# headers as if there were none.
function(velto_test_pch_owner)
  if(TARGET VeltoTestPch)
    return()
  endif()
  add_executable(VeltoTestPch ${PROJECT_SOURCE_DIR}/cmake/velto_test_pch.cxx)
  target_link_libraries(VeltoTestPch PRIVATE VeltoCore GTest::gtest GTest::gmock GTest::gtest_main)
  if(VELTO_TEST_FLAGS)
    separate_arguments(_test_flags UNIX_COMMAND "${VELTO_TEST_FLAGS}")
    target_compile_options(VeltoTestPch PRIVATE ${_test_flags})
  endif()
  target_precompile_headers(VeltoTestPch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/velto_test_pch.hxx)
  set_target_properties(VeltoTestPch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-support)
endfunction()

# velto_add_tests(<library> DIR <tests dir> [LINK <targets>...] [MAIN <file>] [QT]
#                  [GROUPS <group>...] [EXCLUDE <group>...])
# MAIN replaces GoogleTest's own main; QT runs moc over the groups' headers.
# GROUPS takes only the named groups of the folder, EXCLUDE leaves groups out:
# two libraries whose tests share a folder each take their own.
function(velto_add_tests lib)
  if(NOT VELTO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "QT" "DIR;MAIN" "LINK;GROUPS;EXCLUDE" ${ARGN})
  file(GLOB _groups LIST_DIRECTORIES true ${ARG_DIR}/*)
  list(SORT _groups)
  foreach(_g ${_groups})
    get_filename_component(_gname ${_g} NAME)
    if(NOT IS_DIRECTORY ${_g} OR _gname STREQUAL "common" OR _gname IN_LIST ARG_EXCLUDE)
      continue()
    endif()
    if(ARG_GROUPS AND NOT _gname IN_LIST ARG_GROUPS)
      continue()
    endif()
    velto_unity_sources(_srcs ${lib}_${_gname}_tests ${_g})
    if(NOT _srcs)
      continue()
    endif()
    set(_exe ${lib}_${_gname}_tests)
    add_executable(${_exe} ${_srcs})
    if(ARG_MAIN)
      # A main is compiled once, with the usage requirements of the first
      # program that names it, for every program that shares it.
      get_filename_component(_main_name ${ARG_MAIN} NAME_WE)
      set(_main_lib VeltoTestMain_${_main_name})
      if(NOT TARGET ${_main_lib})
        add_library(${_main_lib} OBJECT ${ARG_MAIN})
        target_link_libraries(${_main_lib} PRIVATE ${lib} ${ARG_LINK} GTest::gtest)
        target_include_directories(${_main_lib} PRIVATE ${PROJECT_SOURCE_DIR})
        set_target_properties(${_main_lib} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        if(VELTO_TEST_FLAGS)
          separate_arguments(_test_flags UNIX_COMMAND "${VELTO_TEST_FLAGS}")
          target_compile_options(${_main_lib} PRIVATE ${_test_flags})
        endif()
      endif()
      target_sources(${_exe} PRIVATE $<TARGET_OBJECTS:${_main_lib}>)
    endif()
    if(ARG_QT)
      file(GLOB _hdrs ${_g}/*.hxx)
      target_sources(${_exe} PRIVATE ${_hdrs})
      set_target_properties(${_exe} PROPERTIES AUTOMOC ON)
    endif()
    target_include_directories(${_exe} PRIVATE ${ARG_DIR}/common ${_g} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${_exe} PRIVATE ${lib} ${ARG_LINK} GTest::gtest GTest::gmock)
    if(VELTO_TEST_FLAGS)
      separate_arguments(_test_flags UNIX_COMMAND "${VELTO_TEST_FLAGS}")
      target_compile_options(${_exe} PRIVATE ${_test_flags})
    endif()
    if(VELTO_TSAN)
      target_sources(${_exe} PRIVATE ${PROJECT_SOURCE_DIR}/Velto/tests/common/VeltoTsanKernelThreads.cxx)
      target_link_libraries(${_exe} PRIVATE TKernel)
    endif()
    if(NOT ARG_MAIN)
      target_link_libraries(${_exe} PRIVATE GTest::gtest_main)
    endif()
    # Programs that link Qt are compiled position-independent with Qt's
    # definitions: the shared header would not fit them.
    string(FIND "${ARG_LINK}" "Qt5::" _links_qt)
    if(VELTO_TEST_PCH AND NOT ARG_QT AND _links_qt EQUAL -1)
      velto_test_pch_owner()
      target_precompile_headers(${_exe} REUSE_FROM VeltoTestPch)
    endif()
    set_target_properties(${_exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Data folders reach the tests through the environment, never through a
    # compile definition, so that the compile lines stay free of absolute paths:
    # the shared test files, a folder to write to, the tree's own tests folder
    # (data kept in the repository) and the build folder (generated data).
    # gtest_discover_tests flattens its PROPERTIES, which would keep only the
    # first entry of an ENVIRONMENT list: the list is set by a script of our
    # own that CTest reads after the discovered tests.
    # Without pretty values a parameterised test's name holds no spaces:
    # CTest can then keep its cost from run to run.
    gtest_discover_tests(${_exe}
      NO_PRETTY_VALUES
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${lib}")
    set(_env "VELTO_TESTDATA_DIR=${VELTO_TESTDATA_DIR}" "VELTO_CORPORA_DIR=${VELTO_CORPORA_DIR}"
             "VELTO_TEST_TMPDIR=${CMAKE_BINARY_DIR}/test-tmp" "VELTO_TESTS_DIR=${ARG_DIR}" "VELTO_BUILD_DIR=${CMAKE_BINARY_DIR}")
    if(VELTO_TSAN_TBB_LIBDIR)
      # The kernel's libraries name Debian's libtbb without a run path of
      # their own: only the loader's path keeps a second, uninstrumented TBB
      # out of the process.
      list(APPEND _env "LD_LIBRARY_PATH=${VELTO_TSAN_TBB_LIBDIR}")
    endif()
    # Test folders named *GL draw: they carry the label "gl" and need an X
    # display (scripts/run-tests.sh provides a virtual one). They take turns
    # on it: the virtual server, busy with several drawing clients on a
    # loaded machine, refuses connections now and then. Each takes seconds:
    # one that hangs (a crashed renderer thread can leave the process stuck
    # in its exit) is stopped after five minutes, not the preset's fifteen.
    set(_labels "${lib}")
    set(_lock "")
    if(_gname MATCHES "GL$")
      list(APPEND _labels gl)
      set(_lock " RESOURCE_LOCK velto_display TIMEOUT 300")
    endif()
    set(_envfile ${CMAKE_CURRENT_BINARY_DIR}/${_exe}_environment.cmake)
    # The rows of a test instantiated as "Slow" also carry the label "slow",
    # so that a quick run can leave them out (-LE slow), and a high cost, so
    # that a first run (a fresh clone has no costs yet) starts them first
    # rather than leaving one core alone with them at the end.
    file(WRITE ${_envfile}
      "if(DEFINED ${_exe}_TESTS)\n  set_tests_properties(\${${_exe}_TESTS} PROPERTIES ENVIRONMENT [==[${_env}]==] LABELS [==[${_labels}]==]${_lock})\n"
      "  foreach(_test IN LISTS ${_exe}_TESTS)\n    if(_test MATCHES \"^Slow/\")\n      set_tests_properties(\${_test} PROPERTIES LABELS [==[${_labels};slow]==] COST 1000)\n    endif()\n  endforeach()\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_envfile})
  endforeach()
endfunction()

# velto_add_benchmarks(<library> DIR <bench dir> [LINK <targets>...])
function(velto_add_benchmarks lib)
  if(NOT VELTO_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR" "LINK" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cxx)
  foreach(_src ${_srcs})
    get_filename_component(_n ${_src} NAME_WE)
    add_executable(bench_${_n} ${_src})
    target_include_directories(bench_${_n} PRIVATE ${ARG_DIR} ${PROJECT_SOURCE_DIR})
    target_link_libraries(bench_${_n} PRIVATE ${lib} ${ARG_LINK} benchmark::benchmark)
    set_target_properties(bench_${_n} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  endforeach()
endfunction()

# velto_add_fuzzers(<library> DIR <fuzz dir> [LINK <targets>...])
function(velto_add_fuzzers lib)
  if(NOT VELTO_FUZZ)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELTO_FUZZ needs clang (CXX=clang++-14)")
  endif()
  cmake_parse_arguments(ARG "" "DIR" "LINK" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cxx)
  foreach(_src ${_srcs})
    get_filename_component(_n ${_src} NAME_WE)
    add_executable(fuzz_${_n} ${_src})
    target_include_directories(fuzz_${_n} PRIVATE ${ARG_DIR} ${PROJECT_SOURCE_DIR})
    target_compile_options(fuzz_${_n} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${_n} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${_n} PRIVATE ${lib} ${ARG_LINK})
    set_target_properties(fuzz_${_n} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  endforeach()
endfunction()

# velto_generate_schema(<name> GENERATOR <tool.py> SCHEMA <description> DIR <folder>)
# A schema library's classes, generated from its description by its tool over
# the shared generator (Velto/tools/p21gen) into <folder> of the build tree.
# The file list comes from the tool at configure time, so a change of the
# description or of the generator reruns the configuration. Sets
# <name>_SOURCES, <name>_HEADERS and <name>_DATA, and the target <name>_schema.
function(velto_generate_schema name)
  cmake_parse_arguments(ARG "" "GENERATOR;SCHEMA;DIR" "" ${ARGN})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB _shared CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Velto/tools/p21gen/*.py)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_SCHEMA} ${ARG_GENERATOR} ${_shared})
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${ARG_GENERATOR} --list ${ARG_SCHEMA}
    OUTPUT_VARIABLE _files
    ERROR_VARIABLE _error
    RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "The schema ${ARG_SCHEMA} does not read:\n${_error}")
  endif()
  set(_sources)
  set(_headers)
  set(_data)
  foreach(_f ${_files})
    if(_f MATCHES "\\.cxx$")
      list(APPEND _sources ${ARG_DIR}/${_f})
    elseif(_f MATCHES "\\.txt$")
      list(APPEND _data ${ARG_DIR}/${_f})
    else()
      list(APPEND _headers ${ARG_DIR}/${_f})
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${_sources} ${_headers} ${_data}
    COMMAND ${Python3_EXECUTABLE} ${ARG_GENERATOR} --out ${ARG_DIR} ${ARG_SCHEMA}
    DEPENDS ${ARG_SCHEMA} ${ARG_GENERATOR} ${_shared}
    COMMENT "Generating the ${name} schema classes"
    VERBATIM)
  add_custom_target(${name}_schema DEPENDS ${_sources} ${_headers} ${_data})
  # The operation units hold no file-local names: with unity batches they are
  # compiled a few at a time, which parses the schema's shared headers once
  # per batch rather than once per unit. The caller's target waits for
  # ${name}_schema, so the units exist before a batch is compiled; a batch
  # includes them by their path from the batch, never by absolute path.
  if(VELTO_UNITY AND VELTO_SCHEMA_UNIT_BATCH GREATER 1)
    set(_units ${_sources})
    list(FILTER _units INCLUDE REGEX "_Unit_[0-9]+\\.cxx$")
    list(REMOVE_ITEM _sources ${_units})
    set(_batch)
    set(_index 0)
    foreach(_u ${_units} __END__)
      if(NOT _u STREQUAL "__END__")
        file(RELATIVE_PATH _rel ${CMAKE_BINARY_DIR}/unity ${_u})
        list(APPEND _batch "#include \"${_rel}\"")
      endif()
      list(LENGTH _batch _count)
      if(_batch AND (_u STREQUAL "__END__" OR _count EQUAL VELTO_SCHEMA_UNIT_BATCH))
        set(_file ${CMAKE_BINARY_DIR}/unity/${name}_schema_${_index}.cxx)
        string(JOIN "\n" _content ${_batch})
        file(CONFIGURE OUTPUT ${_file} CONTENT "${_content}\n" @ONLY)
        list(APPEND _sources ${_file})
        math(EXPR _index "${_index} + 1")
        set(_batch)
      endif()
    endforeach()
  endif()
  set(${name}_SOURCES ${_sources} PARENT_SCOPE)
  set(${name}_HEADERS ${_headers} PARENT_SCOPE)
  set(${name}_DATA ${_data} PARENT_SCOPE)
endfunction()
