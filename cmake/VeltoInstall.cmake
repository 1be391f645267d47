# Install tree: bin/, lib/, plugins/, include/velto/ and a CMake package
# config so that a client finds the kit with find_package(Velto).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

get_property(_targets GLOBAL PROPERTY VELTO_INSTALL_TARGETS)
get_property(_headers GLOBAL PROPERTY VELTO_INSTALL_HEADERS)

install(TARGETS ${_targets} Velto_OCCT_Foundation Velto_OCCT_Core Velto_OCCT_Modeling Velto_OCCT_OCAF
                Velto_OCCT_Exchange Velto_OCCT_Visual
        EXPORT VeltoTargets
        LIBRARY DESTINATION lib
        RUNTIME DESTINATION bin
        ARCHIVE DESTINATION lib)
install(FILES ${_headers} DESTINATION include/velto)
install(EXPORT VeltoTargets NAMESPACE Velto:: DESTINATION lib/cmake/Velto)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VeltoConfig.cmake.in
  ${CMAKE_BINARY_DIR}/VeltoConfig.cmake INSTALL_DESTINATION lib/cmake/Velto)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VeltoConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VeltoConfig.cmake ${CMAKE_BINARY_DIR}/VeltoConfigVersion.cmake
  DESTINATION lib/cmake/Velto)
