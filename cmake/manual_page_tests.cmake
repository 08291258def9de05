# What the tests of every build ask of its manual pages, this platform's variant of them.

# The pages, PROGRAM.1, of every program in the language given, or in every language.
function(manual_pages result)
  set(languages ${ARGN})
  if(NOT languages)
    set(languages ${CONSOLE_LANGUAGES})
  endif()
  set(pages)
  foreach(language IN LISTS languages)
    if(language STREQUAL FIRST_LANGUAGE)
      set(folder ${PROJECT_BINARY_DIR}/man)
    else()
      set(folder ${PROJECT_BINARY_DIR}/man/${language})
    endif()
    foreach(program ${CONSOLE_PROGRAMS})
      list(APPEND pages ${folder}/${program}.1)
    endforeach()
  endforeach()
  set(${result} ${pages} PARENT_SCOPE)
endfunction()

# The Czech pages, and their sources, as Czech typography sets them.
function(add_czech_typography_test)
  manual_pages(czech_pages cs)
  add_test(NAME ManualPages.CzechTypography
           COMMAND sh ${PROJECT_SOURCE_DIR}/tests/czech_typography.sh ${PROJECT_SOURCE_DIR}/man/cs ${czech_pages})
  set_tests_properties(ManualPages.CzechTypography PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
