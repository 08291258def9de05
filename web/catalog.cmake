# Writes the page's catalog, catalog.js: for each program in PROGRAMS, in order, its
# summary (SUMMARIES, the same order, separated by |), its manual page as text
# (PAGES_DIR/PROGRAM.txt) and the meanings of its exit statuses as the page says them
# (the EXIT STATUS section of PAGES_DIR/PROGRAM.1), as one script the page loads, so
# that a page opened from a folder reads no file.
string(REPLACE "|" ";" summaries "${SUMMARIES}")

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
  string(REGEX REPLACE ".*\n\\.SH EXIT STATUS\n" "" section "${source}")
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

set(entries)
foreach(program summary IN ZIP_LISTS PROGRAMS summaries)
  file(READ ${PAGES_DIR}/${program}.txt page)
  file(READ ${PAGES_DIR}/${program}.1 source)
  quote("${page}" page)
  quote("${summary}" summary)
  statuses_of("${source}" statuses)
  list(APPEND entries "  {name: \"${program}\", summary: \"${summary}\", statuses: {${statuses}},\n   manual: \"${page}\"}")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE ${OUTPUT} "// The programs of the page, made by the build from their manual pages.\nconst catalog = [\n${body}\n];\n")
