# The Add/Delete Fish dialog's page pictures: tools/fishpages renders every
# species from its model and skin offscreen at build time, so the pages
# follow the model classes as they land; the ui room links the pixels in.
# The tool sees the fish and the resources, not the ui room it feeds.
file(GLOB FISH_PAGES_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/fishpages/*.cpp)
add_executable(fishpages ${FISH_PAGES_SOURCES}
  ${CMAKE_SOURCE_DIR}/tools/fishgallery/FishShots.cpp ${CMAKE_SOURCE_DIR}/tools/fishgallery/PngFile.cpp)
target_include_directories(fishpages PRIVATE ${CMAKE_SOURCE_DIR}/src ${STB_INCLUDE_DIR})
target_link_libraries(fishpages PRIVATE vantrel_resources vantrel_models vantrel_assets vantrel_fish_classes
  ${CMAKE_DL_LIBS})
set_target_properties(fishpages PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The skins come by the program's own road, which needs a private folder;
# a sanitized build's tool must not fail on the GL driver's leaks.
set(VANTREL_FISH_PAGES ${VANTREL_ASSET_DIR}/addfish_pages.rgb)
set(VANTREL_FISH_PAGES_ENV XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/fishpages-cache ASAN_OPTIONS=detect_leaks=0)
add_custom_command(
  OUTPUT ${VANTREL_FISH_PAGES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTREL_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E env ${VANTREL_FISH_PAGES_ENV} $<TARGET_FILE:fishpages> ${VANTREL_ASSET_DIR}
  DEPENDS fishpages
  COMMENT "Rendering the Add/Delete Fish pages"
  VERBATIM)
add_custom_target(vantrel_fish_pages DEPENDS ${VANTREL_FISH_PAGES})

set(FISH_PAGES_BLOB_SOURCE ${CMAKE_SOURCE_DIR}/src/ui/AddFishPagesBlob.S)
embed_file(${FISH_PAGES_BLOB_SOURCE} ADDFISH_PAGES_PATH ${VANTREL_FISH_PAGES})
target_sources(vantrel_ui PRIVATE ${FISH_PAGES_BLOB_SOURCE})
add_dependencies(vantrel_ui vantrel_fish_pages)

# The pages come out the same on every run.
add_test(NAME fishpages.same_bytes_twice
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:fishpages> -DOUT=${CMAKE_BINARY_DIR}/fishpages-again
          -DMADE=addfish_pages.rgb -DBUILT=${VANTREL_FISH_PAGES} -P ${CMAKE_SOURCE_DIR}/cmake/SameAssetsTwice.cmake)
set_tests_properties(fishpages.same_bytes_twice PROPERTIES ENVIRONMENT "${VANTREL_FISH_PAGES_ENV}")
