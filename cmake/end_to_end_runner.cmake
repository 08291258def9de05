# The end-to-end tests built for this machine (a nested build of this project, with
# END_TO_END_RUNNER), which a cross build runs against its own programs: those of
# Windows under wine, those of the web page in Chromium, as CONSOLE_PLATFORM says. It is
# built once the targets given have been, so that every program and reference it starts
# is there.
include(ExternalProject)
function(add_end_to_end_runner)
  ExternalProject_Add(end_to_end_runner
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/runner
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DEND_TO_END_RUNNER=ON
               -DWARNINGS_AS_ERRORS=${WARNINGS_AS_ERRORS} -DEND_TO_END_PLATFORM=${CONSOLE_PLATFORM}
    BUILD_COMMAND ${CMAKE_COMMAND} -E env MAKEFLAGS= ${CMAKE_COMMAND} --build <BINARY_DIR> --target program_tests -j 8
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
  add_dependencies(end_to_end_runner ${ARGN} ${CONSOLE_REFERENCES})
endfunction()
