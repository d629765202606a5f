#!/usr/bin/python3
"""Turns the sketches in maze.txt and parking.txt into the level tables in assets/CSVData/.

    tools/levels/make_tables.py [--check]

The game reads only the tables, so run this after changing a sketch and commit both. With --check
nothing is written, and the exit status says whether the tables match the sketches. Each sketch
file explains its own symbols.
"""

import argparse
import csv
import io
import json
import re
import sys
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

SKETCHES = Path(__file__).resolve().parent
TABLES = SKETCHES.parent.parent / "assets" / "CSVData"

MAZE_SYMBOLS = {
    "P": "player",
    "H": "home",
    "##": "wall",
    "[]": "box",
    "$": "Coin",
    "D": "hole",
    "xx": "thorn",
    "!": "arrow_tut",
    "^": "gun_top",
    "v": "gun_down",
    "<": "gun_left",
    ">": "gun_right",
    **{f"b{n}": f"button_{n}" for n in (1, 2, 3)},
    **{f"G{n}": f"gate_{n}" for n in (1, 2, 3)},
    **{f"T{n}": f"teleport_{n}" for n in (1, 2, 3, 4)},
}

COLOURS = ("blue", "red", "purple", "orange", "green")
PARKING_SYMBOLS = {
    "#": "p_wall",
    "D": "p_hole",
    "*": "p_door_all",
    **{colour[0].upper(): f"p_monster_{colour}" for colour in COLOURS},
    **{colour[0]: f"p_door_{colour}" for colour in COLOURS},
    **{symbol: f"p_button_{n}" for n, symbol in enumerate("xyz", 1)},
    **{symbol: f"p_gate_{n}" for n, symbol in enumerate("XYZ", 1)},
}
PARKING_COLUMNS, PARKING_ROWS = 10, 20


class SketchError(Exception):
    """A sketch that would not make a playable level."""


@dataclass
class Sketch:
    number: int
    bonus: bool
    lines: list = field(default_factory=list)


def require(condition, complaint):
    if not condition:
        raise SketchError(complaint)


def read_sketches(path):
    """A sketch is the lines under a "level N" heading. Lines that begin with ";" are comments."""
    sketches = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if heading := re.fullmatch(r"level (\d+)( bonus)?(:.*)?", line):
            number, last = int(heading[1]), sketches[-1].number if sketches else 0
            require(number > last, f"{path.name}: level {number} is out of order")
            if number > last + 1:
                # Levels may be drawn out of turn; until the gap is filled the table's rows run on without it.
                print(f"{path.name}: levels {last + 1} to {number - 1} are missing", file=sys.stderr)
            sketches.append(Sketch(number, bool(heading[2])))
        elif line.strip() and not line.startswith(";"):
            require(sketches, f"{path.name}: a sketch has no heading")
            sketches[-1].lines.append(line.rstrip())
    return sketches


def look_up(symbols, symbol):
    require(symbol in symbols, f"unknown symbol {symbol!r}")
    return symbols[symbol]


def require_buttons(counts):
    for name in counts:
        require(name.replace("gate", "button") in counts, f"{name} has no button")


def compact(value):
    return json.dumps(value, separators=(",", ":"))


def maze_row(sketch):
    lines = sketch.lines[::-1]  # The table starts at the bottom-left cell.
    require(len(lines) >= 3 and len(lines) % 2 == 1, "needs a line of walls above and below each row")
    rows, columns = len(lines) // 2, len(lines[0]) // 3
    require(all(len(line) == 3 * columns + 1 for line in lines), "its lines differ in length")
    require(lines[0] == lines[-1] == "+--" * columns + "+", "is open at the top or the bottom")

    cells, elements = [], []
    for row in range(rows):
        below, middle, above = lines[2 * row : 2 * row + 3]
        require(middle[0] == middle[-1] == "|", "is open at a side")
        require(set(middle[::3]) <= set("| "), f"a symbol stands on a wall in {middle!r}")
        for column in range(columns):
            left = 3 * column
            place = {"xPos": column - (columns - 1) / 2, "yPos": row - (rows - 1) / 2}
            edges = (above[left + 1], middle[left + 3], below[left + 1], middle[left])
            cells.append({"flags": [edge != " " for edge in edges], **place})
            if symbol := middle[left + 1 : left + 3].strip():
                elements.append({"elementID": look_up(MAZE_SYMBOLS, symbol), **place})

    counts = Counter(element["elementID"] for element in elements)
    require(counts["player"] == 1, "needs exactly one parent")
    require(counts["home"] == (0 if sketch.bonus else 1), "needs one home, or none if it is a bonus level")
    require(not (sketch.bonus and counts["Coin"]), "a bonus level gets its coins from the game")
    require(all(counts[name] == 2 for name in counts if name.startswith("teleport")), "a teleport has no pair")
    require_buttons(counts)
    return [sketch.number, f"{rows},{columns}", compact(cells), compact(elements), str(sketch.bonus).upper()]


def parking_row(sketch):
    require(len(sketch.lines) == PARKING_ROWS, f"needs {PARKING_ROWS} rows")
    items = []
    for y, line in enumerate(reversed(sketch.lines)):
        require(len(line) == PARKING_COLUMNS, f"{line!r} is not {PARKING_COLUMNS} wide")
        for x, symbol in enumerate(line):
            if symbol != ".":
                name = look_up(PARKING_SYMBOLS, symbol)
                items.append({"Id": name, "Position": {"x": x, "y": y, "z": 0}, "Rotate": {"x": 0, "y": 0, "z": 0}})

    names = [item["Id"] for item in items]
    monsters = [name for name in names if name.startswith("p_monster")]
    doors = Counter(name.replace("door", "monster") for name in names if name.startswith("p_door"))
    require(len(monsters) >= 2, "needs at least two monsters")
    require(sum((Counter(monsters) - doors).values()) <= doors["p_monster_all"], "a monster has no door")
    require_buttons(Counter(names))
    return [sketch.number, f"{PARKING_COLUMNS},{PARKING_ROWS}", compact(items), ",".join(monsters)]


def make_table(source, header, make_row):
    text = io.StringIO()
    writer = csv.writer(text, lineterminator="\n")
    writer.writerow(header)
    for sketch in read_sketches(SKETCHES / source):
        try:
            writer.writerow(make_row(sketch))
        except SketchError as error:
            raise SketchError(f"{source}, level {sketch.number}: {error}") from None
    return text.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare the tables with the sketches; write nothing")
    check = parser.parse_args().check
    try:
        tables = {
            TABLES / "MazeGameplayLevel.csv": make_table(
                "maze.txt", ["Id", "LevelSize", "TileData", "ElementData", "Bonus"], maze_row
            ),
            TABLES / "ParkingGameplayLevel.csv": make_table(
                "parking.txt", ["Id", "LevelSize", "TileItemData", "Characters"], parking_row
            ),
        }
    except SketchError as error:
        sys.exit(str(error))
    for path, text in tables.items():
        if not check:
            path.write_text(text, encoding="utf-8")
        elif not path.exists() or path.read_text(encoding="utf-8") != text:
            sys.exit(f"{path.name} does not match its sketches")


if __name__ == "__main__":
    main()
