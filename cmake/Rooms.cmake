# The program's rooms, one static library each, linked in one direction.
# A room compiles against a folder of links to its own sources and to the
# rooms below it, and nothing else: a header of a room above is not there,
# so an upward include does not build. Tests, benchmarks and tools see the
# whole tree.
set(VANTREL_ROOM_VIEWS ${CMAKE_BINARY_DIR}/rooms)

# vantrel_room(<target> SOURCES <files>... SEES <folders>... LINKS <libraries>...)
# SEES lists the folders under src/ that the room's code may include,
# its own among them.
function(vantrel_room target)
  cmake_parse_arguments(ROOM "" "" "SOURCES;SEES;LINKS" ${ARGN})
  add_library(${target} STATIC ${ROOM_SOURCES})
  set(view ${VANTREL_ROOM_VIEWS}/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ROOM_SEES})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
  target_link_libraries(${target} PUBLIC ${ROOM_LINKS})
endfunction()

# room_sources(<variable> <folder>): the folder's sources.
function(room_sources variable folder)
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# What the missing operating system would give, in two parts: the plain part
# (random numbers, files, the settings file format, the private folder, the
# instance lock, the embedded assets) and the desktop part (message boxes,
# monitors, window manager requests, GL contexts, audio, the link opener,
# the dialogs' fixed sizes and the popup menu's keys), which alone talks to
# wx, GTK and SDL.
set(VANTREL_DESKTOP_SOURCES)
foreach(name Audio FixedSize GLCurrent MessageBox Monitors MusicStream OpenUrl PopupKeys Windowing)
  list(APPEND VANTREL_DESKTOP_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/${name}.cpp)
endforeach()
room_sources(VANTREL_PLATFORM_SOURCES platform)
list(REMOVE_ITEM VANTREL_PLATFORM_SOURCES ${VANTREL_DESKTOP_SOURCES})
vantrel_room(vantrel_platform SOURCES ${VANTREL_PLATFORM_SOURCES} SEES platform)
vantrel_room(vantrel_desktop SOURCES ${VANTREL_DESKTOP_SOURCES} SEES platform
  LINKS vantrel_platform ${wxWidgets_LIBRARIES} OpenGL::GL PkgConfig::SDL2MIXER PkgConfig::GTK3)

# Picture decoding (BMP readers, scaling, stb_image, the JPEG table check,
# the worker threads that prepare the user's pictures): no GL, so the
# fuzzers use it as it is.
find_package(Threads REQUIRED)
room_sources(VANTREL_PICTURES_SOURCES pictures)
vantrel_room(vantrel_pictures SOURCES ${VANTREL_PICTURES_SOURCES} SEES platform pictures
  LINKS vantrel_platform Threads::Threads)
target_include_directories(vantrel_pictures SYSTEM PRIVATE ${STB_INCLUDE_DIR})

# The resource-to-texture road: embedded assets and pictures to textures.
room_sources(sources resources)
vantrel_room(vantrel_resources SOURCES ${sources} SEES platform pictures resources
  LINKS vantrel_pictures vantrel_desktop OpenGL::GL OpenGL::GLU)

# The settings file's keys and the global settings.
room_sources(VANTREL_SETTINGS_SOURCES settings)
vantrel_room(vantrel_settings SOURCES ${VANTREL_SETTINGS_SOURCES} SEES platform settings
  LINKS vantrel_platform)

# The fish engine, the food and the model classes: plain arithmetic and GL,
# without wx or SDL.
room_sources(sources engine)
vantrel_room(vantrel_engine SOURCES ${sources} SEES platform engine
  LINKS vantrel_platform OpenGL::GL OpenGL::GLU)
room_sources(sources feeding)
vantrel_room(vantrel_feeding SOURCES ${sources} SEES platform engine feeding LINKS vantrel_engine)
room_sources(sources models)
vantrel_room(vantrel_models SOURCES ${sources} SEES platform engine models LINKS vantrel_engine)

# Effects, plants and props.
room_sources(sources scenery)
vantrel_room(vantrel_scenery SOURCES ${sources} SEES platform pictures resources settings engine scenery
  LINKS vantrel_resources vantrel_settings vantrel_engine vantrel_desktop)

# Dialogs, menu and controls.
room_sources(sources ui)
vantrel_room(vantrel_ui SOURCES ${sources} SEES platform pictures resources settings ui
  LINKS vantrel_resources vantrel_settings vantrel_desktop)

# The application: the view, its displays and frame loop, input, scene
# set-up; it wires every room together.
room_sources(sources app)
list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/app/Main.cpp)
vantrel_room(vantrel_view SOURCES ${sources}
  SEES platform pictures resources settings engine feeding models scenery ui app
  LINKS vantrel_feeding vantrel_models vantrel_scenery vantrel_ui)

# What tests, benchmarks and tools build against: every room, with the whole
# tree to include from.
add_library(vantrel_core INTERFACE)
target_include_directories(vantrel_core INTERFACE ${CMAKE_SOURCE_DIR}/src ${STB_INCLUDE_DIR})
target_link_libraries(vantrel_core INTERFACE vantrel_view)
