# The core library may use Qt Core only. Each header of Qt's drawing modules gets
# a stand-in that stops the compilation, and the guarded targets find the
# stand-ins before Qt's own headers.
set(REEFNOTE_CORE_GUARD_DIR ${CMAKE_BINARY_DIR}/core-guard)
set(qt_headers ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
foreach(module QtGui QtWidgets QtCharts)
  file(GLOB headers LIST_DIRECTORIES false RELATIVE ${qt_headers}/${module} ${qt_headers}/${module}/*)
  if(NOT headers)
    message(FATAL_ERROR "no headers of ${module} in ${qt_headers}: the core guard cannot be made")
  endif()
  foreach(header ${headers})
    set(stand_in ${REEFNOTE_CORE_GUARD_DIR}/${module}/${header})
    if(NOT EXISTS ${stand_in})
      file(WRITE ${stand_in} "#error \"reefnote_core may use Qt Core only: ${module}/${header} belongs to the windows\"\n")
    endif()
  endforeach()
endforeach()

function(reefnote_guard_core target)
  target_include_directories(${target} BEFORE PRIVATE ${REEFNOTE_CORE_GUARD_DIR})
endfunction()
