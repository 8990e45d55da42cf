#!/usr/bin/env python3
"""The rule that keeps one match the same on every build (run by ./check as a test).

1. Simulation code calls ka::portable's sin, cos, atan2, acos and log, never the C library's
   transcendental functions, whose last bits differ between libraries and targets. Simulation
   code is everything under src/ except what only draws or sounds: platform/render, platform/audio,
   sound and publisher. A line that only draws or sounds elsewhere says so: "// not simulation".
2. No build file asks for -ffast-math, -Ofast, -march=native or contracted floating point.

    tools/simulation_math_rule.py [ROOT]    prints each breach as FILE:LINE: what, exit status 1
"""
import pathlib
import re
import sys

NOT_SIMULATION = ("src/platform/render/", "src/platform/audio/", "src/sound/", "src/publisher/",
                  "src/platform/math/")
FUNCTIONS = ("sin cos tan asin acos atan atan2 sinh cosh tanh asinh acosh atanh exp exp2 expm1 "
             "log log2 log10 log1p pow hypot cbrt erf erfc tgamma lgamma sincos").split()
# A call of one of them, std:: or ::-qualified or plain, float or long double flavoured; not a
# member's (.log(), ->log()) nor another namespace's (portable::sin).
STD_CALL = re.compile(r"(?<![\w:.>])(?:std)?::(" + "|".join(FUNCTIONS) + r")[fl]?\s*\(")
PLAIN_CALL = re.compile(r"(?<![\w:.>])(" + "|".join(FUNCTIONS) + r")[fl]?\s*\(")
BUILD_FLAGS = re.compile(r"-ffast-math|-Ofast|-march=native|-mtune=native|-ffp-contract=(?:fast|on)\b|"
                         r"-funsafe-math-optimizations|-fassociative-math")


def code_of(line):
    """The line without its // comment and string literals."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


def breaches(root):
    found = []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        rel = path.relative_to(root).as_posix()
        if rel.startswith(NOT_SIMULATION):
            continue
        in_block_comment = False
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if "not simulation" in line:
                continue
            if in_block_comment:
                if "*/" not in line:
                    continue
                line = line.split("*/", 1)[1]
                in_block_comment = False
            if "/*" in line and "*/" not in line.split("/*", 1)[1]:
                line = line.split("/*", 1)[0]
                in_block_comment = True
            code = code_of(line)
            for pattern in (STD_CALL, PLAIN_CALL):
                for match in pattern.finditer(code):
                    name = match.group(1)
                    replacement = f"ka::portable::{name}" if name in ("sin", "cos", "atan2", "acos", "log") \
                        else "one of ka::portable's functions (add the one it needs)"
                    found.append(f"{rel}:{number}: {match.group(0).strip()}: simulation code calls {replacement} "
                                 "(platform/math/PortableMath.h), the same bits on every target")
    build_files = [root / "CMakeLists.txt", root / "check", root / "play", root / "tools" / "setup.sh"]
    build_files += sorted((root / "tools" / "deps").rglob("*.sh")) + sorted((root / "tools" / "cross").rglob("*"))
    for path in build_files:
        if not path.is_file():
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("#", 1)[0]
            for match in BUILD_FLAGS.finditer(code):
                found.append(f"{path.relative_to(root).as_posix()}:{number}: {match.group(0)}: no build may "
                             "change how floating point rounds")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = breaches(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} breach(es) of the simulation's floating-point rule (README: Same match on every build)")
        return 1
    print("simulation maths: portable functions only, no build flag that changes rounding")
    return 0


if __name__ == "__main__":
    sys.exit(main())
