# The income imputation tables: the 2026 minimum wages by jurisdiction and
# the 2025 census median incomes by age band.  At configure time the two CSV
# files become the constant tables declared in src/income/impute_tables.h,
# with the texts the imputation dialog shows ("$15.50", "$25,090").

# Whole dollars as the dialog shows them: 25090 -> "$25,090".
function(quorell_dollar_text value out_var)
  string(REGEX REPLACE "([0-9])([0-9][0-9][0-9])$" "\\1,\\2" grouped "${value}")
  set(${out_var} "\"$${grouped}\"" PARENT_SCOPE)
endfunction()

quorell_checked_rows(min_wages_2026.csv
  74fddcb3921c2b1dfd43046f81a6efcc34184c61a3e0b4213a71795c5974f80f
  "jurisdiction,hourly" 61 _wage_lines)
set(QUORELL_WAGE_ROWS "")
foreach(line IN LISTS _wage_lines)
  # A name of letters, digits, blanks and ( ) + - < . and a rate in cents.
  if(NOT line MATCHES "^([A-Za-z][A-Za-z0-9 ()+<.-]*),([1-9][0-9]?\\.[0-9][0-9])$")
    message(FATAL_ERROR "min_wages_2026.csv: malformed row '${line}'")
  endif()
  string(APPEND QUORELL_WAGE_ROWS "    {\"${CMAKE_MATCH_1}\", \"$${CMAKE_MATCH_2}\"},\n")
endforeach()

quorell_checked_rows(median_incomes_2025.csv
  41286a4931fe5893ea16e93757f2a499690aa3d62c3e76fd4360ad60183b917c
  "age,all_male,all_female,full_time_male,full_time_female" 10 _median_lines)
set(QUORELL_MEDIAN_ROWS "")
set(_num "([1-9][0-9][0-9][0-9][0-9][0-9]?)")
foreach(line IN LISTS _median_lines)
  if(NOT line MATCHES "^([0-9][0-9]-[0-9][0-9]|[0-9][0-9]\\+),${_num},${_num},${_num},${_num}$")
    message(FATAL_ERROR "median_incomes_2025.csv: malformed row '${line}'")
  endif()
  set(_age ${CMAKE_MATCH_1})
  set(_texts "")
  foreach(i RANGE 2 5)
    quorell_dollar_text(${CMAKE_MATCH_${i}} _t)
    list(APPEND _texts ${_t})
  endforeach()
  list(JOIN _texts ", " _texts)
  string(APPEND QUORELL_MEDIAN_ROWS "    {\"${_age}\", {${_texts}}},\n")
endforeach()

set(QUORELL_IMPUTE_CPP ${PROJECT_BINARY_DIR}/generated/income/impute_tables.cpp)
file(CONFIGURE OUTPUT ${QUORELL_IMPUTE_CPP} @ONLY CONTENT
"// Generated from data/min_wages_2026.csv and data/median_incomes_2025.csv
// by data/impute_tables.cmake; do not edit.
#include \"income/impute_tables.h\"

namespace impute_tables {

const MinimumWage MinimumWages[kMinimumWageRows] = {
@QUORELL_WAGE_ROWS@};

const MedianIncome MedianIncomes[kMedianRows] = {
@QUORELL_MEDIAN_ROWS@};

}  // namespace impute_tables
")

if(TARGET q_income)
  target_sources(q_income PRIVATE ${QUORELL_IMPUTE_CPP})
endif()
