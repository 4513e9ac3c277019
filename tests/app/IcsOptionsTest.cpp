// SPDX-License-Identifier: GPL-3.0-or-later
// The options of --ics as a unit: each argument list's month, months, file and fish days,
// and the defaults.
#include <gtest/gtest.h>

#include "CommandLine.h"

using namespace CommandLine;

namespace {

// Puts a program path in front of the words, because Parse is given the whole argument list with
// the program as element 0. The words are read as UTF-8.
QStringList Args(std::initializer_list<const char*> Words) {
    QStringList List{QStringLiteral("/usr/bin/selvane")};
    for (const char* W : Words) List << QString::fromUtf8(W);
    return List;
}

TEST(IcsOptions, Cases) {
    struct TCase {
        std::initializer_list<const char*> Words;
        int FromYear, FromMonth;  // 0: none (this month)
        int Months;
        const char* Output;
        bool Fish;
    };
    // The table covers both ways to give a value (--from 2026-12 and --from=1600-01), 1200 as the
    // highest accepted number of months, a path with a blank that stays one argument, another
    // option ahead of --ics, and 007, which is read as decimal 7.
    const TCase Cases[] = {
        {{"--ics"}, 0, 0, 12, "", false},
        {{"--ics", "--from", "2026-12"}, 2026, 12, 12, "", false},
        {{"--ics", "--from=1600-01", "--months", "1200", "--fish"}, 1600, 1, 1200, "", true},
        {{"--ics", "--months", "1", "--output", "/tmp/a b.ics"}, 0, 0, 1, "/tmp/a b.ics", false},
        {{"--settings-dir", "x", "--ics", "--months", "007"}, 0, 0, 7, "", false},
    };
    for (const TCase& c : Cases) {
        const TOptions O = Parse(Args(c.Words));
        SCOPED_TRACE(Args(c.Words).join(u' ').toStdString());
        // A refused list ends the test here with the parser's message, since the fields below mean
        // nothing without the action.
        ASSERT_EQ(O.Action, caIcs) << O.Message.toStdString();
        // An absent year or month becomes 0, as in the table; 0 can't be mistaken for a month that
        // was given.
        EXPECT_EQ(O.Ics.FromYear.value_or(0), c.FromYear);
        EXPECT_EQ(O.Ics.FromMonth.value_or(0), c.FromMonth);
        EXPECT_EQ(O.Ics.Months, c.Months);
        EXPECT_EQ(O.Ics.Output, QString::fromUtf8(c.Output));
        EXPECT_EQ(O.Ics.FishDays, c.Fish);
    }
}

// Values just outside the ranges (month 13, 0 and 1201 months), malformed ones (a two-digit year,
// 1e3, an empty output) and options that don't go together: --ics with --report, or --fish and
// --months without --ics.
TEST(IcsOptions, BadValuesAreOneLineErrors) {
    const std::initializer_list<const char*> Cases[] = {
        {"--ics", "--from", "2026-13"},
        {"--ics", "--from", "26-12"},
        {"--ics", "--from", "3000-01"},
        {"--ics", "--months", "0"},
        {"--ics", "--months", "1201"},
        {"--ics", "--months", "1e3"},
        {"--ics", "--output="},
        {"--ics", "--report"},
        {"--fish"},
        {"--report", "--months", "2"},
    };
    for (const auto& Words : Cases) {
        const TOptions O = Parse(Args(Words));
        SCOPED_TRACE(Args(Words).join(u' ').toStdString());
        EXPECT_EQ(O.Action, caError);
        EXPECT_FALSE(O.Message.isEmpty());
        EXPECT_FALSE(O.Message.contains(u'\n'));
    }
}

}  // namespace
