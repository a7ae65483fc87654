#!/usr/bin/env python3
"""Prints deb-src entries (deb822) for the Debian 12 suites this machine's apt already uses.

The browser build compiles SDL2 and friends from Debian's own source packages; the machine's
apt configuration is only read, never changed. Entries that name a bookworm suite are
mirrored with Types: deb-src; with none found, Debian's default mirror is used.
"""
import glob
import re
import sys

DEFAULT = ("Types: deb-src\nURIs: http://deb.debian.org/debian\n"
           "Suites: bookworm bookworm-updates\nComponents: main\n"
           "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n")


def deb822_stanzas(text):
    for block in re.split(r"\n\s*\n", text):
        fields = {}
        for line in block.splitlines():
            if line.startswith("#") or ":" not in line or line[0].isspace():
                continue
            key, value = line.split(":", 1)
            fields[key.strip()] = value.strip()
        if fields:
            yield fields


def one_line_entries(text):
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) < 4 or words[0] != "deb":
            continue
        options = ""
        if words[1].startswith("["):
            end = next(i for i, w in enumerate(words) if w.endswith("]"))
            options = " ".join(words[1:end + 1])
            words = [words[0]] + words[end + 1:]
        signed = re.search(r"signed-by=(\S+?)\]?(\s|$)", options)
        fields = {"Types": "deb", "URIs": words[1], "Suites": words[2], "Components": " ".join(words[3:])}
        if signed:
            fields["Signed-By"] = signed.group(1).rstrip("]")
        yield fields


def main():
    entries = []
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        entries += list(deb822_stanzas(open(path).read()))
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            entries += list(one_line_entries(open(path).read()))
        except OSError:
            pass
    out = []
    for e in entries:
        if "deb" not in e.get("Types", "").split() or e.get("Enabled", "yes") == "no":
            continue
        if not any(s.startswith("bookworm") for s in e.get("Suites", "").split()):
            continue
        stanza = (f"Types: deb-src\nURIs: {e['URIs']}\nSuites: {e['Suites']}\n"
                  f"Components: {e.get('Components', 'main')}\n")
        if "Signed-By" in e:
            stanza += f"Signed-By: {e['Signed-By']}\n"
        out.append(stanza)
    sys.stdout.write("\n".join(out) if out else DEFAULT)


if __name__ == "__main__":
    main()
