#!/usr/bin/env python3
"""Prints sections of a Markdown document as help2man include sections, so that a manual page
and the document are one text.

    markdown_sections.py DOCUMENT HEADING=SECTION...

HEADING is the text of a "## " heading; SECTION is help2man's (">DESCRIPTION" appends to it).
The sections hold paragraphs, lists of "`NAME` — text" and tables whose first two columns are
a term and its meaning; `code` becomes bold, *words* italic.
"""
import re
import sys


def escaped(text):
    return text.replace("\\", "\\\\").replace("-", "\\-")


def inline(text):
    parts = re.split(r"(`[^`]*`)", text)
    out = []
    for part in parts:
        if part.startswith("`") and part.endswith("`") and len(part) > 1:
            out.append("\\fB" + escaped(part[1:-1]) + "\\fR")
        else:
            out.append(re.sub(r"\*([^*]+)\*", r"\\fI\1\\fR", escaped(part)))
    return "".join(out)


def lines_of(text):
    # A line that would start with a control character is kept as text.
    return [("\\&" + line if line[:1] in (".", "'") else line)
            for line in inline(text).split("\n")]


def section(document, heading):
    match = re.search(r"^## " + re.escape(heading) + r"\n(.*?)(?=^#{1,2} |\Z)", document,
                      re.M | re.S)
    if match is None:
        sys.exit(f"markdown_sections: no section \"{heading}\"")
    return match.group(1).strip("\n")


def roff(body):
    out = []
    for block in re.split(r"\n\s*\n", body):
        if block.startswith("|"):
            rows = [row for row in block.split("\n") if not re.match(r"^\|[-| ]*\|$", row)]
            for row in rows[1:]:
                cells = [cell.strip() for cell in row.strip("|").split("|")]
                out += [".TP", ".B " + escaped(cells[0])] + lines_of(cells[1])
        elif block.startswith("- "):
            for item in re.split(r"\n(?=- )", block):
                item = re.sub(r"\n  ", "\n", item[2:])
                term, sep, text = item.partition(" — ")
                if not sep:
                    sys.exit(f"markdown_sections: a list item without \" — \": {item}")
                out += [".TP"] + lines_of(term) + lines_of(text)
        else:
            out += [".PP"] + lines_of(block)
    return "\n".join(out)


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        document = file.read()
    for mapping in sys.argv[2:]:
        heading, _, name = mapping.partition("=")
        print(f"[{name}]")
        print(roff(section(document, heading)))
        print()


main()
