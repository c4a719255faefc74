# The header-only libraries of the core, from Debian's packages: nlohmann-json (JSON
# records), fmt (the shortest text of a double) and fast_float (reading one), the same
# in every build. Each is the target its package's CMake files name.
if(NOT EMSCRIPTEN)
  find_package(nlohmann_json 3.10 REQUIRED)
  find_package(fmt 9 REQUIRED)
  find_package(FastFloat REQUIRED)
  return()
endif()

# emscripten compiles against its own system headers, which the build machine's
# /usr/include must not shadow: each library's folder is linked into a folder of its own.
set(zarvell_host_headers ${PROJECT_BINARY_DIR}/host-headers)
foreach(header nlohmann/json.hpp fmt/format.h fast_float/fast_float.h)
  string(MAKE_C_IDENTIFIER ${header} variable)
  find_path(zarvell_${variable}_dir ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT zarvell_${variable}_dir)
    message(FATAL_ERROR "${header} is missing: scripts/install-deps.sh installs it")
  endif()
  get_filename_component(folder ${header} DIRECTORY)
  file(MAKE_DIRECTORY ${zarvell_host_headers})
  file(CREATE_LINK ${zarvell_${variable}_dir}/${folder} ${zarvell_host_headers}/${folder} SYMBOLIC)
endforeach()

foreach(target nlohmann_json::nlohmann_json fmt::fmt-header-only FastFloat::fast_float)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${zarvell_host_headers})
endforeach()
set_target_properties(fmt::fmt-header-only PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
