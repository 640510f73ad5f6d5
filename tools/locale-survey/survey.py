#!/usr/bin/python3
"""Compares the program's clock texts under each of Qt's locales with those that Debian's
python3-babel formats from the same CLDR data (v41 in both), and lists every difference
grouped by kind, each kind with a judgement.

    tools/locale-survey/survey.py build/tools/locale-survey/locale-texts [--all]

It needs Debian's python3-babel (apt-get install python3-babel). The argument is the helper built beside this script; --all lists every text of each kind,
not only the first few. The moments are a morning and an evening of 18 December 2026. The
time is compared with CLDR's full time format less its time zone (Qt's LongFormat is made
from it, with "t" for CLDR's "zzzz"), the date with CLDR's short date format.

A difference is explained by the program's layout rules (DateTimeText.h: "[marker and
blank] hour, separator, minutes, separator, seconds [blank and marker]") applied to Babel's
pattern one after another; the rules that were needed name its kind. What no rule explains
is compared with Qt's own pattern: either Qt's data differ from Babel's, or the program is
wrong. The exit status is 1 when a kind is judged wrong.
"""

import argparse
import collections
import datetime
import json
import re
import subprocess
import sys
import unicodedata

from babel import Locale, UnknownLocaleError, core, dates

MOMENTS = [datetime.datetime(2026, 12, 18, 9, 5, 7), datetime.datetime(2026, 12, 18, 21, 45, 38)]
SHOWN_PER_KIND = 6

BIDI_CONTROLS = re.compile("[\u200e\u200f\u061c\u202a-\u202e\u2066-\u2069]")
TIME_FIELDS = set("hHkKms")
ZONE_FIELDS = set("zZvVOXx")

# Each rule and each finding: its verdict and why.
JUDGEMENTS = {
    "bidi controls": (
        "right",
        "The program drops the bidi controls (U+200E, U+200F, U+061C, U+202A-U+202E, "
        "U+2066-U+2069) of CLDR's patterns: its boxes read left to right, where a "
        "right-to-left mark beside a slash reorders the date.",
    ),
    "flexible day period": (
        "right",
        "CLDR's 'B' writes a period of the day such as 晚上 (evening); the program shows the "
        "locale's AM/PM texts in its place and keeps the 12-hour clock. Qt 6.4 has no texts "
        "of the flexible periods.",
    ),
    "marker case": (
        "left",
        "Qt's long format carries CLDR's 'a' as 'AP', which Qt itself writes in capitals "
        "(9:05:07 VM. where CLDR has vm.); the program follows Qt's field, as for en_US. "
        "Neither a mark nor a day period: reported, not changed.",
    ),
    "marker text": (
        "left",
        "Qt's amText()/pmText() are CLDR's wide day-period names, 'a' writes the "
        "abbreviated ones (ko 오전 where 'a' writes AM). The markers are the locale's AM/PM "
        "texts by design: reported, not changed.",
    ),
    "text around the time": (
        "left",
        "The layout has no room for literal text before or after the time ('Klock', 'ч.', "
        "'ga', 'kl.'): only the marker stands there. Reported, not changed.",
    ),
    "blank beside the marker": (
        "left",
        "The layout always puts one blank between the marker and the time, where CLDR has "
        "none (上午9:05:07). Reported, not changed.",
    ),
    "time separator": (
        "left",
        "The layout has one separator, the text between hour and minutes, taken when it is "
        "one single-width character and ':' otherwise (時, 시, ' h ', 'HH.mm:ss'). Reported, "
        "not changed.",
    ),
    "two-digit minutes and seconds": (
        "left",
        "The layout writes minutes and seconds with two digits; CLDR's 'm' and 's' have one "
        "where they can (9시 5분 7초). Reported, not changed.",
    ),
    "Qt's data differ": (
        "left",
        "Qt's pattern is not Babel's for the same locale. The program follows Qt's data, as "
        "the rest of the desktop does under that locale.",
    ),
    "bidi controls in the program's text": (
        "wrong",
        "A bidi control in a box that reads left to right reorders the text around it "
        "(18/12/2026 drawn as 182026/12/).",
    ),
    "unexplained": (
        "wrong",
        "No rule of the layout and no difference of the data explains it: a fault of the "
        "program.",
    ),
}

Difference = collections.namedtuple("Difference", "locale moment text rules program cldr detail")


# --- The program's texts ---------------------------------------------------------------


