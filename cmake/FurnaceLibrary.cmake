# furnace_library(<name> SOURCES <files...> DEPENDS <targets...>)
#
# One layer of the panel: a static library made of the listed files of the
# calling folder. It offers its folder and its generated forms (ui_*.h) to the
# targets that link it, and nothing else, so a file can include only headers of
# its own layer and of the layers it DEPENDS on; an include that goes upward
# fails to compile. The forms of a layer are compiled here once (AUTOUIC), not
# again in every program that includes them.
#
# The files are also collected (with full paths) in the global property
# FURNACE_CORE_SOURCES, for builds that compile the whole panel again with other
# flags (fuzz/).
function(furnace_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOUIC ON)
  target_include_directories(${name} PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(GLOBAL APPEND PROPERTY FURNACE_CORE_SOURCES ${ARG_SOURCES})
endfunction()
