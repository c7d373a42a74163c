# Helpers that give every folder of src/ one library target, and every
# folder of tests/ one GoogleTest executable.

set(BRINDO_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# GCC 12 reports std::string copies as overlapping memcpy at -O3 (a known
# false positive of its -Wrestrict); keep it visible but not fatal there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND BRINDO_WARNINGS -Wno-error=restrict)
endif()

# brindo_library(NAME <target> [MODULE] [PUBLIC <targets...>] [PRIVATE <targets...>])
# Builds every .cpp file of the calling folder into one static library, or
# with MODULE into a shared module that the game loads at run time.
# Includes are written from src/ ("platform/engine/GameObject.h"). PUBLIC
# names the libraries that the folder's headers include, PRIVATE those that
# only its sources include.
function(brindo_library)
  cmake_parse_arguments(ARG "MODULE" "NAME" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(sources)
    if(ARG_MODULE)
      add_library(${ARG_NAME} MODULE ${sources} ${headers})
    else()
      add_library(${ARG_NAME} STATIC ${sources} ${headers})
    endif()
    target_include_directories(${ARG_NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_compile_options(${ARG_NAME} PRIVATE ${BRINDO_WARNINGS})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
  endif()
  add_library(brindo::${ARG_NAME} ALIAS ${ARG_NAME})
endfunction()

# brindo_test(NAME <target> DEPS <targets...>)
# Builds every .cpp file of the calling test folder into one GoogleTest
# program and registers it with ctest.
function(brindo_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_compile_options(${ARG_NAME} PRIVATE ${BRINDO_WARNINGS})
  target_include_directories(${ARG_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main testsupport)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME} --gtest_brief=1)
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;BRINDO_ASSETS=${PROJECT_SOURCE_DIR}/assets"
    TIMEOUT 600)
endfunction()

# Adds the subfolders of the calling folder that hold a CMakeLists.txt,
# in the order given (lower layers first).
macro(brindo_subdirectories)
  foreach(folder ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
      add_subdirectory(${folder})
    endif()
  endforeach()
endmacro()

# The engine layer's folders (src/platform/ and tests/platform/), lower
# layers first, as README.md's layout table lists them from the bottom up.
set(BRINDO_PLATFORM_FOLDERS
  core
  engine json locale crypto haptics audio
  async render physics device
  rx tween di resources prefs net video
  videocodec
  ui input localization
  tournament)