def run_helper(helper):
    """Qt's locale names, and per locale and moment the helper's line for it."""
    names = subprocess.run([helper, "--list"], check=True, capture_output=True, text=True)
    moments = [moment.isoformat() for moment in MOMENTS]
    texts = subprocess.run(
        [helper, *moments], input=names.stdout, check=True, capture_output=True, text=True
    )
    rows = collections.defaultdict(dict)
    for line in texts.stdout.splitlines():
        row = json.loads(line)
        rows[row["locale"]][row["moment"]] = row
    return names.stdout.split(), rows


def position_width(character):
    return 2 if unicodedata.east_asian_width(character) in ("W", "F") else 1


def tick_digit(text):
    """The digit at position 8 as the program counts positions (CodePagePositions.h)."""
    position = 0
    for character in text:
        position += position_width(character)
        if position >= 8:
            return int(character) if character in "0123456789" else None
    return None


# --- Babel's locales and patterns ------------------------------------------------------


def babel_locale(name):
    """Babel's locale of the same language and script; a text where Babel has none."""
    try:
        found = Locale.parse(name)
    except (UnknownLocaleError, ValueError):
        return "not in Babel"
    language, script, _ = name.split("_")
    likely = core.get_global("likely_subtags").get(found.language, "").split("_")
    found_script = found.script or (likely[1] if len(likely) == 3 else None)
    if found.language != language or found_script != script:
        return f"Babel falls back on {found}"
    return found


def chars(text):
    return ("chars", text)


def field_letter(token):
    return token[1][0] if token[0] == "field" else None


def without_zone(tokens):
    """The tokens less the time zone and the blanks, brackets or comma around it."""
    kept = []
    after_zone = False
    for token in tokens:
        if field_letter(token) in ZONE_FIELDS:
            while kept and kept[-1][0] == "chars" and kept[-1][1].rstrip(" ,([") == "":
                kept.pop()
            if kept and kept[-1][0] == "chars":
                kept[-1] = chars(kept[-1][1].rstrip(" ,(["))
            after_zone = True
        elif after_zone and token[0] == "chars" and token[1].strip(" )]") == "":
            after_zone = False
        else:
            after_zone = False
            kept.append(token)
    return kept


def merged(tokens):
    """Neighbouring literal tokens as one: Babel quotes each apart, and two quoted texts
    side by side would read as a quote between them."""
    joined = []
    for token in tokens:
        if token[0] == "chars" and joined and joined[-1][0] == "chars":
            joined[-1] = chars(joined[-1][1] + token[1])
        else:
            joined.append(token)
    return joined


def pattern_of(tokens):
    return dates.untokenize_pattern(merged(tokens))


def formatted(tokens, moment, locale, text):
    if text == "time":
        return dates.format_time(moment.time(), pattern_of(tokens), locale=locale)
    return dates.format_date(moment.date(), pattern_of(tokens), locale=locale)


def time_tokens(locale):
    return without_zone(dates.tokenize_pattern(locale.time_formats["full"].pattern))


def date_tokens(locale):
    return dates.tokenize_pattern(locale.date_formats["short"].pattern)


def qt_as_cldr(pattern):
    """Qt's pattern in CLDR's letters, as far as comparing the two needs them."""
    out, quoted, i = [], False, 0
    while i < len(pattern):
        c = pattern[i]
        step = 1
        if c == "'":
            quoted = not quoted
        elif not quoted and c in "aA":
            step = 2 if pattern[i + 1 : i + 2] in ("p", "P") else 1
            c = "a"
        elif not quoted and c == "t":
            c = "z"
        elif not quoted and pattern.startswith("yyyy", i):
            step = 4
            c = "y"
        out.append(c)
        i += step
    return "".join(out)


def comparable(pattern):
    return pattern_of(without_zone(dates.tokenize_pattern(BIDI_CONTROLS.sub("", pattern))))


# --- The layout's rules, one step each on Babel's tokens -------------------------------


def time_span(tokens):
    fields = [i for i, t in enumerate(tokens) if field_letter(t) in TIME_FIELDS]
    return (fields[0], fields[-1]) if fields else (None, None)


def step_bidi(tokens, marker):
    return [chars(BIDI_CONTROLS.sub("", t[1])) if t[0] == "chars" else t for t in tokens]


def step_day_period(tokens, marker):
    return [("field", ("a", 1)) if field_letter(t) in ("b", "B") else t for t in tokens]


def step_marker(tokens, marker):
    """The marker field as the program's marker text."""
    return [chars(marker) if field_letter(t) == "a" else t for t in tokens]


