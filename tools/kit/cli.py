"""The tools' argument parser: options anywhere among the arguments, an unknown option named as
such, and misuse reported as one line and status 2, as every other misuse is."""
import argparse
import re
import sys

from .problems import UsageError

NUMBER = re.compile(r"^-\d+$|^-\d*\.\d+$")  # a negative number is a value, not an option


class Parser(argparse.ArgumentParser):
    def __init__(self, prog, doc, **options):
        super().__init__(
            prog=prog,
            description=doc,
            formatter_class=argparse.RawDescriptionHelpFormatter,
            **options,
        )

    def error(self, message):
        raise UsageError(f"{message} (see {self.prog} --help)")

    def parse(self, argv=None):
        """parse_intermixed_args, after naming the first word that is no option of this tool (argparse
        would first complain of a missing argument)."""
        argv = sys.argv[1:] if argv is None else list(argv)
        known = {s for a in self._actions for s in a.option_strings}
        for word in argv:
            if word == "--":
                break
            if word.startswith("-") and word != "-" and not NUMBER.match(word):
                name = word.split("=", 1)[0]
                if (
                    name not in known
                    and not (name.startswith("--") and any(k.startswith(name) for k in known))
                    and not (name[:2] in known and not name.startswith("--"))
                ):
                    raise UsageError(f"unknown option {name} (see {self.prog} --help)")
        return self.parse_intermixed_args(argv)
