# The API origin is written once, in src/config/api-origin.txt, and read by
# both the host (its Content-Security-Policy and the default the page shows)
# and the front end's build. Its text is pasted into a C++ string literal and
# into a policy header, so it is checked here before it reaches either: one
# line holding an https origin (scheme, host, optional port), nothing else.

# sortivo_check_api_origin(TEXT OUT_ERROR): OUT_ERROR is empty when TEXT is a
# valid origin, else the reason.
function(sortivo_check_api_origin text out_error)
  set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
  set(error "")
  if(text STREQUAL "")
    set(error "it is empty")
  elseif(text MATCHES "[\"' ;\\\\\t\r\n]")
    set(error "it holds a quote, a space, a semicolon, a backslash or a line break")
  elseif(NOT text MATCHES "^https://")
    set(error "it is not an https origin")
  elseif(NOT text MATCHES "^https://${label}(\\.${label})*(:[0-9]+)?$")
    set(error "it is not an origin: a host name and an optional port, no path, query or user")
  endif()
  set(${out_error} "${error}" PARENT_SCOPE)
endfunction()

# sortivo_read_api_origin(FILE OUT_VAR): reads FILE (one line, its line end
# optional), stops the configure with the reason when it is not valid, and
# re-runs the configure whenever FILE changes.
function(sortivo_read_api_origin file out_var)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: it names the API origin (https://host)")
  endif()
  file(READ "${file}" text)
  string(REGEX REPLACE "\r?\n$" "" text "${text}")
  sortivo_check_api_origin("${text}" error)
  if(error)
    message(FATAL_ERROR "${file}: '${text}' is not a valid API origin: ${error}. "
      "It must be one line such as https://wms.example.com or https://host:8443.")
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()
