"""The label check: one label of the six, no more and no fewer."""
import unittest

from check_labels import unlabelled


def test(name, labels=None):
    properties = [] if labels is None else [{"name": "LABELS", "value": labels}]
    return {"name": name, "properties": properties + [{"name": "TIMEOUT", "value": 60}]}


class LabelCheck(unittest.TestCase):
    def test_only_tests_with_exactly_one_known_label_pass(self):
        tests = [test("unit_case", ["unit"]), test("bare"), test("other", ["slow"]),
                 test("both", ["unit", "e2e"]), test("desktop_case", ["desktop"])]
        self.assertEqual(unlabelled(tests), ["bare []", "other ['slow']", "both ['unit', 'e2e']"])


if __name__ == "__main__":
    unittest.main()
