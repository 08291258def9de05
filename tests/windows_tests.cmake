# The tests of a Windows build made here, which run under wine: the unit tests as
# Windows programs (CMAKE_CROSSCOMPILING_EMULATOR), and the end-to-end tests of the
# Linux build, from the same tables, run by the end-to-end tests built for this machine
# against the .exe files; those that need a POSIX program skip themselves.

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
set(example_pages)
foreach(language IN LISTS CONSOLE_LANGUAGES)
  if(language STREQUAL FIRST_LANGUAGE)
    set(pages_dir ${PROJECT_BINARY_DIR}/man)
  else()
    set(pages_dir ${PROJECT_BINARY_DIR}/man/${language})
  endif()
  foreach(program ${CONSOLE_PROGRAMS})
    list(APPEND example_pages ${pages_dir}/${program}.1)
  endforeach()
endforeach()
add_test(NAME ManualPages.WindowsExamplesShowWhatTheProgramsWrite
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows_examples.sh ${CMAKE_BINARY_DIR}/wine ${CMAKE_BINARY_DIR}/bin
                 ${example_pages})
set_tests_properties(ManualPages.WindowsExamplesShowWhatTheProgramsWrite PROPERTIES TIMEOUT 300)

# The Czech pages as Czech typography sets them (this platform's variant of them).
set(czech_pages)
foreach(program ${CONSOLE_PROGRAMS})
  list(APPEND czech_pages ${PROJECT_BINARY_DIR}/man/cs/${program}.1)
endforeach()
add_test(NAME ManualPages.CzechTypography COMMAND sh ${PROJECT_SOURCE_DIR}/tests/czech_typography.sh ${PROJECT_SOURCE_DIR}/man/cs ${czech_pages})
set_tests_properties(ManualPages.CzechTypography PROPERTIES SKIP_RETURN_CODE 77)

# The whole size-6 run against the digest of the literal search's output.
add_test(NAME KnightTours.SizeSixWholeMatchesTheLiteralSearch
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/size_six_digest.sh ${CMAKE_BINARY_DIR}/wine $<TARGET_FILE:knight_tours>)
set_tests_properties(KnightTours.SizeSixWholeMatchesTheLiteralSearch PROPERTIES TIMEOUT 900)
