# Run by ctest: lexorunda-starter on a home folder of its own makes
# Documents/Lexorunda/Lexorunda.sqlite there and nothing else, leaves it byte
# for byte on a second run, and makes nothing from a missing word file.
#   cmake -DSTARTER=lexorunda-starter -DWORDS=greek-words.txt -DWORK=scratch -P program.cmake
file(REMOVE_RECURSE "${WORK}")
set(home "${WORK}/home")
file(MAKE_DIRECTORY "${home}/.config")
set(env ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/.config)
set(target "${home}/Documents/Lexorunda/Lexorunda.sqlite")

execute_process(COMMAND ${env} "${STARTER}" "${WORDS}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS "${target}")
  message(FATAL_ERROR "the first run made no database (${status}): ${out}${err}")
endif()
file(GLOB made LIST_DIRECTORIES true "${home}/Documents/Lexorunda/*" "${home}/Documents/Lexorunda/.*")
if(NOT made STREQUAL "${target}")
  message(FATAL_ERROR "the first run left more than the database: ${made}")
endif()
file(SHA256 "${target}" first)

execute_process(COMMAND ${env} "${STARTER}" "${WORDS}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(SHA256 "${target}" second)
if(NOT status EQUAL 0 OR NOT first STREQUAL second OR NOT out MATCHES "exists already")
  message(FATAL_ERROR "the second run changed the database or said otherwise (${status}): ${out}${err}")
endif()

file(REMOVE_RECURSE "${home}/Documents")
execute_process(COMMAND ${env} "${STARTER}" "${WORK}/no-such-words.txt"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(status EQUAL 0 OR EXISTS "${target}")
  message(FATAL_ERROR "a missing word file made a database or succeeded")
endif()

execute_process(COMMAND ${env} "${STARTER}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "no word file given: status ${status}, not 2")
endif()
file(REMOVE_RECURSE "${WORK}")
