# Writes the page's catalog, catalog.js: for each program in PROGRAMS, in order, in
# English and in Czech, its summary (SUMMARIES and SUMMARIES_CS, the same order,
# separated by |), its manual page as text (PAGES_DIR/PROGRAM.txt, PAGES_DIR/cs/...)
# and the meanings of its exit statuses as the page says them (the EXIT STATUS
# section of PAGES_DIR/PROGRAM.1, or of its Czech page, whose heading is NÁVRATOVÝ
# KÓD), as one script the page loads, so that a page opened from a folder reads no
# file.
string(REPLACE "|" ";" summaries "${SUMMARIES}")
string(REPLACE "|" ";" summaries_cs "${SUMMARIES_CS}")

# A text as a JavaScript string's contents.
function(quote text result)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE ";" "\\u003b" text "${text}")  # a CMake list's separator
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The statuses of a page's source: each ".TP\n.B CODE\nwhat it means" of its EXIT
# STATUS section, as "CODE: \"meaning\"" entries, the troff marks taken out.
function(statuses_of source result)
  string(REGEX REPLACE ".*\n\\.SH (EXIT STATUS|\"NÁVRATOVÝ KÓD\")\n" "" section "${source}")
  string(REGEX REPLACE "\n\\.(PP|SH).*" "" section "${section}")
  string(REPLACE "\\-" "-" section "${section}")
  string(REPLACE "\\e" "\\" section "${section}")
  string(REPLACE "\n.TP\n" ";" items "\n${section}")
  set(entries)
  foreach(item IN LISTS items)
    if(item MATCHES "^\\.B ([0-9]+)\n(.*)$")
      set(code ${CMAKE_MATCH_1})
      string(STRIP "${CMAKE_MATCH_2}" meaning)
      string(REGEX REPLACE "\n+" " " meaning "${meaning}")
      quote("${meaning}" meaning)
      list(APPEND entries "${code}: \"${meaning}\"")
    endif()
  endforeach()
  list(JOIN entries ", " entries)
  set(${result} "${entries}" PARENT_SCOPE)
endfunction()

# What a page says of a program in one language: its summary, the meanings of its
# statuses and the page itself, from the page's source and its text.
function(words_of summary source_file text_file result)
  file(READ ${text_file} page)
  file(READ ${source_file} source)
  quote("${page}" page)
  quote("${summary}" summary)
  statuses_of("${source}" statuses)
  set(${result} "{summary: \"${summary}\", statuses: {${statuses}},\n      manual: \"${page}\"}" PARENT_SCOPE)
endfunction()

set(entries)
foreach(program summary summary_cs IN ZIP_LISTS PROGRAMS summaries summaries_cs)
  words_of("${summary}" ${PAGES_DIR}/${program}.1 ${PAGES_DIR}/${program}.txt english)
  words_of("${summary_cs}" ${PAGES_DIR}/cs/${program}.1 ${PAGES_DIR}/cs/${program}.txt czech)
  list(APPEND entries "  {name: \"${program}\", words: {\n    en: ${english},\n    cs: ${czech}}}")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE ${OUTPUT} "// The programs of the page, made by the build from their manual pages.\nconst catalog = [\n${body}\n];\n")
