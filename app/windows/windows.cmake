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
  set(MORVATO_MSI_ARCH x64)
  set(MORVATO_MSI_WIN64 yes)
  set(MORVATO_MSI_PROGRAM_FILES ProgramFiles64Folder)
else()
  set(CPACK_SYSTEM_NAME win32)
  set(MORVATO_MSI_ARCH x86)
  set(MORVATO_MSI_WIN64 no)
  set(MORVATO_MSI_PROGRAM_FILES ProgramFilesFolder)
endif()
include(CPack)

# The MSI installer beside the ZIP (target "msi", run by scripts/build-windows). The upgrade code is the
# product's for good: every later version carries the same one, so that it replaces this one in place.
set(MORVATO_UPGRADE_CODE E6234B6F-2F47-4236-95CA-A5DB7FD59AB7)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Morvato.wxs.in ${CMAKE_BINARY_DIR}/Morvato.wxs @ONLY)
set(msi ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}.msi)
add_custom_command(OUTPUT ${msi}
  # wixl takes its sources by paths relative to where it runs: the exe and generated/morvato.ico
  COMMAND wixl -a ${MORVATO_MSI_ARCH} -o ${msi} Morvato.wxs
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/name_shortcuts.py ${msi} ${PROJECT_NAME}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS morvato ${CMAKE_BINARY_DIR}/Morvato.wxs ${MORVATO_ICO} ${CMAKE_CURRENT_LIST_DIR}/name_shortcuts.py
  COMMENT "Building the installer ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}.msi")
add_custom_target(msi DEPENDS ${msi})
