"""What scripts/break-saves, scripts/break-writes and scripts/break-kills share: finding the build, running autoplay
in the game folder and sorting how a run ended, and reading the layout of a saved game."""

import os
import pathlib
import signal
import struct
import subprocess
import sys
from dataclasses import dataclass

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "game"

# A run that takes this long is counted as hung. A whole game of 400 turns takes a few seconds.
TIMEOUT_SECONDS = 60

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior")


def binary(build, name, target=None):
    path = ROOT / "build" / build / "bin" / name
    if not path.exists():
        sys.exit(f"{path} is missing: build it first (cmake --build --preset {build} -j3 --target {target or name})")
    return path


def sanitizer_environment():
    env = dict(os.environ)
    env["LSAN_OPTIONS"] = f"suppressions={ROOT}/tests/leak_suppressions.txt:print_suppressions=0"
    # A preloaded library comes before the sanitizer's run-time; that is harmless here.
    env["ASAN_OPTIONS"] = "verify_asan_link_order=0:detect_leaks=1"
    env["UBSAN_OPTIONS"] = "print_stacktrace=1"
    return env


def environment(build):
    return sanitizer_environment() if build == "sanitize" else dict(os.environ)


@dataclass
class Run:
    code: int | None  # None when it hung
    stderr: str

    @property
    def hung(self):
        return self.code is None

    @property
    def sanitizer_report(self):
        return any(mark in self.stderr for mark in SANITIZER_MARKS)

    def ending(self):
        """A short, plain account of how the run ended."""
        if self.hung:
            return "hung"
        if self.code < 0:
            return f"killed by {signal.Signals(-self.code).name}"
        return f"exit {self.code}"

    def last_lines(self, count=6):
        return "\n".join(self.stderr.strip().splitlines()[-count:])


def run_autoplay(autoplay, arguments, env=None, timeout=TIMEOUT_SECONDS, prefix=()):
    """Runs autoplay in the game folder, as a developer does."""
    try:
        done = subprocess.run(
            [*prefix, str(autoplay), *arguments],
            cwd=GAME,
            env=env,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
            timeout=timeout,
            errors="replace",
        )
        return Run(done.returncode, done.stderr)
    except subprocess.TimeoutExpired as expired:
        stderr = expired.stderr.decode(errors="replace") if isinstance(expired.stderr, bytes) else ""
        return Run(None, stderr or "")


# The saved game's layout: the magic (10 bytes), the version (2), the game state (330), the nations' names (1936) and
# the nations (11424); then the map block, two planes, the bodies and the units and cities.
GAME_STATE_AT = 12
UNIT_COUNT_AT = GAME_STATE_AT + 46  # 16-bit, in the game state
CITY_COUNT_AT = GAME_STATE_AT + 48
MAP_BLOCK_AT = 13702
MAP_HEADER_SIZE = 14
MAP_BYTES_PER_TILE = 13  # the eight nations' known maps and the tile itself
BODIES_SIZE = 1024
UNIT_SIZE = 26
CITY_SIZE = 84


@dataclass
class Layout:
    units_at: int
    unit_count: int
    cities_at: int
    city_count: int
    tiles_at: int  # where the map's known maps and tiles begin
    records_at: int  # where the planes end and the records after the map begin


def layout_of(contents):
    """Where the units and cities of a whole, valid saved game lie. x is the first 16-bit field of each, y the next."""
    unit_count, city_count = struct.unpack_from("<hh", contents, UNIT_COUNT_AT)
    _, _, tile_count, _, _, quarter_width, quarter_height = struct.unpack_from("<hhhHhhh", contents, MAP_BLOCK_AT)
    tiles_at = MAP_BLOCK_AT + MAP_HEADER_SIZE
    records_at = tiles_at + MAP_BYTES_PER_TILE * tile_count + 2 * quarter_width * quarter_height
    units_at = records_at + BODIES_SIZE
    cities_at = units_at + UNIT_SIZE * unit_count
    return Layout(units_at, unit_count, cities_at, city_count, tiles_at, records_at)


def jobs_default():
    return int(os.environ.get("JOBS", "3"))


def print_table(header, rows):
    """Rows of equal length; the first column is left-aligned, the rest right-aligned."""
    table = [header, *rows]
    widths = [max(len(str(row[column])) for row in table) for column in range(len(header))]
    for row in table:
        cells = [str(row[0]).ljust(widths[0])]
        cells += [str(cell).rjust(width) for cell, width in zip(row[1:], widths[1:])]
        print("  " + "  ".join(cells))


def file_state(path, old, new):
    """"old" or "new" when the file is that one byte for byte, else "LOST"; and a few words more for a lost one."""
    if not path.is_file():
        return "LOST", "missing"
    contents = path.read_bytes()
    if contents == new:
        return "new", ""
    if contents == old:
        return "old", ""
    return "LOST", f"{len(contents)} bytes, neither the old nor the new"


def others_beside(path):
    return sorted(entry.name for entry in path.parent.iterdir() if entry.name != path.name)
