# The 536 fields of a case file: for each field in file order its kind, the
# window, control, array index and property it is read from and written to,
# its use (both ways; saved but never applied; an empty place) and the
# largest number, either sign, its box holds (a number; "single" for the
# single-precision range; empty for any text).  At configure time the CSV
# file becomes the table declared in src/casefile/case_file_table.h; the shape of each row is checked here and
# the table as a whole by tests/casefile/case_file_table_test.cpp.

quorell_checked_rows(case_file_fields.csv
  52e887ef4c41c544169b558e2a2d21cca3a8a9c4599100015dfd730e4a35028b
  "field,kind,window,control,index,property,use,largest" 536 _case_file_lines)
set(QUORELL_CASE_FILE_ROWS "")
set(_expected 1)
foreach(line IN LISTS _case_file_lines)
  if(NOT line MATCHES "^([1-9][0-9]*),(text|boolean|integer|number|empty),([A-Za-z]*),([A-Za-z0-9]*),([0-9]*),(Text|Value|Visible|Name|Size|),(both|saved|none),(single|[0-9.E+]*)$")
    message(FATAL_ERROR "case_file_fields.csv: malformed row '${line}'")
  endif()
  if(NOT CMAKE_MATCH_1 EQUAL _expected)
    message(FATAL_ERROR "case_file_fields.csv: row '${line}' should be field ${_expected}")
  endif()
  set(_index "${CMAKE_MATCH_5}")
  if(_index STREQUAL "")
    set(_index -1)
  endif()
  set(_property "${CMAKE_MATCH_6}")
  if(_property STREQUAL "")
    set(_property None)
  endif()
  set(_largestRead "${CMAKE_MATCH_8}")
  set(_largest "${_largestRead}")
  if(_largest STREQUAL "single")
    set(_largest "FLT_MAX, \"3.4E+38\"")
  elseif(_largest STREQUAL "")
    set(_largest "0, \"\"")
  else()
    set(_largest "${_largest}, \"${_largest}\"")
  endif()
  string(SUBSTRING "${CMAKE_MATCH_2}" 0 1 _k)
  string(TOUPPER "${_k}" _k)
  string(SUBSTRING "${CMAKE_MATCH_2}" 1 -1 _rest)
  string(SUBSTRING "${CMAKE_MATCH_7}" 0 1 _u)
  string(TOUPPER "${_u}" _u)
  string(SUBSTRING "${CMAKE_MATCH_7}" 1 -1 _urest)
  string(APPEND QUORELL_CASE_FILE_ROWS
    "    {${CMAKE_MATCH_1}, FieldKind::${_k}${_rest}, \"${CMAKE_MATCH_3}\", \"${CMAKE_MATCH_4}\", ${_index}, FieldProperty::${_property}, FieldUse::${_u}${_urest}, ${_largest}},\n")
  # Checked last: the match replaces the row's.
  if(NOT "${_largestRead}" MATCHES "^(single|[1-9][0-9]*(\\.[0-9]+)?(E\\+[0-9]+)?|)$")
    message(FATAL_ERROR "case_file_fields.csv: row '${line}' should end in a number, \"single\" or nothing")
  endif()
  math(EXPR _expected "${_expected} + 1")
endforeach()

set(QUORELL_CASE_FILE_CPP ${PROJECT_BINARY_DIR}/generated/casefile/case_file_table.cpp)
file(CONFIGURE OUTPUT ${QUORELL_CASE_FILE_CPP} @ONLY CONTENT
"// Generated from data/case_file_fields.csv by data/case_file_fields.cmake;
// do not edit.
#include \"casefile/case_file_table.h\"

#include <cfloat>

namespace case_file {

const FieldDescriptor kFields[kFieldCount] = {
@QUORELL_CASE_FILE_ROWS@};

}  // namespace case_file
")

if(TARGET q_casefile)
  target_sources(q_casefile PRIVATE ${QUORELL_CASE_FILE_CPP})
endif()
