#!/usr/bin/env python3
"""tests/program_table.py, which writes the table of every program from the problems' files: its
expressions, its grammar and the faults it must name rather than pass on.

usage: program_table_test.py [unittest args]
"""
import os
import sys
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_table  # noqa: E402
from program_table import Program, TableError  # noqa: E402

from kit import facts  # noqa: E402


def program(own, shared=None):
    bounds = [
        facts.Bound("p", "n", 1, 200000, "kMax", "why", "{} 0", "", True),
        facts.Bound("p", "k", 0, None, None, "why", "0 {}", "", True),
    ]
    with mock.patch.object(program_table.facts, "bounds", return_value=bounds):
        return Program("tiny", "p", shared or {}, own, "tiny/problem.toml")


class Expressions(unittest.TestCase):
    def test_texts_expand_from_the_bounds_and_the_names(self):
        p = program({"say": {"n": "n: up to {n.most}"}})
        cases = [
            ("{n.most + 1} 5", "200001 5"),
            ("{n.least - 1}", "0"),
            ("from {k.least}", "from 0"),
            ("{n}!", "n: up to 200000!"),
            ("m: expected {u32}", "m: expected " + program_table.RANGES["u32"]),
            ("{'1' * 3}\n", "111\n"),
            ("{' 0' + ' 0 0' * (n.most // 100000)}", " 0 0 0 0 0"),
            ("no braces", "no braces"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(p.flat(text, "key"), expected)

    def test_a_long_run_stays_one_run(self):
        text = program({}).expand("{'1 1 ' * n.most}\n", "key")
        self.assertEqual(text.runs, [("1 1 ", 200000), ("\n", 1)])
        self.assertEqual(program_table.literal(text), 'runs({{"1 1 ", 200000}, {"\\n", 1}})')

    def test_faults_name_the_program_and_key(self):
        p = program({})
        for text in ("{k.most}", "{m.most}", "{q}", "{n.size}", "{n.most +}", "{len('x')}"):
            with self.subTest(text=text):
                with self.assertRaisesRegex(TableError, r"^tiny/problem.toml: p: key: "):
                    p.flat(text, "key")


class Settings(unittest.TestCase):
    def test_the_program_takes_the_problems_settings_and_adds_to_its_lists(self):
        shared = {"glued": "1 2", "messages": [["", "a"]], "say": {"a": "x", "b": "y"}}
        p = program({"glued": "3", "messages": [["x", "b"]], "say": {"b": "z"}}, shared)
        self.assertEqual(p.get("glued"), "3")
        self.assertEqual(p.get("messages"), [["", "a"], ["x", "b"]])
        self.assertEqual(p.get("say"), {"a": "x", "b": "z"})

    def test_an_unknown_key_or_a_wrong_type_is_refused(self):
        for own in ({"exmaple": {}}, {"valid": "7"}, {"fail_status": True}):
            with self.subTest(own=own):
                with self.assertRaises(TableError):
                    program(own)


class Grammar(unittest.TestCase):
    def test_groups_are_counted_by_the_tokens_read_before(self):
        p = program({"grammar": "n:s32[{n.most + 1},-5] k:u64 (n-1)*(a:u32[-1] b:s64) k*(c:s32)"})
        self.assertEqual(
            program_table.grammar(p),
            [
                ([("n", "s32", ["200001", "-5"]), ("k", "u64", [])], -1, 0),
                ([("a", "u32", ["-1"]), ("b", "s64", [])], 0, -1),
                ([("c", "s32", [])], 1, 0),
            ],
        )

    def test_a_word_or_a_count_it_cannot_read_is_refused(self):
        for text in ("n:s16", "n", "n:s32 m*(a:s32)", "n:s32 n*(a:x)"):
            with self.subTest(text=text):
                with self.assertRaises(TableError):
                    program_table.grammar(program({"grammar": text}))


if __name__ == "__main__":
    unittest.main()
