# Development build with AddressSanitizer and UndefinedBehaviorSanitizer
# (-DZUL_SANITIZE=ON, in a build folder of its own, for example build-asan).
# Every compiled file is instrumented; an undefined-behaviour finding stops
# the program like a memory error does, so that a test run cannot pass over
# it. Findings inside system libraries, which are not ours to mend, are
# suppressed by the commented files of cmake/sanitize, which every program
# of the build reads through the sanitizers' default-options hooks (so the
# tests need no environment of their own, also when CTest lists them).
option(ZUL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ZUL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # GCC 12 with the sanitizers warns that the standard library's regular
  # expressions use a std::function that is not initialised (in
  # bits/regex_automaton.h, whatever the code that uses them): a false
  # warning of the instrumented optimiser, which the plain build does not
  # give.
  add_compile_options(-Wno-maybe-uninitialized)
  # Likewise it warns that the move assignment of a std::ofstream (the swap
  # of its basic_ios) writes a byte into a region of size 0: a false warning
  # of the instrumented optimiser about the standard library's own code.
  add_compile_options(-Wno-stringop-overflow)
endif()

# Gives every executable of the build the sanitizers' default options. Called
# at the end of the top-level CMakeLists, once every target exists.
function(zul_sanitize_executables)
  if(NOT ZUL_SANITIZE)
    return()
  endif()
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/sanitize/SanitizerOptions.cpp)
        target_compile_definitions(${target} PRIVATE
          ZUL_SANITIZE_SUPPRESSIONS_DIR="${CMAKE_SOURCE_DIR}/cmake/sanitize")
      endif()
    endforeach()
  endwhile()
endfunction()
