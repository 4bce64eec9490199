# Each case is a tiny project: core (plain), show (plain, on core), widgets (gui, on core),
# editor and screen (gui features on widgets), plus what the case adds. A case names the
# message its configuration must fail with, or "" when it must pass.

# file -> content, as "path|text" lines; "\n" in text stands for a line break
set(base_files
  "src/core/Paths.h|#pragma once"
  "src/core/Paths.cpp|#include \"core/Paths.h\""
  "src/show/Show.h|#pragma once\\n#include \"core/Paths.h\""
  "src/show/Show.cpp|#include \"show/Show.h\""
  "src/widgets/Theme.h|#pragma once\\n#include <QWidget>"
  "src/widgets/Theme.cpp|#include \"widgets/Theme.h\""
  "src/editor/gui/Editor.h|#pragma once\\n#include \"widgets/Theme.h\""
  "src/editor/gui/Editor.cpp|#include \"editor/gui/Editor.h\""
  "src/screen/gui/Screen.h|#pragma once"
  "src/screen/gui/Screen.cpp|#include \"screen/gui/Screen.h\"")

set(base_lists
  "src/core|kinetra_library(kinetra_core PLAIN SOURCES Paths.cpp LIBS Qt6::Core)"
  "src/show|kinetra_library(kinetra_show PLAIN SOURCES Show.cpp DEPENDS kinetra_core)"
  "src/widgets|kinetra_library(kinetra_widgets GUI SOURCES Theme.cpp DEPENDS kinetra_core LIBS Qt6::Widgets)"
  "src/editor/gui|kinetra_library(kinetra_editor_gui GUI SOURCES Editor.cpp DEPENDS kinetra_widgets)"
  "src/screen/gui|kinetra_library(kinetra_screen_gui GUI SOURCES Screen.cpp DEPENDS kinetra_widgets)")

function(run_case name expected)
  cmake_parse_arguments(ARG "" "" "FILES;APPEND" ${ARGN})
  set(root ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${root})
  foreach(entry IN LISTS base_files ARG_FILES)
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} path)
    math(EXPR from "${bar} + 1")
    string(SUBSTRING "${entry}" ${from} -1 text)
    string(REPLACE "\\n" "\n" text "${text}")
    file(WRITE ${root}/${path} "${text}\n")
  endforeach()
  set(top "cmake_minimum_required(VERSION 3.25)\nproject(Case LANGUAGES CXX)\n")
  string(APPEND top "set(KINETRA_SOURCE_DIR ${root})\ninclude(${TARGETS_MODULE})\n")
  string(APPEND top "add_library(Qt6::Core INTERFACE IMPORTED)\n")
  string(APPEND top "add_library(Qt6::Widgets INTERFACE IMPORTED)\n")
  foreach(entry IN LISTS base_lists)
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} folder)
    math(EXPR from "${bar} + 1")
    string(SUBSTRING "${entry}" ${from} -1 text)
    file(WRITE ${root}/${folder}/CMakeLists.txt "${text}\n")
    string(APPEND top "add_subdirectory(${folder})\n")
  endforeach()
  foreach(line IN LISTS ARG_APPEND)
    string(APPEND top "${line}\n")
  endforeach()
  file(WRITE ${root}/CMakeLists.txt "${top}")

  execute_process(COMMAND ${CMAKE_COMMAND} -S ${root} -B ${root}/build -G ${GENERATOR}
                          -DCMAKE_CXX_COMPILER=${CXX}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "case ${name}: should configure, but failed:\n${err}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "case ${name}: should be refused (${expected}), but configured")
  elseif(NOT err MATCHES "${expected}")
    message(SEND_ERROR "case ${name}: refused, but not for '${expected}':\n${err}")
  endif()
endfunction()

run_case(sound "")
run_case(widgets_linked_after_declaring
  "kinetra_show is a plain library and reaches Qt6::Widgets"
  APPEND "target_link_libraries(kinetra_show PUBLIC Qt6::Widgets)")
run_case(widgets_through_interface_library
  "kinetra_show is a plain library and reaches Qt6::Widgets"
  APPEND "add_library(helpers INTERFACE)"
         "target_link_libraries(helpers INTERFACE Qt6::Widgets)"
         "target_link_libraries(kinetra_show PUBLIC helpers)")
run_case(undeclared_project_library
  "kinetra_show links kinetra_widgets, which it does not declare"
  APPEND "target_link_libraries(kinetra_show PUBLIC kinetra_widgets)")
run_case(header_of_a_library_not_declared
  "src/show/Show.cpp: kinetra_show may not use kinetra_widgets"
  FILES "src/show/Show.cpp|#include \"show/Show.h\"\\n#include \"widgets/Theme.h\"")
run_case(qt_widgets_header_in_plain_library
  "src/show/Show.h: a plain library includes a Qt Gui header"
  FILES "src/show/Show.h|#pragma once\\n#include <QtWidgets/QWidget>")
run_case(one_gui_feature_includes_another
  "src/editor/gui/Editor.cpp: kinetra_editor_gui may not use kinetra_screen_gui"
  FILES "src/editor/gui/Editor.cpp|#include \"editor/gui/Editor.h\"\\n#include \"screen/gui/Screen.h\"")
run_case(bare_project_include
  "src/show/Show.cpp: include it from src/"
  FILES "src/show/Show.cpp|#include \"Show.h\"")
run_case(relative_project_include
  "src/show/Show.cpp: include it from src/"
  FILES "src/show/Show.cpp|#include \"../core/Paths.h\"")
# The remote control sits above the show: the show never reaches up to it.
set(remote_files
  "src/remote/Remote.h|#pragma once\\n#include \"show/Show.h\""
  "src/remote/Remote.cpp|#include \"remote/Remote.h\""
  "src/remote/CMakeLists.txt|kinetra_library(kinetra_remote PLAIN SOURCES Remote.cpp DEPENDS kinetra_show)")
run_case(remote_on_the_show "" FILES ${remote_files} APPEND "add_subdirectory(src/remote)")
run_case(show_includes_remote
  "src/show/Show.cpp: kinetra_show may not use kinetra_remote"
  FILES ${remote_files} "src/show/Show.cpp|#include \"show/Show.h\"\\n#include \"remote/Remote.h\""
  APPEND "add_subdirectory(src/remote)")
