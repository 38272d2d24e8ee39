# Run by ctest: a benchmark command given a database that does not exist
# fails without creating the file.
#   cmake -DBENCH=path/to/lexorunda-bench -DWORK=scratch-folder -P missing.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(command select open export)
  set(args "${WORK}/missing.sqlite")
  if(command STREQUAL "export")
    list(APPEND args "${WORK}/out.txt")
  endif()
  execute_process(COMMAND "${BENCH}" ${command} ${args}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    message(FATAL_ERROR "lexorunda-bench ${command} succeeded on a missing database")
  endif()
  file(GLOB made "${WORK}/*")
  if(made)
    message(FATAL_ERROR "lexorunda-bench ${command} on a missing database made: ${made}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
