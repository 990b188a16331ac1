# Maryland basic child support obligation schedules (Family Law § 12-204(e)).
# At configure time the two CSV files become the constant tables declared in
# src/engines/schedule_tables.h; the file is written only when its content
# changes, and editing a CSV file re-runs the configuration.

function(quorell_schedule_rows csv sha256 rows first_income out_var)
  quorell_checked_rows(${csv} ${sha256} "income,1,2,3,4,5,6" ${rows} lines)
  # Numbers without leading zeros (a leading zero would be octal in C++).
  set(num "(0|[1-9][0-9]*)")
  set(income ${first_income})
  set(body "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^${num},${num},${num},${num},${num},${num},${num}$")
      message(FATAL_ERROR "${csv}: malformed row '${line}'")
    endif()
    if(NOT CMAKE_MATCH_1 EQUAL income)
      message(FATAL_ERROR "${csv}: row '${line}' should be for income ${income}")
    endif()
    set(values "")
    foreach(i RANGE 2 7)
      if(CMAKE_MATCH_${i} GREATER 32767)
        message(FATAL_ERROR "${csv}: value ${CMAKE_MATCH_${i}} does not fit 16 bits")
      endif()
      list(APPEND values ${CMAKE_MATCH_${i}})
    endforeach()
    list(JOIN values ", " values)
    string(APPEND body "    {${values}},  // ${income}\n")
    math(EXPR income "${income} + 50")
  endforeach()
  set(${out_var} "${body}" PARENT_SCOPE)
endfunction()

quorell_schedule_rows(md_schedule_2022.csv
  7ac801051d9620beb7bb4aa1ebf83bfda91ca482ef711d111f615194a89d272f
  577 1200 QUORELL_ROWS_2022)
quorell_schedule_rows(md_schedule_prior.csv
  d2758a30331d5fe8c32ed3fa62a1a122bddb6ac289e48105d5cdca85e8dc4eed
  300 50 QUORELL_ROWS_PRIOR)

set(QUORELL_SCHEDULE_CPP ${PROJECT_BINARY_DIR}/generated/engines/schedule_tables.cpp)
file(CONFIGURE OUTPUT ${QUORELL_SCHEDULE_CPP} @ONLY CONTENT
"// Generated from data/md_schedule_2022.csv and data/md_schedule_prior.csv
// by data/schedules.cmake; do not edit.
#include \"engines/schedule_tables.h\"

namespace child_support {

const std::int16_t Schedule2022[kRows2022][6] = {
@QUORELL_ROWS_2022@};

const std::int16_t SchedulePrior[kRowsPrior][6] = {
@QUORELL_ROWS_PRIOR@};

}  // namespace child_support
")

if(TARGET q_engines)
  target_sources(q_engines PRIVATE ${QUORELL_SCHEDULE_CPP})
endif()
