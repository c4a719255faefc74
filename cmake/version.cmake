# ZARVELL_ABOUT_VERSION_LINE: "v<major>.<minor> <day> <Mon> <year>" from the project version
# and ZARVELL_RELEASE_DATE (YYYY-MM-DD), as the About box shows it.
if(NOT ZARVELL_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "ZARVELL_RELEASE_DATE '${ZARVELL_RELEASE_DATE}' is not YYYY-MM-DD")
endif()
set(_zarvell_year ${CMAKE_MATCH_1})
math(EXPR _zarvell_month_index "${CMAKE_MATCH_2} - 1")
math(EXPR _zarvell_day "${CMAKE_MATCH_3}")
set(_zarvell_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _zarvell_months ${_zarvell_month_index} _zarvell_month)
set(ZARVELL_ABOUT_VERSION_LINE
    "v${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR} ${_zarvell_day} ${_zarvell_month} ${_zarvell_year}")
configure_file(${PROJECT_SOURCE_DIR}/src/library/version.h.in ${PROJECT_BINARY_DIR}/src/library/version.h @ONLY)
# "library/version.h", for the targets that show the version.
add_library(zarvell_version INTERFACE)
target_include_directories(zarvell_version INTERFACE ${PROJECT_BINARY_DIR}/src)
