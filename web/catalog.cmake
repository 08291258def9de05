# Writes the page's catalog, catalog.js: for each program in PROGRAMS, in order, the
# picture the page draws of its runs and the text of its output that the picture reads
# (DRAWINGS, "picture:text" each, separated by |), and in each of LANGUAGES (separated
# by |, the first the one whose pages are PAGES_DIR/PROGRAM.*, the others'
# PAGES_DIR/LANG/PROGRAM.*) its summary (SUMMARIES_LANG, the same order, separated by
# |), its manual page as text (PROGRAM.txt) and the meanings of its exit statuses as
# the page says them (the section of PROGRAM.1 headed EXIT_STATUS_HEADING_LANG), as a
# module that the page's bundle takes in, so that a page opened from a folder reads no
# file.
string(REPLACE "|" ";" languages "${LANGUAGES}")
list(GET languages 0 first_language)
string(REPLACE "|" ";" drawings "${DRAWINGS}")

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
function(statuses_of source heading result)
  string(REGEX REPLACE ".*\n\\.SH \"${heading}\"\n" "" section "${source}")
  string(REGEX REPLACE "\n\\.(PP|SH).*" "" section "${section}")
  string(REPLACE "\\-" "-" section "${section}")
  # Unbreakable spaces (\~, and "\ " between digits) as U+00A0, quotes as themselves.
  string(REPLACE "\\~" " " section "${section}")
  string(REPLACE "\\ " " " section "${section}")
  string(REPLACE "\\(Bq" "„" section "${section}")
  string(REPLACE "\\(lq" "“" section "${section}")
  string(REPLACE "\\(dq" "\"" section "${section}")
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
function(words_of summary heading source_file text_file result)
  file(READ ${text_file} page)
  file(READ ${source_file} source)
  quote("${page}" page)
  quote("${summary}" summary)
  statuses_of("${source}" "${heading}" statuses)
  set(${result} "{summary: \"${summary}\", statuses: {${statuses}},\n      manual: \"${page}\"}" PARENT_SCOPE)
endfunction()

set(entries)
foreach(program drawing IN ZIP_LISTS PROGRAMS drawings)
  list(FIND PROGRAMS ${program} index)
  string(REGEX MATCH "^([a-z]+):(.*)$" matched "${drawing}")
  set(picture ${CMAKE_MATCH_1})
  quote("${CMAKE_MATCH_2}" reads)
  set(words)
  foreach(language IN LISTS languages)
    string(REPLACE "|" ";" summaries "${SUMMARIES_${language}}")
    list(GET summaries ${index} summary)
    if(language STREQUAL first_language)
      set(dir ${PAGES_DIR})
    else()
      set(dir ${PAGES_DIR}/${language})
    endif()
    words_of("${summary}" "${EXIT_STATUS_HEADING_${language}}" ${dir}/${program}.1 ${dir}/${program}.txt said)
    list(APPEND words "    ${language}: ${said}")
  endforeach()
  list(JOIN words ",\n" words)
  list(APPEND entries "  {name: \"${program}\", picture: \"${picture}\", reads: \"${reads}\", words: {\n${words}}}")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE ${OUTPUT} "// The programs of the page, made by the build from their manual pages.\nexport const catalog = [\n${body}\n];\n")
