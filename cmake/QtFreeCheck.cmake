# Proves at configure time that the libraries meant to run without Qt never link it, directly or
# through anything they link: a Qt target anywhere in their link closure stops the configure.
# Their compile lines then carry no Qt include path either, so a Qt header in their sources
# cannot compile.

# Every library the target links, to the end of the chain: its own libraries (private ones
# included, as a static library passes them on to whatever links it) and theirs.
function(zeltrin_link_closure target out_var)
  set(seen "")
  set(pending "${target}")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${current}")
    if(NOT TARGET "${current}")
      continue()
    endif()
    get_target_property(type "${current}" TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own "${current}" LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    get_target_property(interface "${current}" INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # A static library's private links come back as $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      # Links made from another folder than the target's come wrapped in ::@ markers.
      if(NOT link MATCHES "^(\\$<|::@)")
        list(APPEND pending "${link}")
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen "${target}")
  set(${out_var} "${seen}" PARENT_SCOPE)
endfunction()

function(zeltrin_qt_in_closure target out_var)
  zeltrin_link_closure("${target}" closure)
  list(FILTER closure INCLUDE REGEX "^Qt[0-9]*::")
  set(${out_var} "${closure}" PARENT_SCOPE)
endfunction()

# Stops the configure if any of the targets reaches Qt. `known_qt_target` must reach Qt: it
# shows that the walk still sees Qt where it is, so that a change in how CMake records links
# cannot make the check pass for nothing.
function(zeltrin_require_qt_free)
  cmake_parse_arguments(ARG "" "KNOWN_QT_TARGET" "TARGETS" ${ARGN})
  zeltrin_qt_in_closure("${ARG_KNOWN_QT_TARGET}" qt)
  if(NOT qt)
    message(FATAL_ERROR "The Qt-free check found no Qt in ${ARG_KNOWN_QT_TARGET}: it is broken")
  endif()
  foreach(target IN LISTS ARG_TARGETS)
    if(NOT TARGET "${target}")
      message(FATAL_ERROR "The Qt-free check names ${target}, which is no target")
    endif()
    zeltrin_qt_in_closure("${target}" qt)
    if(qt)
      message(FATAL_ERROR "${target} must not use Qt, but links ${qt}")
    endif()
  endforeach()
endfunction()
