# The financial calculators' tables: the 2017 United States life tables of
# the pension calculator and the single life expectancy and mortality
# tables of the 72(t) calculator.  At configure time the CSV files become
# the constant tables declared in src/calculators/life_tables.h and
# src/calculators/ira_tables.h, after a check of their sums, rows and
# steps: every age in order, every l(x) and e(x) falling with age, the life
# expectancy falling and the death probability rising from age 7 on.

# 8 columns of l(x) (whole survivors of 100,000) and 8 of e(x) (one
# decimal), ages 0 to 100.
quorell_checked_rows(us_life_2017.csv
  78081a4e091a56432d3fb6614f6fef63cff05e2a0c587dd65d4565c15a84930c
  "age,wm_l,wf_l,bm_l,bf_l,hm_l,hf_l,am_l,af_l,wm_e,wf_e,bm_e,bf_e,hm_e,hf_e,am_e,af_e" 101 _life_lines)
set(_age 0)
foreach(k RANGE 0 15)
  set(_column_${k} "")
  set(_last_${k} 1000000)
endforeach()
foreach(line IN LISTS _life_lines)
  string(REPLACE "," ";" fields "${line}")
  list(LENGTH fields n)
  list(POP_FRONT fields age)
  if(NOT n EQUAL 17 OR NOT age STREQUAL "${_age}")
    message(FATAL_ERROR "us_life_2017.csv: row '${line}' should be age ${_age} and 16 values")
  endif()
  set(k 0)
  foreach(v IN LISTS fields)
    if(k LESS 8)
      if(NOT v MATCHES "^(0|[1-9][0-9]?[0-9]?[0-9]?[0-9]?[0-9]?)$")
        message(FATAL_ERROR "us_life_2017.csv: malformed survivors '${v}' at age ${_age}")
      endif()
      set(n ${v})
      string(APPEND _column_${k} "${v}e-3, ")
    else()
      if(NOT v MATCHES "^[0-9][0-9]?\\.[0-9]$")
        message(FATAL_ERROR "us_life_2017.csv: malformed expectancy '${v}' at age ${_age}")
      endif()
      string(REPLACE "." "" n ${v})
      string(APPEND _column_${k} "${v}, ")
    endif()
    if(NOT n LESS _last_${k})
      message(FATAL_ERROR "us_life_2017.csv: column ${k} does not fall at age ${_age}")
    endif()
    set(_last_${k} ${n})
    math(EXPR k "${k} + 1")
  endforeach()
  math(EXPR _age "${_age} + 1")
endforeach()
set(QUORELL_SURVIVORS "")
set(QUORELL_EXPECTANCY "")
foreach(k RANGE 0 7)
  math(EXPR e "${k} + 8")
  string(APPEND QUORELL_SURVIVORS "    {${_column_${k}}},\n")
  string(APPEND QUORELL_EXPECTANCY "    {${_column_${e}}},\n")
endforeach()

# One value a row for the ages 0 on; `rising_from` is the first age from
# which the values rise (a table that falls throughout gives -1).
function(quorell_age_table csv sha256 header rows value_pattern rising_from out_var)
  quorell_checked_rows(${csv} ${sha256} ${header} ${rows} lines)
  set(age 0)
  set(body "")
  set(last "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9]+),(${value_pattern})$")
      message(FATAL_ERROR "${csv}: malformed row '${line}'")
    endif()
    if(NOT CMAKE_MATCH_1 EQUAL age)
      message(FATAL_ERROR "${csv}: row '${line}' should be for age ${age}")
    endif()
    set(v ${CMAKE_MATCH_2})
    string(REPLACE "." "" n ${v})
    string(REGEX MATCH "[1-9][0-9]*$" n ${n})
    if(NOT last STREQUAL "")
      if(rising_from LESS 0 OR age LESS rising_from)
        if(NOT n LESS last)
          message(FATAL_ERROR "${csv}: the value does not fall at age ${age}")
        endif()
      elseif(NOT n GREATER last)
        message(FATAL_ERROR "${csv}: the value does not rise at age ${age}")
      endif()
    endif()
    set(last ${n})
    string(APPEND body "    ${v},  // ${age}\n")
    math(EXPR age "${age} + 1")
  endforeach()
  set(${out_var} "${body}" PARENT_SCOPE)
endfunction()

quorell_age_table(ira_single_life.csv
  bff5a5701f971c00ba7b1398198765ef709ba246a525d291cb5f9ae77388877e
  "age,years" 112 "[0-9][0-9]?\\.[0-9]" -1 QUORELL_SINGLE_LIFE)
# Falls to its lowest value at age 7, rises from age 8 on.
quorell_age_table(ira_mortality.csv
  c39b214f41e7e4476b015bc65649c1806cb80b685a958b4b8547c8024581cd78
  "age,q" 116 "[01]\\.[0-9][0-9][0-9][0-9][0-9][0-9]" 8 QUORELL_MORTALITY)

set(QUORELL_CALCULATOR_TABLES_CPP ${PROJECT_BINARY_DIR}/generated/calculators/calculator_tables.cpp)
file(CONFIGURE OUTPUT ${QUORELL_CALCULATOR_TABLES_CPP} @ONLY CONTENT
"// Generated from data/us_life_2017.csv, data/ira_single_life.csv and
// data/ira_mortality.csv by data/calculator_tables.cmake; do not edit.
#include \"calculators/ira_tables.h\"
#include \"calculators/life_tables.h\"

namespace pension_value {

const double Survivors[kPopulations][kLifeTableAges] = {
@QUORELL_SURVIVORS@};

const double Expectancy[kPopulations][kLifeTableAges] = {
@QUORELL_EXPECTANCY@};

}  // namespace pension_value

namespace ira_withdrawal {

const double SingleLifeTable[kSingleLifeAges] = {
@QUORELL_SINGLE_LIFE@};

const double MortalityTable[kMortalityAges] = {
@QUORELL_MORTALITY@};

}  // namespace ira_withdrawal
")

if(TARGET q_calculators)
  target_sources(q_calculators PRIVATE ${QUORELL_CALCULATOR_TABLES_CPP})
endif()
