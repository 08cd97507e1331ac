# Precompiled headers. Most units of the build parse the same standard
# headers, and most units of libZUL and of the tests also nlohmann's json
# (the most expensive header of the build to parse) and GoogleTest: each
# group of targets compiles these once into a precompiled header and every
# unit of the group starts from it.
#
# GCC uses a precompiled header only in a unit compiled with the same
# code-generation options and the same predefined macros that the header
# depends on (-fPIC or -fPIE, -fopenmp, -pthread, Boost's and GoogleTest's
# definitions); otherwise it warns (-Winvalid-pch) and parses the headers
# again. So every flag set has its own host: an object library compiled from
# one empty unit, whose precompiled header the targets of that set reuse.
# Only outside headers are precompiled, never the project's own, so that an
# edit of a project header rebuilds only the units that include it.
#
# Off by default for now: GCC 12 then gives a false -Warray-bounds warning in
# the standard library's char_traits (src/settings/Version.cpp), which the build
# without it does not give.
option(ZUL_PCH "Precompile the common standard and outside headers" OFF)

set(ZUL_PCH_STD
  <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <iostream> <istream> <list> <map>
  <memory> <ostream> <span> <sstream> <stdexcept> <string> <utility> <vector>)
set(ZUL_PCH_JSON <nlohmann/json.hpp>)
set(ZUL_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

set(ZUL_PCH_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/pch/empty.cpp)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
file(CONFIGURE OUTPUT ${ZUL_PCH_EMPTY_SOURCE}
  CONTENT "// The unit that carries a precompiled header of the build.\n")

# zul_pch_host(NAME [PIE] HEADERS <headers>... LINK <targets>...): the host
# of one flag set, which takes its options from the targets it links (as
# the users do) and is compiled position independent for shared libraries
# (-fPIC) or for executables (PIE).
function(zul_pch_host name)
  cmake_parse_arguments(ARG "PIE" "" "HEADERS;LINK" ${ARGN})
  if(NOT ZUL_PCH OR TARGET ${name})
    return()
  endif()
  add_library(${name} OBJECT ${ZUL_PCH_EMPTY_SOURCE})
  zul_link(${name} PRIVATE ${ARG_LINK})
  if(ARG_PIE)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIE)
  endif()
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# zul_pch_reuse(TARGET HOST): TARGET's units start from HOST's precompiled
# header.
function(zul_pch_reuse target host)
  if(ZUL_PCH AND TARGET ${host})
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()

# The libraries below libZUL: their own options, OpenMP, position
# independent code for a shared library.
zul_pch_host(zul_pch_libraries HEADERS ${ZUL_PCH_STD} LINK OpenMP::OpenMP_CXX)

# Unity builds: the units of a library or a test program are compiled in
# batches, each batch one unit that includes its sources one after the other,
# so that the headers they share are parsed, and the templates and inline
# functions they share are compiled, once per batch instead of once per
# source. The sources of a target therefore keep their file-scope names
# (anonymous namespaces, static functions, macros) distinct from those of
# the other sources of the target.
#
# libZUL, about three quarters of the build's compile time, is compiled in
# batches (ZUL_UNITY, src/CMakeLists.txt), which cuts its compile time
# several-fold. The other libraries and the test programs batch too
# (ZUL_UNITY_ALL): a test source parses the same standard, JSON and
# GoogleTest headers as its neighbours (four fifths of its lines), which a
# batch parses once.
# A source whose file-scope names (anonymous namespaces, static functions,
# macros) repeat those of a neighbour gives a compile error in a batch: give
# the helper a distinct name or move it into a shared fixture header, or mark
# the program NO_UNITY (zul_test) or the source SKIP_UNITY_BUILD_INCLUSION.
# A `using namespace` at file scope stays in force for the sources after it
# in its batch: a helper that two fixture namespaces both offer (vec, v2, m2)
# is one function, declared into each (tests/support/TestVectors.h), so that
# calls to it stay unambiguous.
option(ZUL_UNITY "Compile the sources of libZUL in batches" ON)
option(ZUL_UNITY_ALL "Compile the sources of every library and test program in batches" ON)
set(ZUL_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unit of a unity build")
# libZUL's sources share more of their headers than the test programs' do:
# in batches of 16 the library compiles in a fifth less processor time than
# in batches of 8 (1100 against 1370 processor-seconds), at the price of a
# longer unit to recompile after an edit.
set(ZUL_UNITY_LIBRARY_BATCH_SIZE 16 CACHE STRING "Sources per unit of libZUL's unity build")

# zul_unity_batches(TARGET [SIZE]): TARGET's sources are compiled in batches
# of SIZE (ZUL_UNITY_BATCH_SIZE unless given), in the order of its source
# list.
# Before each source of a batch, cmake/unity/X11Between.h removes the X11
# macros that an earlier source of the batch may have brought in through
# FLTK, so that the sources that see X11's headers batch like the others.
function(zul_unity_batches target)
  set(size ${ZUL_UNITY_BATCH_SIZE})
  if(ARGC GREATER 1)
    set(size ${ARGV1})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${size}
    UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"${CMAKE_SOURCE_DIR}/cmake/unity/X11Between.h\"")
endfunction()

# zul_unity(TARGET): batches for a library or test program other than libZUL.
# In a batch every source is an included file, and GCC warns of a class with
# linkage defined in an included file that derives from a class of an
# anonymous namespace (-Wsubobject-linkage): every GoogleTest test of a
# fixture kept in a source's anonymous namespace. Compiled on its own, as it
# is written, such a source gives no warning; the build with
# -DZUL_UNITY_ALL=OFF still checks the headers.
function(zul_unity target)
  if(ZUL_UNITY_ALL)
    zul_unity_batches(${target})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# Optimisation of the test programs. Their own code (GoogleTest's test
# bodies and assertions, fixtures) runs once per test and calls the libraries,
# which keep the build type's level; at -O1 it compiles in about a fifth less
# time than at -O2. The benchmarks, which time what they call, keep the build
# type's level. An empty value leaves the tests at the build type's level.
set(ZUL_TEST_OPTIMIZE "-O1" CACHE STRING "Optimisation of the test programs in optimised build types")

# zul_test_optimize(TARGET): TARGET is compiled at ZUL_TEST_OPTIMIZE in the
# optimised build types (the option comes after the build type's own).
function(zul_test_optimize target)
  if(ZUL_TEST_OPTIMIZE)
    target_compile_options(${target} PRIVATE
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${ZUL_TEST_OPTIMIZE}>)
  endif()
endfunction()

# Linking: gold (part of binutils, so present wherever GNU ld is) links the
# programs against libZUL in less than half the processor time of the
# default linker. The fuzz build keeps its compiler's default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=gold" ZUL_LINKER_GOLD)
if(ZUL_LINKER_GOLD AND NOT ZUL_FUZZ)
  add_link_options(-fuse-ld=gold)
endif()
