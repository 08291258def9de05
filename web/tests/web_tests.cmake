# The tests of the web build, in headless Chromium (Debian's chromium, driven by
# playwright-core from npm): the end-to-end tests of the Linux build, from the same
# tables, run by the end-to-end tests built for this machine against the programs of
# the page (web/tests/run_program.mjs as the program, a page of the site behind it);
# and the page's own tests, with real keystrokes (node --test).
include(${PROJECT_SOURCE_DIR}/cmake/manual_page_tests.cmake)
enable_testing()
set(WEB_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
set(SOCKET ${CMAKE_BINARY_DIR}/program-server.socket)

include(${PROJECT_SOURCE_DIR}/cmake/end_to_end_runner.cmake)
add_end_to_end_runner(site)

add_test(NAME WebServer.Start COMMAND sh ${WEB_TESTS}/program_server.sh start ${SITE} ${SOCKET}
         ${CMAKE_BINARY_DIR}/program-server.log)
add_test(NAME WebServer.Stop COMMAND sh ${WEB_TESTS}/program_server.sh stop ${SOCKET})
set_tests_properties(WebServer.Start PROPERTIES FIXTURES_SETUP web_server)
set_tests_properties(WebServer.Stop PROPERTIES FIXTURES_CLEANUP web_server)

# Shards of the cases, run side by side.
set(shards 8)
set(runner_environment
  "CONSOLE_PROGRAM_DIR=${SITE}/programs;CONSOLE_REFERENCE_DIR=${CMAKE_BINARY_DIR}/reference"
  "CONSOLE_PROGRAM_RUNNER=${WEB_TESTS}/run_program.mjs"
  "CONSOLE_WEB_SERVER=${SOCKET};CONSOLE_DEBUG_DIR=${CMAKE_BINARY_DIR}/debug")
math(EXPR last_shard "${shards} - 1")
foreach(shard RANGE ${last_shard})
  add_test(NAME EndToEnd.Shard${shard} COMMAND ${CMAKE_BINARY_DIR}/runner/tests/program_tests)
  set_tests_properties(EndToEnd.Shard${shard} PROPERTIES TIMEOUT 900 FIXTURES_REQUIRED web_server
    ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard};${runner_environment}")
endforeach()

# The whole size-6 run against the digest of the literal search's output.
add_test(NAME KnightTours.SizeSixWholeMatchesTheLiteralSearch
         COMMAND sh ${PROJECT_SOURCE_DIR}/tests/size_six_digest.sh ${WEB_TESTS}/run_program.mjs
                 ${SITE}/programs/knight_tours.js)
set_tests_properties(KnightTours.SizeSixWholeMatchesTheLiteralSearch PROPERTIES TIMEOUT 900
  FIXTURES_REQUIRED web_server ENVIRONMENT "CONSOLE_WEB_SERVER=${SOCKET}")

# The Czech pages as Czech typography sets them (this platform's variant of them).
add_czech_typography_test()

# The page's modules alone, in Node's own test runner, with no browser.
add_test(NAME Page.modules COMMAND node --test ${WEB_TESTS}/unit/)

# The page's own tests: a typed dialogue, the keys, Ctrl-C, the files, the page opened
# from a folder, every screen from a phone's to a desktop's with a screenshot of each
# (build-web/screenshot.png, build-web/screenshots/), the audit of accessibility; and
# the dialogues and streaming runs in each engine, Chromium, Firefox and WebKit.
foreach(suite page engines)
  add_test(NAME Page.${suite} COMMAND node --test ${WEB_TESTS}/${suite}.test.mjs)
  # Alone, as they time what a user waits for (Ctrl-C within 200 ms).
  set_tests_properties(Page.${suite} PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE
    ENVIRONMENT "CONSOLE_SITE=${SITE};CONSOLE_BUILD=${CMAKE_BINARY_DIR}")
endforeach()
