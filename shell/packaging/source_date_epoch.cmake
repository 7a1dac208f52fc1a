# Read by cpack before it writes a package (CPACK_PROJECT_CONFIG_FILE). CPack
# stamps every file, archive member and compressed stream of the package with
# SOURCE_DATE_EPOCH when it is set; a distribution's build sets it. Otherwise
# it is the time of the commit built, so two builds of one commit give the same
# package bytes wherever and whenever they run.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(
    COMMAND git -C "${CPACK_SORTIVO_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status
    ERROR_QUIET)
  if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  else()
    message(WARNING "SOURCE_DATE_EPOCH is not set and ${CPACK_SORTIVO_SOURCE_DIR} is not a git "
      "checkout: the package's time stamps are this build's, so it is not reproducible.")
  endif()
endif()
