# Helpers shared by every target of the project.

# Warnings for our own code; errors too when KINETRA_WERROR is on (CI).
function(kinetra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(KINETRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library below the user interface: it must never reach Qt Gui or Widgets.
# The check runs at configure time over the target's link libraries.
function(kinetra_non_ui_library target)
  kinetra_warnings(${target})
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "Qt6?::(Gui|Widgets|OpenGL|OpenGLWidgets)")
      message(FATAL_ERROR "${target} is below the user interface and must not link ${lib}")
    endif()
  endforeach()
endfunction()

# One GoogleTest executable per tests/ folder, registered with CTest under a label.
function(kinetra_test name label)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  kinetra_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()
