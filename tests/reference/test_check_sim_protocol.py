"""The protocol check's own bookkeeping: what a write leaves in the image."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_sim_protocol as check  # noqa: E402
import trq61ref as ref  # noqa: E402


class ImageAfterWriteTest(unittest.TestCase):
    def test_timers_land_at_the_end_and_the_first_event_stays(self):
        image = bytes(range(256)) * 32 + bytes(16)
        settings = ref.Settings()
        settings["Time_IN_1"] = 300
        frames = ref.write_frames(settings)
        written = check.image_after_write(image, frames)
        timers = next(frame[2:] for frame in frames if frame[:2] == b"\x10\x00")
        self.assertEqual(written[8192:8208], timers)
        self.assertEqual(timers[:2], b"\x01\x2c")
        self.assertEqual(written[4096:4112], image[4096:4112])
        self.assertEqual(written[3312:3328], b"7395" + bytes(12))
        self.assertEqual(written[4032:4096], image[4032:4096])


class ImageDifferenceTest(unittest.TestCase):
    def test_only_events_the_device_logged_are_tolerated(self):
        image = bytes(ref.IMAGE_SIZE)
        logged = bytes.fromhex("26122004091000") + bytes(8) + bytes([84])
        cases = (
            ("same image", 0, None, True),
            ("event slot with a logged event", 4096 + 16 * 254, logged, True),
            ("event slot with a code beyond the texts", 4096, logged[:15] + b"\x59", False),
            ("event slot with a clock that is no BCD", 4096, b"\x2a" + logged[1:], False),
            ("configuration block", 3312, b"1234" + bytes(12), False),
            ("timers block", 8192, logged, False),
        )
        for label, address, block, tolerated in cases:
            actual = bytearray(image)
            if block is not None:
                actual[address:address + 16] = block
            difference = check.image_difference(image, bytes(actual))
            self.assertEqual(difference is None, tolerated, label)
        self.assertIsNotNone(check.image_difference(image, image[:-1]))


if __name__ == "__main__":
    unittest.main()
