# The seven-character source revision of the build, refreshed at every build
# (not only at configure time) into generated/ZULRevision.h. Outside a git
# checkout the revision reads "0000000".
set(ZUL_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${ZUL_GENERATED_DIR})
add_custom_target(zul_revision
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DOUTPUT=${ZUL_GENERATED_DIR}/ZULRevision.h
          -P ${CMAKE_SOURCE_DIR}/cmake/WriteRevision.cmake
  BYPRODUCTS ${ZUL_GENERATED_DIR}/ZULRevision.h
  COMMENT "Source revision")
