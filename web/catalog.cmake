# Writes the page's catalog, catalog.js: for each program in PROGRAMS, in order, its
# summary (SUMMARIES, the same order, separated by |) and its manual page as text
# (PAGES_DIR/PROGRAM.txt), as one script the page loads, so that a page opened from a
# folder reads no file.
string(REPLACE "|" ";" summaries "${SUMMARIES}")
set(entries)
foreach(program summary IN ZIP_LISTS PROGRAMS summaries)
  file(READ ${PAGES_DIR}/${program}.txt page)
  foreach(text page summary)
    string(REPLACE "\\" "\\\\" ${text} "${${text}}")
    string(REPLACE "\"" "\\\"" ${text} "${${text}}")
    string(REPLACE "\n" "\\n" ${text} "${${text}}")
    string(REPLACE ";" "\\u003b" ${text} "${${text}}")  # a CMake list's separator
  endforeach()
  list(APPEND entries "  {name: \"${program}\", summary: \"${summary}\", manual: \"${page}\"}")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE ${OUTPUT} "// The programs of the page, made by the build from their manual pages.\nconst catalog = [\n${body}\n];\n")
