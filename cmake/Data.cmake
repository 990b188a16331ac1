# Constant tables generated from the CSV files in data/ (see data/README.md).
# Each generator is a small program run at build time.
file(GLOB _gens CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.cmake)
foreach(g IN LISTS _gens)
  include(${g})
endforeach()
