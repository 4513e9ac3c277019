# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT, a C++ source that carries tzdata's zone.tab and zone1970.tab (their rows,
# without the comment lines) and the link lines of tzdata.zi from the folder TZDATA, for
# ZoneTab::CarriedTables(): the place of a time zone on a system without those tables.
#
#   cmake -DTZDATA=/usr/share/zoneinfo -DOUTPUT=CarriedZoneTables.cpp -P CarriedZoneTables.cmake

foreach(table zone.tab zone1970.tab tzdata.zi)
  if(NOT EXISTS "${TZDATA}/${table}")
    message(FATAL_ERROR "${TZDATA}/${table} is missing: the program carries tzdata's tables "
                        "(Debian's package tzdata), or set SELVANE_TZDATA_DIR")
  endif()
endforeach()

# The lines of FILE that start with one of the characters FIRST (a bracket expression's
# body), each ended by a line break, into VARIABLE; empty lines are dropped too.
function(selvane_lines_starting variable file first)
  file(READ "${file}" text)
  string(REPLACE "\r" "" text "${text}")
  string(REGEX REPLACE "\n[^${first}\n][^\n]*" "" text "\n${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# A row of the tables starts with its country codes; a link line of tzdata.zi with "L",
# and no other line of it does (zones "Z", rules "R", a zone's further lines an offset).
selvane_lines_starting(zone_tab "${TZDATA}/zone.tab" "A-Z")
selvane_lines_starting(zone1970_tab "${TZDATA}/zone1970.tab" "A-Z")
selvane_lines_starting(links "${TZDATA}/tzdata.zi" "L")
foreach(text zone_tab zone1970_tab links)
  if(${text} MATCHES "\\)tzdata\"")
    message(FATAL_ERROR "a table holds the end of the raw string that carries it")
  endif()
endforeach()

file(WRITE "${OUTPUT}.new" "// Made from ${TZDATA} at build time by cmake/CarriedZoneTables.cmake.
#include \"ZoneTab.h\"

namespace ZoneTab {

namespace {

constexpr std::string_view ZoneTabText = R\"tzdata(${zone_tab})tzdata\";

constexpr std::string_view Zone1970TabText = R\"tzdata(${zone1970_tab})tzdata\";

constexpr std::string_view LinksText = R\"tzdata(${links})tzdata\";

}  // namespace

const TTables& CarriedTables() {
    static const TTables Tables{ZoneTabText, Zone1970TabText, LinksText};
    return Tables;
}

}  // namespace ZoneTab
")
# Rewritten only when it changes, so that an unchanged tzdata builds nothing again.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
