# cmake -DSOURCE=... -DBUILD=... -DGENERATOR=... -DBUILD_TYPE=... -DJOBS=... -P MakePackage.cmake
# Configures a tree in BUILD for the sources in SOURCE with only what is installed, builds it
# with JOBS jobs and makes its package in BUILD/package, with the SOURCE_DATE_EPOCH that it is
# given: what tst_Package does for each copy of the sources, both at once.
function(run_step)
    string(REPLACE ";" " " shown "${ARGN}")
    message(STATUS "${shown}")
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${shown}: ${status}")
    endif()
endfunction()

run_step(${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DBUILD_TESTING=OFF)
run_step(${CMAKE_COMMAND} --build ${BUILD} --parallel ${JOBS})
run_step(${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${BUILD}/package)
