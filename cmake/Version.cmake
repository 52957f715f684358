# The panel's version: the project's version, the number of commits up to the
# one built and that commit, e.g. 2.0.198+g9f5775f. Every later commit gives a
# later version (dpkg --compare-versions), so a newer package or field update is
# always recognised as newer, whatever the device's clock says.
#
# It is taken when CMake configures the build, not at every commit (that would
# relink every program and test each time); scripts/cross-build, and with it
# scripts/package, configure every time. FURNACE_VERSION_OVERRIDE gives it from
# outside: the cross-build root has no git, so scripts/cross-build works it out
# on the host and passes it in.
set(FURNACE_VERSION_OVERRIDE "" CACHE STRING "Version of the panel (default: from git)")
if(FURNACE_VERSION_OVERRIDE)
  set(FURNACE_VERSION "${FURNACE_VERSION_OVERRIDE}")
else()
  set(FURNACE_VERSION "${PROJECT_VERSION}.0")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-list --count HEAD
                    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" OUTPUT_VARIABLE _commits
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _count_rc)
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --short=7 HEAD
                    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" OUTPUT_VARIABLE _hash
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _hash_rc)
    if(_count_rc EQUAL 0 AND _hash_rc EQUAL 0 AND _commits MATCHES "^[0-9]+$")
      set(FURNACE_VERSION "${PROJECT_VERSION}.${_commits}+g${_hash}")
    endif()
  endif()
endif()
if(NOT FURNACE_VERSION MATCHES "^[0-9][0-9A-Za-z.+~]*$")
  message(FATAL_ERROR "not a package version: ${FURNACE_VERSION}")
endif()
message(STATUS "furnacepanel version ${FURNACE_VERSION}")
