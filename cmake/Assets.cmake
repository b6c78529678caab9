# The built-in assets: the generator in tools/assetgen paints and composes
# them at build time into one scrambled resource table, which the assembler
# links into the program as a binary blob (fast to build at tens of
# megabytes, unlike generated array source). Beside it the Settings dialog's
# thumbnails of the backgrounds, which the ui room links in.
find_package(Threads REQUIRED)

file(GLOB ASSETGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*.cpp)
add_executable(assetgen ${ASSETGEN_SOURCES})
target_include_directories(assetgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
# Painting is heavy arithmetic; keep it quick in debug builds too.
target_compile_options(assetgen PRIVATE -O2)
target_link_libraries(assetgen PRIVATE Threads::Threads)

set(VANTREL_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(VANTREL_RCAD_BLOB ${VANTREL_ASSET_DIR}/rcad.bin)
set(VANTREL_SETTINGS_THUMBS ${VANTREL_ASSET_DIR}/settings_thumbs.rgb)
add_custom_command(
  OUTPUT ${VANTREL_RCAD_BLOB} ${VANTREL_SETTINGS_THUMBS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTREL_ASSET_DIR}
  COMMAND assetgen ${VANTREL_ASSET_DIR}
  DEPENDS assetgen
  COMMENT "Painting the built-in assets"
  VERBATIM)
add_custom_target(vantrel_asset_table DEPENDS ${VANTREL_RCAD_BLOB} ${VANTREL_SETTINGS_THUMBS})

# embed_file(<assembler source> <macro> <file>): the source's .incbin takes
# the file's path from the macro and is assembled again when the file changes.
function(embed_file source macro file)
  set_source_files_properties(${source} PROPERTIES
    OBJECT_DEPENDS ${file}
    COMPILE_DEFINITIONS "${macro}=\"${file}\"")
endfunction()

set(RCAD_BLOB_SOURCE ${CMAKE_SOURCE_DIR}/src/platform/RcadBlob.S)
embed_file(${RCAD_BLOB_SOURCE} RCAD_BLOB_PATH ${VANTREL_RCAD_BLOB})
# An object library: its object joins every program that links it, whatever
# the link order, so the table's symbols are always found.
add_library(vantrel_assets OBJECT ${RCAD_BLOB_SOURCE})
add_dependencies(vantrel_assets vantrel_asset_table)
