# The outside libraries, all from Debian 12 packages (scripts/install-deps).
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(FLTK REQUIRED)          # FLTK 1.3.8: fltk, fltk_gl, fltk_images
find_package(LAPACK REQUIRED)
find_package(OpenMP REQUIRED COMPONENTS CXX)
find_package(Boost 1.74 REQUIRED)    # header-only: Odeint, uBLAS
find_package(nlohmann_json 3.11 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SUNDIALS REQUIRED COMPONENTS cvode)
find_package(NLopt REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(gRPC CONFIG REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# FLTK's find module gives variables, not targets: wrap them once.
if(NOT TARGET zul::fltk)
  add_library(zul::fltk INTERFACE IMPORTED)
  target_include_directories(zul::fltk INTERFACE ${FLTK_INCLUDE_DIR})
  target_link_libraries(zul::fltk INTERFACE ${FLTK_LIBRARIES} OpenGL::GL)
endif()
find_library(GLU_LIBRARY GLU REQUIRED)
if(NOT TARGET zul::glu)
  add_library(zul::glu INTERFACE IMPORTED)
  target_link_libraries(zul::glu INTERFACE ${GLU_LIBRARY})
endif()
