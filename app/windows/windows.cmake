# The Windows executable (included from the top-level CMakeLists.txt for Windows targets): its resources,
# a stripped single file, and a ZIP of it for download.

configure_file(${CMAKE_CURRENT_LIST_DIR}/Morvato.manifest.in ${gen}/Morvato.manifest @ONLY)

# The About dialog's picture, as a 16-colour icon.
set(about_ico ${gen}/about_picture.ico)
add_custom_command(OUTPUT ${about_ico}
  COMMAND Python3::Interpreter ${MORVATO_MAKE_ICO} ${about_ico} 4:${PROJECT_SOURCE_DIR}/about/picture.xpm
  DEPENDS ${MORVATO_MAKE_ICO} ${PROJECT_SOURCE_DIR}/about/picture.xpm
  COMMENT "Drawing the About picture")

set(rc ${CMAKE_CURRENT_LIST_DIR}/morvato.rc)
target_sources(morvato PRIVATE ${rc})
set_source_files_properties(${rc} PROPERTIES
  OBJECT_DEPENDS "${gen}/version.rc;${MORVATO_ICO};${gen}/Morvato.manifest;${about_ico};${PROJECT_SOURCE_DIR}/platform/win32/resource_ids.h")
target_include_directories(morvato PRIVATE ${gen} ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
target_link_options(morvato PRIVATE -s)

install(TARGETS morvato RUNTIME DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "${PROJECT_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Practise typing numbers (Japanese)")
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_SYSTEM_NAME win64)
else()
  set(CPACK_SYSTEM_NAME win32)
endif()
include(CPack)
