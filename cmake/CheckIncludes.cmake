# Refuses includes that climb out of their folder (#include "../x.h"): every
# include names its file from a layer's root ("board/hub/GameController.h"),
# so that the layering of the targets stays the only way one folder sees
# another. Runs when the project is configured (included by CMakeLists.txt)
# and as the test IncludesNameTheirLayer (cmake -P), so an edit made after the
# configure step fails the tests too.
if(NOT DEFINED TESSALY_SOURCE_ROOT)
  set(TESSALY_SOURCE_ROOT ${CMAKE_SOURCE_DIR})
endif()

set(_tessaly_source_folders
    app bench board platform prototypes screens search_board services state tests toolkit tools)
set(_tessaly_bad_includes "")
foreach(_folder ${_tessaly_source_folders})
  file(GLOB_RECURSE _files
       ${TESSALY_SOURCE_ROOT}/${_folder}/*.h ${TESSALY_SOURCE_ROOT}/${_folder}/*.hpp
       ${TESSALY_SOURCE_ROOT}/${_folder}/*.cpp ${TESSALY_SOURCE_ROOT}/${_folder}/*.cc)
  foreach(_file ${_files})
    file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]\\.\\./")
    foreach(_line ${_lines})
      file(RELATIVE_PATH _shown ${TESSALY_SOURCE_ROOT} ${_file})
      string(APPEND _tessaly_bad_includes "\n  ${_shown}: ${_line}")
    endforeach()
  endforeach()
endforeach()
if(_tessaly_bad_includes)
  message(FATAL_ERROR
          "Includes must name their file from a layer's root, not climb with \"../\":"
          "${_tessaly_bad_includes}")
endif()
