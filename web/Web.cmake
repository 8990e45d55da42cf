# The web build (tools/web.sh): the game for a browser page and the same game for node.
#   knockabout.js/.wasm/.data   the page's game, its data files packed in (web/index.html starts it)
#   knockabout-node.js/.wasm    headless runs under node, on the machine's own files
# The data sit at the same paths as on the build machine, so the game finds them as it does there.
set(web_out ${CMAKE_BINARY_DIR}/web)
set(font_dir /usr/share/fonts/truetype/dejavu)
set_target_properties(knockabout PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_out})
target_link_options(knockabout PRIVATE
  -sENVIRONMENT=web -lidbfs.js -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS] -sMIN_WEBGL_VERSION=1
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${CMAKE_SOURCE_DIR}/assets"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
set_property(TARGET knockabout APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)

add_executable(knockabout-node src/app/main.cpp)
target_link_libraries(knockabout-node PRIVATE ka_app)
target_link_options(knockabout-node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# The page itself, copied beside the game.
file(GLOB web_page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_out}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_page} ${web_out}
  DEPENDS ${web_page})
set_property(TARGET knockabout knockabout-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/relay_socket.js
  ${CMAKE_SOURCE_DIR}/web/page_field.js)
