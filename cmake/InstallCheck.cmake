# Run by CTest: installs the build tree into a scratch prefix, builds the
# client project against it with find_package(Velto) and runs the client.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "install failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CLIENT} -B ${WORK}/client -G Ninja
                        -DCMAKE_PREFIX_PATH=${WORK}/prefix -DCMAKE_BUILD_TYPE=Release
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "client configure failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/client RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "client build failed")
endif()
execute_process(COMMAND ${WORK}/client/velto_client ${WORK} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "client run failed")
endif()
