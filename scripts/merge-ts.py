#!/usr/bin/env python3
"""Git merge driver for the translation tables: merges entry by entry, keyed by the English text.

Several branches add entries at the end of the one context at once; a line-based merge can interleave
their blocks. This keeps our entries in order, takes the other side's change of an entry we left alone,
and appends the other side's new entries. Configure once per clone:
    git config merge.tstables.driver "python3 scripts/merge-ts.py %O %A %B"
"""
import re
import sys

BLOCK = re.compile(r"    <message[^>]*>\n.*?\n    </message>\n", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)


def split(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    blocks = list(BLOCK.finditer(text))
    if not blocks:
        return text, [], ""
    head = text[: blocks[0].start()]
    tail = text[blocks[-1].end():]
    entries = []
    last = blocks[0].start()
    for m in blocks:
        if text[last:m.start()].strip():
            raise ValueError(f"{path}: unexpected text between entries")
        src = SOURCE.search(m.group(0))
        if not src:
            raise ValueError(f"{path}: an entry without a source")
        entries.append((src.group(1), m.group(0)))
        last = m.end()
    return head, entries, tail


def main(base_path, ours_path, theirs_path):
    try:
        _, base, _ = split(base_path)
        head, ours, tail = split(ours_path)
        _, theirs, _ = split(theirs_path)
    except ValueError as e:
        print(f"merge-ts: {e}", file=sys.stderr)
        return 1
    base_map = dict(base)
    theirs_map = dict(theirs)
    ours_keys = {k for k, _ in ours}
    out = []
    for key, block in ours:
        if key in theirs_map:
            other = theirs_map[key]
            # The other side changed an entry we kept as it was: take its change.
            if other != block and base_map.get(key) == block:
                block = other
        elif key in base_map and base_map[key] == block:
            # Removed on the other side and untouched here.
            continue
        out.append(block)
    for key, block in theirs:
        if key not in ours_keys and key not in base_map:
            out.append(block)
    with open(ours_path, "w", encoding="utf-8") as f:
        f.write(head + "".join(out) + tail)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
