# cmake -DCHECK=<CheckLayering.cmake> -DWORK=<scratch folder> -P CheckLayeringTest.cmake
#
# Runs the layering check on small repositories built here, one per case,
# and fails unless each passes or fails as the case expects, with its message.

cmake_minimum_required(VERSION 3.25)

set(failures 0)

# layering_case(NAME <name> TABLE <first cells...> FILES <path> <text> ...
#               EXPECT pass|<regular expression of the message>)
function(layering_case)
  cmake_parse_arguments(ARG "" "NAME;EXPECT" "TABLE;FILES" ${ARGN})
  set(root "${WORK}/${ARG_NAME}")
  file(REMOVE_RECURSE "${root}")
  set(readme "# Fixture\n\n## Layout\n\n| folder | holds |\n|---|---|\n")
  foreach(cell IN LISTS ARG_TABLE)
    string(APPEND readme "| ${cell} | things |\n")
  endforeach()
  string(APPEND readme "\n## Running\n\n| `src/ignored/` | a later table |\n")
  file(WRITE "${root}/README.md" "${readme}")
  set(files ${ARG_FILES})
  while(files)
    list(POP_FRONT files path text)
    file(WRITE "${root}/${path}" "${text}\n")
  endwhile()

  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${root} -P "${CHECK}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(ARG_EXPECT STREQUAL "pass")
    if(NOT result EQUAL 0)
      message(NOTICE "case ${ARG_NAME}: expected to pass, but the check said:\n${out}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(result EQUAL 0)
    message(NOTICE "case ${ARG_NAME}: expected to fail with \"${ARG_EXPECT}\", but it passed")
    math(EXPR failures "${failures} + 1")
  elseif(NOT out MATCHES "${ARG_EXPECT}")
    message(NOTICE "case ${ARG_NAME}: expected \"${ARG_EXPECT}\", but the check said:\n${out}")
    math(EXPR failures "${failures} + 1")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

set(two_rows "`src/high/`" "`src/low/`")

layering_case(NAME includes_below EXPECT pass
  TABLE ${two_rows}
  FILES src/high/High.h "#include \"low/Low.h\"\n#include <vector>\n#include \"gtest/gtest.h\""
        src/low/Low.h "#include \"Sibling.h\""
        src/low/Sibling.h "#pragma once"
        tests/high/HighTest.cpp "#include \"high/High.h\"\n#include \"low/Low.h\"\n#include \"Helper.h\""
        tests/Helper.h "#include \"high/High.h\"")

layering_case(NAME includes_above
  EXPECT "src/low/Low.cpp: #include \"high/High.h\": src/low/ may include only folders in rows below its own in README.md's layout table, and src/high/ is above it"
  TABLE ${two_rows}
  FILES src/high/High.h "#pragma once" src/low/Low.cpp "#include \"high/High.h\"")

layering_case(NAME angle_include_above
  EXPECT "src/low/Low.cpp: #include \"high/High.h\": .*src/high/ is above it"
  TABLE ${two_rows}
  FILES src/high/High.h "#pragma once" src/low/Low.cpp "  #  include <high/High.h> // the high folder")

layering_case(NAME nested_folder_includes_its_parent
  EXPECT "src/game/rules/Rules.h: #include \"game/Match.h\": src/game/rules/ may include only .*src/game/ is above it"
  TABLE "`src/game/`" "`src/game/rules/`"
  FILES src/game/Match.h "#include \"game/rules/Rules.h\"" src/game/rules/Rules.h "#include \"game/Match.h\"")

layering_case(NAME include_relative_to_the_file
  EXPECT "src/game/Match.h: #include \"../app/App.h\": src/game/ may include only .*src/app/ is above it"
  TABLE "`src/app/`" "`src/game/`"
  FILES src/app/App.h "#pragma once" src/game/Match.h "#include \"../app/App.h\"")

layering_case(NAME same_row
  EXPECT "src/left/Left.h: #include \"right/Right.h\": src/left/ and src/right/ share a row of README.md's layout table, so neither may include the other"
  TABLE "`src/left/`, `src/right/`"
  FILES src/left/Left.h "#include \"right/Right.h\"" src/right/Right.h "#pragma once")

layering_case(NAME test_includes_above_its_mirror
  EXPECT "tests/low/LowTest.cpp: #include \"high/High.h\": src/low/ may include only .*src/high/ is above it"
  TABLE ${two_rows}
  FILES src/high/High.h "#pragma once" src/low/Low.h "#pragma once" tests/low/LowTest.cpp "#include \"high/High.h\"")

layering_case(NAME test_includes_a_fixture_above_its_mirror
  EXPECT "tests/low/LowTest.cpp: #include \"high/HighFixture.h\": .*src/high/ is above it"
  TABLE ${two_rows}
  FILES src/high/High.h "#pragma once" src/low/Low.h "#pragma once"
        tests/high/HighFixture.h "#pragma once" tests/low/LowTest.cpp "#include \"high/HighFixture.h\"")

layering_case(NAME folder_without_a_row
  EXPECT "src/extra/ holds sources \\(extra/Extra.cpp\\) but has no row in README.md's layout table"
  TABLE ${two_rows}
  FILES src/high/High.h "#include \"extra/Extra.h\"" src/low/Low.h "#pragma once" src/extra/Extra.cpp "#pragma once")

layering_case(NAME row_without_a_folder
  EXPECT "README.md: the layout table lists src/gone/, which does not exist"
  TABLE ${two_rows} "`src/gone/`"
  FILES src/high/High.h "#pragma once" src/low/Low.h "#pragma once")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layering case(s) failed")
endif()
