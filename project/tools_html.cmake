# tools/html beside the programs: the framework files the save copies into each project.
#   css/mobile.css   jQuery Mobile 1.4.5, minified, with the framework's images/ beside it
#   js/mobile.js     jQuery Mobile 1.4.5, minified
#   js/jquery.js     jQuery 1.11.3, minified (jQuery 3 breaks jQuery Mobile 1.4.5)
# Taken at build time from Debian's libjs-jquery-mobile and the npm package pinned in
# package-lock.json, both installed by scripts/install-deps; nothing of them is in the repository.
set(TARNWICK_JQM_DIR /usr/share/javascript/jquery-mobile CACHE PATH "jQuery Mobile 1.4.5 files")
set(TARNWICK_JQUERY_JS ${CMAKE_SOURCE_DIR}/node_modules/jquery/dist/jquery.min.js
    CACHE FILEPATH "jQuery 1.11.3, minified")
foreach(f ${TARNWICK_JQM_DIR}/jquery.mobile-1.4.5.min.css ${TARNWICK_JQM_DIR}/jquery.mobile-1.4.5.min.js
          ${TARNWICK_JQM_DIR}/images ${TARNWICK_JQUERY_JS})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "${f} is missing; run scripts/install-deps")
  endif()
endforeach()

set(TARNWICK_TOOLS_HTML_DIR ${CMAKE_BINARY_DIR}/tools/html CACHE INTERNAL "")
file(GLOB_RECURSE _jqm_images CONFIGURE_DEPENDS ${TARNWICK_JQM_DIR}/images/*)
set(_tools ${TARNWICK_TOOLS_HTML_DIR})
# The stamp stands outside tools/html: everything inside css/ is copied into each project.
set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/tools_html_images.stamp)
add_custom_command(
  OUTPUT ${_tools}/css/mobile.css ${_tools}/js/mobile.js ${_tools}/js/jquery.js ${_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_tools}/css ${_tools}/js
  COMMAND ${CMAKE_COMMAND} -E copy ${TARNWICK_JQM_DIR}/jquery.mobile-1.4.5.min.css ${_tools}/css/mobile.css
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TARNWICK_JQM_DIR}/images ${_tools}/css/images
  COMMAND ${CMAKE_COMMAND} -E copy ${TARNWICK_JQM_DIR}/jquery.mobile-1.4.5.min.js ${_tools}/js/mobile.js
  COMMAND ${CMAKE_COMMAND} -E copy ${TARNWICK_JQUERY_JS} ${_tools}/js/jquery.js
  COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
  DEPENDS ${TARNWICK_JQM_DIR}/jquery.mobile-1.4.5.min.css ${TARNWICK_JQM_DIR}/jquery.mobile-1.4.5.min.js
          ${TARNWICK_JQUERY_JS} ${_jqm_images}
  COMMENT "Assembling tools/html"
  VERBATIM)
add_custom_target(tarnwick_tools_html ALL
  DEPENDS ${_tools}/css/mobile.css ${_tools}/js/mobile.js ${_tools}/js/jquery.js ${_stamp})

