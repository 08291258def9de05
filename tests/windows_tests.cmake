# The tests of a Windows build made here, which run under wine: the unit tests as
# Windows programs (CMAKE_CROSSCOMPILING_EMULATOR), and the end-to-end tests of the
# Linux build, from the same tables, run by the end-to-end tests built for this machine
# against the .exe files; those that need a POSIX program skip themselves.

include(${PROJECT_SOURCE_DIR}/cmake/manual_page_tests.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/end_to_end_runner.cmake)
add_end_to_end_runner(${CONSOLE_PROGRAMS})

# Shards of the cases, run side by side, as a program under wine takes a second to start.
set(shards 16)
math(EXPR last_shard "${shards} - 1")
foreach(shard RANGE ${last_shard})
  add_test(NAME EndToEnd.Shard${shard} COMMAND ${CMAKE_BINARY_DIR}/runner/tests/program_tests)
  set_tests_properties(EndToEnd.Shard${shard} PROPERTIES TIMEOUT 900 ENVIRONMENT
    "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard};CONSOLE_PROGRAM_DIR=${CMAKE_BINARY_DIR}/bin;CONSOLE_REFERENCE_DIR=${CMAKE_BINARY_DIR}/reference;CONSOLE_PROGRAM_RUNNER=${CMAKE_BINARY_DIR}/wine")
endforeach()

# The Czech README shows as it is written at a console set to UTF-8, as it says.
add_test(NAME Readme.CzechShowsAsWrittenAtTheConsole
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/czech_readme.sh ${CMAKE_BINARY_DIR}/wine ${CMAKE_BINARY_DIR}/README.cs.txt)

# Every example of the Windows build's manual pages, as a console shows it, in English
# and in Czech.
manual_pages(example_pages)
add_test(NAME ManualPages.WindowsExamplesShowWhatTheProgramsWrite
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows_examples.sh ${CMAKE_BINARY_DIR}/wine ${CMAKE_BINARY_DIR}/bin
                 ${example_pages})
set_tests_properties(ManualPages.WindowsExamplesShowWhatTheProgramsWrite PROPERTIES TIMEOUT 300)

# The Czech pages as Czech typography sets them (this platform's variant of them).
add_czech_typography_test()

# The whole size-6 run against the digest of the literal search's output.
add_test(NAME KnightTours.SizeSixWholeMatchesTheLiteralSearch
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/size_six_digest.sh ${CMAKE_BINARY_DIR}/wine $<TARGET_FILE:knight_tours>)
set_tests_properties(KnightTours.SizeSixWholeMatchesTheLiteralSearch PROPERTIES TIMEOUT 900)
