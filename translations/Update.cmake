# Refreshes <library>_en.ts from src/<library> for every library folder; a library without
# texts to translate gets no file. No source locations: they would change with every edit of
# a source and make every branch's .ts files clash.
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<project> -P Update.cmake
file(GLOB libraries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
foreach(lib IN LISTS libraries)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/src/${lib})
    continue()
  endif()
  set(ts ${SOURCE_DIR}/translations/${lib}_en.ts)
  execute_process(
    COMMAND ${LUPDATE} -silent -no-obsolete -locations none -I ${SOURCE_DIR}/src ${SOURCE_DIR}/src/${lib}
            -ts ${ts} -source-language pl_PL -target-language en
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "lupdate failed for ${lib}")
  endif()
  file(READ ${ts} content)
  if(NOT content MATCHES "<message")
    file(REMOVE ${ts})
  endif()
endforeach()
