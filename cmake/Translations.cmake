# Translation files of the panel.
#
# The German source texts are translated at run time with Qt Linguist files, one
# per language, read from /home/pi/Downloads/translations/ on the device. This
# file builds the twelve .qm files from translations/translation_<xx>.ts into
# ${CMAKE_BINARY_DIR}/translations/ (target `translations`, part of the default
# build), and offers the target `update_translations` that runs lupdate over the
# source folders to bring the .ts files up to date with the texts in the code and
# the forms.

set(FURNACE_LANGUAGES de en_US en_UK es fr it jp kr br ru cn tw)
set(FURNACE_TS_DIR ${CMAKE_SOURCE_DIR}/translations)
set(FURNACE_QM_DIR ${CMAKE_BINARY_DIR}/translations)

set(FURNACE_TS_FILES)
foreach(lang ${FURNACE_LANGUAGES})
  list(APPEND FURNACE_TS_FILES ${FURNACE_TS_DIR}/translation_${lang}.ts)
endforeach()

file(MAKE_DIRECTORY ${FURNACE_QM_DIR})
set_source_files_properties(${FURNACE_TS_FILES} PROPERTIES OUTPUT_LOCATION ${FURNACE_QM_DIR})
qt5_add_translation(FURNACE_QM_FILES ${FURNACE_TS_FILES})

add_custom_target(translations ALL DEPENDS ${FURNACE_QM_FILES})
# The program ships with them, and the tests load them.
add_dependencies(furnaceapp translations)
add_dependencies(furnacepanel translations)

# Texts of the code and of the Designer forms (tr(), QT_TRANSLATE_NOOP, .ui files).
set(FURNACE_LUPDATE_DIRS)
foreach(dir app communication programs mainwindow widgets popups)
  list(APPEND FURNACE_LUPDATE_DIRS ${CMAKE_SOURCE_DIR}/${dir})
endforeach()

add_custom_target(update_translations
  COMMAND Qt5::lupdate -locations relative ${FURNACE_LUPDATE_DIRS} -ts ${FURNACE_TS_FILES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Updating the translation sources in translations/"
  VERBATIM)
