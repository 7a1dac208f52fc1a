# The API origin's check, case by case: cmake -P api_origin_test.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/api_origin.cmake")

set(valid
  "https://wms.example.com"
  "https://wms.example.com:8443"
  "https://api-2.wexworks.example"
  "https://localhost")
# Each: the text, then a part of the reason it is refused ({semi} stands for a
# semicolon, which would split the list).
set(invalid
  "http://wms.example.com|not an https origin"
  "wms.example.com|not an https origin"
  "|empty"
  "https://|not an origin"
  "https://wms.example.com/|not an origin"
  "https://wms.example.com/api|not an origin"
  "https://user@wms.example.com|not an origin"
  "https://wms.example.com?x=1|not an origin"
  "https://-bad.example.com|not an origin"
  "https://wms.example.com:port|not an origin"
  "https://wms.example.com\"|a quote"
  "https://wms.example.com'|a quote"
  "https://wms.example.com{semi} script-src *|a quote, a space, a semicolon"
  "https://wms.example.com{semi}|a semicolon"
  "https://wms example.com|a space"
  "https://wms.example.com\\|a backslash"
  "https://wms.example.com\nhttps://other.example.com|a line break")

set(failures 0)
foreach(text IN LISTS valid)
  sortivo_check_api_origin("${text}" error)
  if(error)
    message("FAIL: '${text}' refused: ${error}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
foreach(case IN LISTS invalid)
  string(FIND "${case}" "|" bar REVERSE)
  string(SUBSTRING "${case}" 0 ${bar} text)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${case}" ${from} -1 reason)
  string(REPLACE "{semi}" ";" text "${text}")
  sortivo_check_api_origin("${text}" error)
  string(FIND "${error}" "${reason}" at)
  if(NOT error OR at EQUAL -1)
    message("FAIL: '${text}' gave '${error}', expected a reason with '${reason}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} API origin cases failed")
endif()
message("all API origin cases passed")
