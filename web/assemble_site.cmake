# Assembles the site folder from the page's sources and the core's module (cmake -P):
#   PAGE_DIR  the page's sources (web/)
#   MODULE    the core's ES module; its .wasm lies beside it
#   ICON      the application's SVG icon
#   SITE_DIR  the folder to write, replaced whole
# The service worker is written last, with the list of the site's files and a version drawn
# from their contents, so that a changed file reaches users who keep the site offline.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
file(COPY ${PAGE_DIR}/index.html ${PAGE_DIR}/manifest.webmanifest ${PAGE_DIR}/css ${PAGE_DIR}/js
     DESTINATION ${SITE_DIR})
cmake_path(REPLACE_EXTENSION MODULE LAST_ONLY .wasm OUTPUT_VARIABLE wasm)
file(COPY ${MODULE} ${wasm} DESTINATION ${SITE_DIR})
file(COPY_FILE ${ICON} ${SITE_DIR}/icon.svg)

# Everything the page loads before its first result is asked for at once, not script by
# script as each import is met: the scripts, the module and its WebAssembly.
file(GLOB scripts RELATIVE ${SITE_DIR} ${SITE_DIR}/js/*.js ${SITE_DIR}/*.mjs)
list(SORT scripts)
set(preloads "")
foreach(script IN LISTS scripts)
  string(APPEND preloads "<link rel=\"modulepreload\" href=\"${script}\">\n")
endforeach()
cmake_path(GET wasm FILENAME wasmName)
string(APPEND preloads "<link rel=\"preload\" href=\"${wasmName}\" as=\"fetch\" type=\"application/wasm\" crossorigin>")
file(READ ${SITE_DIR}/index.html page)
string(REPLACE "<!-- @PRELOADS@ -->" "${preloads}" page "${page}")
# The heading's icon is drawn in the page itself: an SVG as an image costs the browser a
# document of its own, tens of milliseconds before the first result.
file(READ ${ICON} icon)
string(REGEX REPLACE "<\\?xml[^>]*>[\r\n]*" "" icon "${icon}")
string(REPLACE "<svg " "<svg aria-hidden=\"true\" class=\"app-icon\" " icon "${icon}")
string(REPLACE "<!-- @ICON@ -->" "${icon}" page "${page}")
file(WRITE ${SITE_DIR}/index.html "${page}")

file(GLOB_RECURSE siteFiles RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(SORT siteFiles)
set(fingerprints "")
set(siteBytes 0)
set(SITE_FILES "'./'")
foreach(name IN LISTS siteFiles)
  file(SHA256 ${SITE_DIR}/${name} hash)
  string(APPEND fingerprints "${name} ${hash}\n")
  file(SIZE ${SITE_DIR}/${name} bytes)
  math(EXPR siteBytes "${siteBytes} + ${bytes}")
  string(APPEND SITE_FILES ", '${name}'")
endforeach()
string(SHA256 version "${fingerprints}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
configure_file(${PAGE_DIR}/sw.js.in ${SITE_DIR}/sw.js @ONLY)
file(SIZE ${SITE_DIR}/sw.js bytes)
math(EXPR siteBytes "${siteBytes} + ${bytes}")
message(STATUS "Site ${SITE_DIR}: ${siteBytes} bytes, version ${SITE_VERSION}")
