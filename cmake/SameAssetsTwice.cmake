# Paints the built-in assets once more into OUT and compares the table with
# the one the build made: the generator must give the same bytes every run.
execute_process(COMMAND ${CMAKE_COMMAND} -E make_directory ${OUT})
execute_process(COMMAND ${ASSETGEN} ${OUT} RESULT_VARIABLE painted)
if(NOT painted EQUAL 0)
  message(FATAL_ERROR "assetgen failed: ${painted}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/rcad.bin ${BUILT} RESULT_VARIABLE differs)
execute_process(COMMAND ${CMAKE_COMMAND} -E rm -rf ${OUT})
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "a second run of assetgen painted other bytes than ${BUILT}")
endif()
