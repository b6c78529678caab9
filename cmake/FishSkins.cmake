# The fish skins: the generator's per-class skin painters, and the species
# gallery program that draws every species alone with its skin offscreen
# (`make gallery`).
file(GLOB FISH_SKIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/skins/*.cpp)
target_sources(assetgen PRIVATE ${FISH_SKIN_SOURCES})
target_include_directories(assetgen PRIVATE ${CMAKE_SOURCE_DIR}/tools/assetgen)

file(GLOB FISH_GALLERY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/fishgallery/*.cpp)
add_executable(fishgallery ${FISH_GALLERY_SOURCES})
target_link_libraries(fishgallery PRIVATE vantrel_core vantrel_assets vantrel_fish_classes)
set_target_properties(fishgallery PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The generator paints the same bytes on every run.
add_test(NAME assetgen.same_bytes_twice
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:assetgen> -DOUT=${CMAKE_BINARY_DIR}/assets-again
          -DMADE=rcad.bin -DBUILT=${VANTREL_RCAD_BLOB} -P ${CMAKE_SOURCE_DIR}/cmake/SameAssetsTwice.cmake)
