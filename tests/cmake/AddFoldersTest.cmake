# cmake -DHELPERS=<KnocklineTargets.cmake> -DWORK=<scratch folder> -P AddFoldersTest.cmake
# Configures a project that lists one real folder, once alone and once with a misspelt one
# beside it: the first must configure, the second must fail naming the word and the list.

function(configure_listing name folders result_var output_var)
  set(source "${WORK}/${name}")
  file(REMOVE_RECURSE "${source}")
  file(MAKE_DIRECTORY "${source}/present")
  file(WRITE "${source}/present/CMakeLists.txt" "")
  file(WRITE "${source}/CMakeLists.txt"
       "cmake_minimum_required(VERSION 3.25)\nproject(Listing NONE)\n"
       "include(\"${HELPERS}\")\nknockline_add_folders(${folders})\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${source}/build"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

configure_listing(good "present" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a list of real folders failed to configure:\n${output}")
endif()

configure_listing(misspelt "present presnet" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "a misspelt folder configured without an error:\n${output}")
endif()
string(REGEX REPLACE "[ \n]+" " " flat "${output}")
foreach(expected "knockline_add_folders: 'presnet'" "${WORK}/misspelt/CMakeLists.txt")
  string(FIND "${flat}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the error does not name \"${expected}\":\n${output}")
  endif()
endforeach()
