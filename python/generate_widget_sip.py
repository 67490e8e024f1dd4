# SPDX-License-Identifier: MIT
"""Writes OrbimeterWidget.sip from its template: an accessor, a setter and a
NOTIFY signal for every Qt property of OrbimeterWidget, read from the
widget's own Q_PROPERTY lines and from the shared property list (whose
header also spells some out as Q_PROPERTY lines).

usage: generate_widget_sip.py TEMPLATE OrbimeterWidget.h OrbimeterProperties.h OUTPUT
"""
import re
import sys

# Types that sip passes by const reference; the rest (numbers, bool, enums)
# go by value.
CLASS_TYPES = {"QColor", "QFont", "QString", "QStringList"}

Q_PROPERTY = re.compile(
    r"^\s*Q_PROPERTY\((?P<type>[\w:]+)\s+(?P<name>\w+)\s+READ\s+(?P<read>\w+)"
    r"(?:\s+WRITE\s+(?P<write>\w+))?\s+NOTIFY\s+(?P<notify>\w+)\)", re.M)
LIST_ENTRY = re.compile(r"^\s*X\((?P<type>[\w:]+),\s*(?P<name>\w+),\s*(?P<write>\w+),", re.M)


def properties(widget_header, list_header):
    found = {}
    for m in Q_PROPERTY.finditer(widget_header + list_header):
        found[m["name"]] = (m["type"], m["read"], m["write"], m["notify"])
    for m in LIST_ENTRY.finditer(list_header):
        found.setdefault(m["name"], (m["type"], m["name"], m["write"], m["name"] + "Changed"))
    if not found:
        sys.exit("generate_widget_sip.py: no Qt properties found in the headers")
    return found


def parameter(type_, name):
    return f"const {type_} &{name}" if type_ in CLASS_TYPES else f"{type_} {name}"


def main():
    template, widget_path, list_path, output = sys.argv[1:]
    with open(widget_path) as w, open(list_path) as l:
        props = properties(w.read(), l.read())
    accessors, slots, signals = [], [], []
    for name, (type_, read, write, notify) in props.items():
        accessors.append(f"    {type_} {read}() const;")
        if write:
            slots.append(f"    void {write}({parameter(type_, name)});")
        signals.append(f"    void {notify}({parameter(type_, name)});")
    with open(template) as t:
        text = t.read()
    text = (text.replace("@PROPERTY_ACCESSORS@", "\n".join(accessors))
            .replace("@PROPERTY_SLOTS@", "\n".join(slots))
            .replace("@PROPERTY_SIGNALS@", "\n".join(signals)))
    with open(output, "w") as out:
        out.write(text)


main()