def marker_position(tokens, marker, first, last):
    for i, token in enumerate(tokens):
        if (i < first or i > last) and token[0] == "chars" and marker and marker in token[1]:
            return i
    return None


def gap(between):
    return [chars(" ")] if between[:1].isspace() or between[-1:].isspace() else []


def step_text_around(tokens, marker):
    """Only the marker and the time fields with what lies between them. Text between the
    marker and the time leaves the blank that stood beside it."""
    first, last = time_span(tokens)
    if first is None:
        return tokens
    position = marker_position(tokens, marker, first, last)
    inner = tokens[first : last + 1]
    if position is None:
        return inner
    if position < first:
        between = "".join(t[1] for t in tokens[position + 1 : first])
        return [chars(marker), *gap(between), *inner]
    between = "".join(t[1] for t in tokens[last + 1 : position])
    before = tokens[position][1].split(marker)[0]
    return [*inner, *gap(between + before), chars(marker)]


def step_marker_blank(tokens, marker):
    """One blank between the marker and the time."""
    if not marker or len(tokens) < 2:
        return tokens
    if tokens[0] == chars(marker) and tokens[1] != chars(" "):
        return [tokens[0], chars(" "), *tokens[1:]]
    if tokens[-1] == chars(marker) and tokens[-2] != chars(" "):
        return [*tokens[:-1], chars(" "), tokens[-1]]
    return tokens


def step_separator(tokens, marker):
    """Both separators as the text between hour and minutes, or ':' where that is not one
    single-width character."""
    first, last = time_span(tokens)
    if first is None:
        return tokens
    hour_minutes = ""
    for token in tokens[first + 1 :]:
        if token[0] != "chars":
            break
        hour_minutes += token[1]
    separator = hour_minutes
    if len(separator) != 1 or position_width(separator) != 1:
        separator = ":"
    rebuilt = tokens[:first]
    for i, token in enumerate(t for t in tokens[first : last + 1] if t[0] == "field"):
        if i:
            rebuilt.append(chars(separator))
        rebuilt.append(token)
    return rebuilt + tokens[last + 1 :]


def step_two_digits(tokens, marker):
    return [("field", (t[1][0], 2)) if field_letter(t) in ("m", "s") else t for t in tokens]


TIME_STEPS = [
    ("bidi controls", step_bidi),
    ("flexible day period", step_day_period),
    ("marker", step_marker),
    ("text around the time", step_text_around),
    ("blank beside the marker", step_marker_blank),
    ("time separator", step_separator),
    ("two-digit minutes and seconds", step_two_digits),
]
DATE_STEPS = [("bidi controls", step_bidi)]


def marker_rule(locale, moment, marker):
    cldr = dates.format_time(moment.time(), "a", locale=locale)
    return "marker case" if cldr.casefold() == marker.casefold() else "marker text"


def explanation(program, tokens, moment, locale, marker, text):
    """The rules that turn Babel's text into the program's, or None where they don't."""
    steps = TIME_STEPS if text == "time" else DATE_STEPS
    rules = []
    cldr = formatted(tokens, moment, locale, text)
    for rule, step in steps:
        if cldr == program:
            break
        tokens = step(tokens, marker)
        changed = formatted(tokens, moment, locale, text)
        if changed != cldr:
            rules.append(marker_rule(locale, moment, marker) if rule == "marker" else rule)
        cldr = changed
    return rules if cldr == program else None


# --- The survey ------------------------------------------------------------------------


def differences_of(name, rows, locale):
    found = []
    patterns = {"time": time_tokens(locale), "date": date_tokens(locale)}
    for moment in MOMENTS:
        row = rows[moment.isoformat()]
        marker = row["amMarker"] if moment.hour < 12 else row["pmMarker"]
        for text, tokens in patterns.items():
            program = row[text]
            cldr = formatted(tokens, moment, locale, text)
            if BIDI_CONTROLS.search(program):
                rules = ("bidi controls in the program's text",)
                found.append(Difference(name, moment, text, rules, program, cldr, ""))
            if program == cldr:
                continue
            rules = explanation(program, tokens, moment, locale, marker, text)
            detail = ""
            if rules is None:
                qt_pattern = row["qt"]["timeFormat" if text == "time" else "dateFormat"]
                same = comparable(qt_as_cldr(qt_pattern)) == comparable(pattern_of(tokens))
                rules = ["unexplained" if same else "Qt's data differ"]
                detail = f"Qt {qt_pattern!r}, Babel {pattern_of(tokens)!r}"
            found.append(Difference(name, moment, text, tuple(rules), program, cldr, detail))
    return found


