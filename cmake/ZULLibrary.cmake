# The deliverable libraries of ZUL. A name in this list that is given to LINK
# but whose library does not exist yet (its code has not been written) is
# left out of the link, so that the folders can follow the final layout from
# the start.
set(ZUL_LIBRARIES helia kestra doral plenar tqx ZUL brenta tamsin)

# zul_library(NAME DIR <dir> [EXCLUDE <subdir>...] [LINK <targets>...] [INCLUDE <dirs>...]
#             [PCH <host>] [NO_UNITY] [PREFIXED])
#
# One shared library per deliverable. Its sources are every .cpp below DIR,
# less the excluded sub-folders (which hold other deliverables). A library
# whose code has not been written yet is simply not created. PCH names the
# host whose precompiled header its units reuse (cmake/CompileTime.cmake);
# NO_UNITY compiles every source as a unit of its own.
#
# PREFIXED: the code above the library includes its headers with the
# library's name in front ("helia/Debug.h", "plenar/Scene.h"), through a
# folder of the build tree that holds a link named after the library to
# DIR. Its own sources still include its headers by their plain names
# (tests/layout checks that every other file gives the prefix).
set(ZUL_PREFIXED_INCLUDE ${CMAKE_BINARY_DIR}/include/prefixed)
function(zul_library name)
  cmake_parse_arguments(ARG "NO_UNITY;PREFIXED" "DIR;PCH" "EXCLUDE;LINK;INCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.cc")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${ARG_DIR}/${ex}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${ARG_DIR} ${ARG_INCLUDE})
  if(ARG_PREFIXED)
    file(MAKE_DIRECTORY ${ZUL_PREFIXED_INCLUDE})
    if(NOT IS_SYMLINK ${ZUL_PREFIXED_INCLUDE}/${name})
      file(CREATE_LINK ${ARG_DIR} ${ZUL_PREFIXED_INCLUDE}/${name} SYMBOLIC)
    endif()
    target_include_directories(${name} PUBLIC ${ZUL_PREFIXED_INCLUDE})
  endif()
  zul_link(${name} PUBLIC ${ARG_LINK})
  if(ARG_PCH)
    zul_pch_reuse(${name} ${ARG_PCH})
  endif()
  if(NOT ARG_NO_UNITY)
    zul_unity(${name})
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION lib)
endfunction()

# zul_link(TARGET SCOPE libs...): target_link_libraries that skips the
# deliverables that do not exist yet.
function(zul_link target scope)
  set(libs)
  foreach(lib IN LISTS ARGN)
    if(lib IN_LIST ZUL_LIBRARIES AND NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND libs ${lib})
  endforeach()
  if(libs)
    target_link_libraries(${target} ${scope} ${libs})
  endif()
endfunction()

# zul_uses_headers(TARGET libs...): the include folders of libraries whose
# symbols TARGET resolves at load time through the launcher instead of
# linking them (libbrenta and libZUL see each other this way).
function(zul_uses_headers target)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      target_include_directories(${target} PUBLIC
        $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
      target_compile_definitions(${target} PUBLIC
        $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
    endif()
  endforeach()
endfunction()

# zul_link_application(TARGET): a program (the launcher, tests, benchmarks)
# that links the application with its model the way the launcher does:
# libbrenta, libtamsin, libZUL in this order, every one kept although no
# symbol of the program refers to it, all references bound at load time, and
# the libraries found in ../lib beside the program's bin folder.
function(zul_link_application target)
  target_link_options(${target} PRIVATE "LINKER:--no-as-needed" "LINKER:-z,now")
  zul_link(${target} PRIVATE brenta tamsin ZUL)
endfunction()

# zul_link_start(TARGET): a program that starts libheliastart (WaitPolicy)
# before the OpenMP runtime. Of two libraries that do not depend on each
# other the loader starts the one needed later first, so libheliastart is
# needed last: it is linked as a dependency of the OpenMP runtime, which the
# link line puts after every library that uses it, for the programs that
# ask for it (the target property ZUL_START). The library is kept although
# no symbol of the program refers to it.
set_property(TARGET OpenMP::OpenMP_CXX APPEND PROPERTY INTERFACE_LINK_LIBRARIES
  "$<$<BOOL:$<TARGET_PROPERTY:ZUL_START>>:heliastart>")
function(zul_link_start target)
  set_property(TARGET ${target} PROPERTY ZUL_START ON)
  target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
  target_link_libraries(${target} PRIVATE OpenMP::OpenMP_CXX)
endfunction()

# zul_test(NAME SOURCES <files> LINK <libs> [DISPLAY] [APPLICATION] [NO_UNITY])
# A GoogleTest program whose tests run through ctest. Tests without DISPLAY
# run with no X display at all; DISPLAY tests run under the Xvfb that the
# test command starts, one at a time (they share that X server and its
# timing), while tests without a display run beside them; run where no
# display is named, a DISPLAY program runs none of its tests and says so
# (tests/support/DisplayTestMain.cpp). APPLICATION links
# libZUL with the model. NO_UNITY compiles each source as a unit of its own
# (for sources whose file-scope helpers share names).
function(zul_test name)
  cmake_parse_arguments(ARG "DISPLAY;APPLICATION;NO_UNITY" "" "SOURCES;LINK" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  foreach(lib IN LISTS ARG_LINK)
    if(lib IN_LIST ZUL_LIBRARIES AND NOT TARGET ${lib})
      return()   # the library under test has not been written yet
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_APPLICATION)
    zul_link_application(${name})
    # At most one application object per process, checked in every run.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/OneApplicationObject.cpp)
  elseif("ZUL" IN_LIST ARG_LINK)
    # libZUL takes the model's entry from the model libraries that the
    # launcher loads; a test of libZUL alone never calls it, so that
    # reference stays open and is bound lazily, that is never.
    target_link_options(${name} PRIVATE "LINKER:--allow-shlib-undefined")
  endif()
  if(ARG_DISPLAY)
    # Without a display the program says so and runs none of its tests.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/DisplayTestMain.cpp)
    zul_link(${name} PRIVATE ${ARG_LINK} zul_test_support GTest::gtest GTest::gmock)
  else()
    zul_link(${name} PRIVATE ${ARG_LINK} zul_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  # The tests of the application (Boost's definitions, -pthread) and those of
  # the lower libraries each reuse the precompiled header of their flag set.
  if(ARG_APPLICATION OR "ZUL" IN_LIST ARG_LINK OR "tamsin" IN_LIST ARG_LINK OR "brenta" IN_LIST ARG_LINK)
    zul_pch_reuse(${name} zul_pch_tests_app)
  else()
    zul_pch_reuse(${name} zul_pch_tests)
  endif()
  if(NOT ARG_NO_UNITY)
    zul_unity(${name})
  endif()
  zul_test_optimize(${name})
  target_compile_definitions(${name} PRIVATE
    ZUL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    ZUL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(ARG_DISPLAY)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
      PROPERTIES LABELS display TIMEOUT 120 RESOURCE_LOCK display)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
      PROPERTIES LABELS unit TIMEOUT 600 ENVIRONMENT "DISPLAY=")
  endif()
endfunction()

# Every sub-folder of DIR that holds a CMakeLists.txt is added, so that a new
# test or benchmark folder needs no edit of the folder above it.
function(zul_add_subfolders dir)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${dir}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
