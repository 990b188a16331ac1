# Constant tables generated from the CSV files in data/ (see data/README.md).
# Each generator is a small program run at build time.

# The data lines of data/<csv>, after checking its SHA-256 sum, its header
# and its number of rows; an edit of the file re-runs the configuration.
function(quorell_checked_rows csv sha256 header rows out_var)
  set(path ${PROJECT_SOURCE_DIR}/data/${csv})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(SHA256 ${path} sum)
  if(NOT sum STREQUAL sha256)
    message(FATAL_ERROR "${csv}: SHA-256 ${sum} differs from the recorded ${sha256}")
  endif()
  file(STRINGS ${path} lines)
  list(POP_FRONT lines first)
  if(NOT first STREQUAL header)
    message(FATAL_ERROR "${csv}: unexpected header '${first}'")
  endif()
  list(LENGTH lines n)
  if(NOT n EQUAL rows)
    message(FATAL_ERROR "${csv}: ${n} rows, expected ${rows}")
  endif()
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

file(GLOB _gens CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.cmake)
foreach(g IN LISTS _gens)
  include(${g})
endforeach()
