# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an iCalendar file as RFC 5545 asks and with Debian's python3-icalendar parser.

Usage: ics_check.py FILE FIRST_MONTH MONTHS FISH
  FIRST_MONTH  YYYY-MM of the first UT month the file must cover
  MONTHS       how many months
  FISH         1 when good fish days must be there as all-day events, 0 when none may be

Prints one line per finding and exits 1 on any; prints the UIDs (one a line) to the file
named by the environment variable UIDS_OUT when set.
"""
import datetime
import os
import sys

import icalendar

path, first, months, fish = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4] == "1"
data = open(path, "rb").read()
findings = []

# The line rules (3.1): CRLF after every line, none longer than 75 octets, no CR or LF
# alone, continuation lines starting with a space, UTF-8 sequences kept whole.
if not data.endswith(b"\r\n"):
    findings.append("the file does not end in CRLF")
lines = data.split(b"\r\n")[:-1]
for number, line in enumerate(lines, 1):
    if len(line) > 75:
        findings.append(f"line {number} has {len(line)} octets")
    if b"\r" in line or b"\n" in line:
        findings.append(f"line {number} holds a bare CR or LF")
    if number > 1 and line[:1] == b" " and len(line) > 1 and (line[1] & 0xC0) == 0x80:
        findings.append(f"line {number} starts inside a UTF-8 sequence")
try:
    data.decode("utf-8")
except UnicodeDecodeError as error:
    findings.append(f"not UTF-8: {error}")

calendar = icalendar.Calendar.from_ical(data)
if str(calendar.get("VERSION")) != "2.0" or not calendar.get("PRODID"):
    findings.append("VERSION 2.0 or PRODID missing")

year, month = (int(part) for part in first.split("-"))
start = datetime.datetime(year, month, 1, tzinfo=datetime.timezone.utc)
index = year * 12 + month - 1 + months
end = datetime.datetime(index // 12, index % 12 + 1, 1, tzinfo=datetime.timezone.utc)

uids, phases, fish_days = [], 0, 0
for event in calendar.walk("VEVENT"):
    uid = str(event.get("UID", ""))
    if not uid or not event.get("DTSTAMP") or not event.get("SUMMARY"):
        findings.append(f"event without UID, DTSTAMP or SUMMARY: {uid}")
    uids.append(uid)
    begin = event.decoded("DTSTART")
    if isinstance(begin, datetime.datetime):
        phases += 1
        if begin.utcoffset() != datetime.timedelta(0):
            findings.append(f"{uid}: DTSTART not in UTC")
        if not start <= begin < end:
            findings.append(f"{uid}: {begin} outside the months")
        if str(event["SUMMARY"]) not in ("New moon", "First quarter", "Full moon", "Last quarter"):
            findings.append(f"{uid}: summary {event['SUMMARY']}")
    else:
        fish_days += 1
        if event.decoded("DTEND") != begin + datetime.timedelta(days=1):
            findings.append(f"{uid}: an all-day event not of one day")
        if not start.date() <= begin < end.date():
            findings.append(f"{uid}: {begin} outside the months")
if len(set(uids)) != len(uids):
    findings.append("UIDs repeat")
# Three to five instants a month, about 4.1 on average.
if not 3 * months <= phases <= 5 * months or abs(phases - 4.13 * months) > 2 + months * 0.1:
    findings.append(f"{phases} phase instants in {months} months")
if fish != (fish_days > 0):
    findings.append(f"{fish_days} fish days with fish {'on' if fish else 'off'}")

if os.environ.get("UIDS_OUT"):
    with open(os.environ["UIDS_OUT"], "w", encoding="utf-8") as out:
        out.write("\n".join(sorted(uids)) + "\n")
for finding in findings:
    print(f"{path}: {finding}")
sys.exit(1 if findings else 0)
