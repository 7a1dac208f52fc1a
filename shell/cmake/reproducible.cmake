# Two builds of the same commit in different folders give the same bytes: the
# absolute source and build folders are mapped to fixed names wherever the
# compiler would record them (__FILE__, std::source_location, debug info).
# The build folder is named last, so it wins where it lies inside the source
# tree (GCC takes the last matching map, Clang the longest).
get_filename_component(SORTIVO_REPO_DIR "${PROJECT_SOURCE_DIR}/.." ABSOLUTE)
add_compile_options(
  "-ffile-prefix-map=${SORTIVO_REPO_DIR}/=./"
  "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=./build/")