def tick_digits_of(name, rows, locale):
    """Per moment: (moment, program's text, its digit, CLDR's text, its digit)."""
    for moment in MOMENTS:
        row = rows[moment.isoformat()]
        cldr = formatted(time_tokens(locale), moment, locale, "time")
        yield moment, row["time"], row["tickDigit"], cldr, tick_digit(cldr)


class Survey:
    def __init__(self, names, rows):
        self.names = names
        self.not_compared = []
        self.identical = []
        self.by_kind = collections.defaultdict(list)
        self.tick_digits_same = 0
        self.tick_digits_other = []
        for name in names:
            self.add(name, rows[name])

    def add(self, name, rows):
        if rows[MOMENTS[0].isoformat()]["qt"]["locale"] != name:
            self.not_compared.append(f"{name} (Qt falls back on another locale)")
            return
        locale = babel_locale(name)
        if isinstance(locale, str):
            self.not_compared.append(f"{name} ({locale})")
            return
        differences = differences_of(name, rows, locale)
        if not differences:
            self.identical.append(name)
        for difference in differences:
            self.by_kind[(difference.text, difference.rules)].append(difference)
        for moment, program, digit, cldr, cldr_digit in tick_digits_of(name, rows, locale):
            if digit == cldr_digit:
                self.tick_digits_same += 1
            else:
                self.tick_digits_other.append((name, moment, program, digit, cldr, cldr_digit))

    def kinds(self):
        def locales(kind):
            return len({d.locale for d in self.by_kind[kind]})

        return sorted(self.by_kind, key=lambda kind: (kind[0], -locales(kind), kind[1]))

    def wrong(self):
        return any(JUDGEMENTS[rule][0] == "wrong" for kind in self.by_kind for rule in kind[1])


def shown(text):
    return json.dumps(text, ensure_ascii=False)


def kind_name(kind):
    return f"{kind[0]}: {' + '.join(kind[1])}"


def print_figures(survey):
    compared = len(survey.names) - len(survey.not_compared)
    print(f"Qt's locales: {len(survey.names)}")
    print(f"  not compared: {len(survey.not_compared)}")
    print(f"  compared: {compared}")
    print(f"    identical at both moments: {len(survey.identical)}")
    print(f"    differing: {compared - len(survey.identical)}")
    print()
    print("Differences by kind (text: the rules that explain them)")
    for kind in survey.kinds():
        entries = survey.by_kind[kind]
        locales = len({d.locale for d in entries})
        print(f"  {kind_name(kind)}: {locales} locales, {len(entries)} texts")
    print()


def limited(entries, listed_all):
    return entries if listed_all else entries[:SHOWN_PER_KIND]


def print_more(entries, listed_all, what):
    if not listed_all and len(entries) > SHOWN_PER_KIND:
        print(f"   ... and {len(entries) - SHOWN_PER_KIND} more {what} (--all lists them)")


def print_kinds(survey, listed_all):
    for kind in survey.kinds():
        entries = survey.by_kind[kind]
        print(f"== {kind_name(kind)}")
        for rule in kind[1]:
            verdict, why = JUDGEMENTS[rule]
            print(f"   [{verdict}] {rule}: {why}")
        for d in limited(entries, listed_all):
            line = f"   {d.locale} {d.moment:%H:%M:%S}: program {shown(d.program)}"
            line += f", CLDR {shown(d.cldr)}"
            print(line + (f"; {d.detail}" if d.detail else ""))
        print_more(entries, listed_all, "texts")
        print()


def print_tick_digits(survey, listed_all):
    others = survey.tick_digits_other
    print(
        f"Tick digit (position 8 of the time text): as in CLDR's text at {survey.tick_digits_same} "
        f"moments, another at {len(others)}, each from a kind above"
    )
    for name, moment, program, digit, cldr, cldr_digit in limited(others, listed_all):
        print(
            f"   {name} {moment:%H:%M:%S}: program {shown(program)} -> {digit}, "
            f"CLDR {shown(cldr)} -> {cldr_digit}"
        )
    print_more(others, listed_all, "moments")
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("helper", help="the locale-texts program")
    parser.add_argument("--all", action="store_true", help="list every text of each kind")
    arguments = parser.parse_args()
    survey = Survey(*run_helper(arguments.helper))
    print_figures(survey)
    print_kinds(survey, arguments.all)
    print_tick_digits(survey, arguments.all)
    print("Not compared:", ", ".join(survey.not_compared))
    return 1 if survey.wrong() else 0


if __name__ == "__main__":
    sys.exit(main())
