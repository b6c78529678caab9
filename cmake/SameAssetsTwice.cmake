# Runs a build-time generator once more into OUT and compares the file MADE
# it writes there with the one the build made (BUILT): a generator must give
# the same bytes on every run.
execute_process(COMMAND ${CMAKE_COMMAND} -E make_directory ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE painted)
if(NOT painted EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${painted}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${MADE} ${BUILT} RESULT_VARIABLE differs)
execute_process(COMMAND ${CMAKE_COMMAND} -E rm -rf ${OUT})
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "a second run of ${TOOL} made other bytes than ${BUILT}")
endif()
