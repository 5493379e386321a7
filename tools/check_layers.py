#!/usr/bin/env python3
"""Fails on an include that points up, or into an area that the includer's library does not link.

usage: check_layers.py BUILD_FOLDER

The areas, their folders, their links and their libraries come from BUILD_FOLDER/layers.txt, which
cmake/layers.cmake writes. The includes that may run against the order are listed in tools/layer_ties.txt, one
`file header` a line; a line that no longer matches an include fails too, so that the list says only what is true.

Once the libraries are built it also reads what each one needs of the others, which catches what no include shows:
a method of a low class that is defined in a file of a higher area.
"""

import collections
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
TIES = ROOT / "tools" / "layer_ties.txt"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


class Areas:
    def __init__(self, build):
        self.folders, self.links, self.libraries = {}, {}, {}
        for line in (pathlib.Path(build) / "layers.txt").read_text().splitlines():
            area, owned, linked, library = line.split("\t")
            self.links[area] = set(linked.split())
            self.libraries[area] = pathlib.Path(library)
            for folder in owned.split():
                self.folders[folder.rstrip("/") + "/"] = area
        self.reached = {}
        for area in self.links:
            self.reach(area, ())

    def reach(self, area, trail):
        """Every area that this one links, directly or through another."""
        if area in trail:
            sys.exit(f"the areas link in a circle: {' -> '.join(trail + (area,))}")
        if area not in self.reached:
            below = set()
            for lower in self.links[area]:
                below |= {lower} | self.reach(lower, trail + (area,))
            self.reached[area] = below
        return self.reached[area]

    def of(self, path):
        """The area of the longest folder that holds the path, as board/records holds board/records/x.hpp."""
        owners = [folder for folder in self.folders if path.startswith(folder)]
        return self.folders[max(owners, key=len)] if owners else None

    def may_use(self, mine, theirs):
        return theirs in (None, mine) or theirs in self.reached[mine]

    def why(self, mine, theirs):
        return "an area above it" if mine in self.reached[theirs] else "an area that it does not link"


def read_ties():
    ties = {}
    for number, line in enumerate(TIES.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if line:
            source, header = line.split()
            ties[(source, header)] = number
    return ties


def check_includes(areas, ties, faults):
    """The sources of each area, and the areas that the ties let each of them reach."""
    sources, tied, includes = collections.defaultdict(list), collections.defaultdict(set), {}
    used, allowed = set(), set()
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix not in (".cpp", ".hpp"):
            continue
        source = path.relative_to(SOURCES).as_posix()
        mine = areas.of(source)
        if mine is None:
            continue
        sources[mine].append(source)
        includes[source] = []
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            includes[source].append(header)
            theirs = areas.of(header)
            if areas.may_use(mine, theirs):
                allowed.add((source, header))
                continue
            if (source, header) in ties:
                used.add((source, header))
                tied[source] |= {theirs} | areas.reached[theirs]
                continue
            faults.append(f"src/{source}:{number}: {mine} includes {header}, of {theirs}: {areas.why(mine, theirs)}")
    for tie, number in sorted(ties.items(), key=lambda item: item[1]):
        if tie in allowed:
            faults.append(f"tools/layer_ties.txt:{number}: src/{tie[0]} may include {tie[1]} now: take the line out")
        elif tie not in used:
            faults.append(f"tools/layer_ties.txt:{number}: src/{tie[0]} no longer includes {tie[1]}: take the line out")
    return sources, reach_through(tied, includes)


def reach_through(tied, includes):
    """A tie holds for every file that includes the tied one, as a header's needs become its includer's."""
    total = {}

    def walk(source):
        if source not in total:
            total[source] = set(tied[source])
            for header in includes.get(source, ()):
                total[source] |= walk(header)
        return total[source]

    for source in includes:
        walk(source)
    return total


def read_symbols(library):
    """What each object of a library defines and needs."""
    defined, needed = collections.defaultdict(set), collections.defaultdict(set)
    listing = subprocess.run(["nm", "-A", str(library)], capture_output=True, text=True, check=True).stdout
    for line in listing.splitlines():
        place, _, rest = line.rpartition(":")
        fields = rest.split()
        if len(fields) < 2:
            continue
        kind, symbol = fields[-2], fields[-1]
        obj = place.rsplit(":", 1)[-1]
        if kind == "U":
            needed[obj].add(symbol)
        elif kind not in ("w", "v"):
            defined[obj].add(symbol)
    return defined, needed


def demangled(symbols):
    names = subprocess.run(["c++filt"], input="\n".join(symbols), capture_output=True, text=True).stdout
    return names.splitlines()


def check_symbols(areas, sources, tied, faults):
    if not all(library.exists() for library in areas.libraries.values()):
        return
    owners = collections.defaultdict(set)
    needs = {}
    for area, library in areas.libraries.items():
        defined, needed = read_symbols(library)
        for symbols in defined.values():
            for symbol in symbols:
                owners[symbol].add(area)
        needs[area] = needed
    found = []
    for mine, needed in needs.items():
        for obj, symbols in sorted(needed.items()):
            # An object is named for its source; two sources of one area may share a name.
            candidates = [s for s in sources[mine] if pathlib.PurePath(s).name + ".o" == obj] or [obj]
            for symbol in sorted(symbols):
                theirs = owners.get(symbol, set())
                if not theirs or mine in theirs or any(areas.may_use(mine, area) for area in theirs):
                    continue
                if any(theirs & tied.get(source, set()) for source in candidates):
                    continue
                found.append((candidates, mine, symbol, sorted(theirs)[0]))
    for (candidates, mine, _, theirs), name in zip(found, demangled([item[2] for item in found])):
        faults.append(f"src/{' or src/'.join(candidates)}: {mine} needs {name}, defined in {theirs}: "
                      f"{areas.why(mine, theirs)}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    areas = Areas(sys.argv[1])
    faults = []
    sources, tied = check_includes(areas, read_ties(), faults)
    check_symbols(areas, sources, tied, faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
