"""Hand-worked examples for the reference model, so that it can be trusted as an oracle."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_offline  # noqa: E402
import trq61ref as ref  # noqa: E402

TYPE_LINE = "[GENERAL]\r\nType=TRQ61-7N\r\n"


def applied(text):
    """Settings after New with a file of this text applied."""
    settings = ref.Settings()
    ref.read_config(settings, ref.encode_cp1250(text))
    return settings


def blocks_of(frames):
    return {int.from_bytes(frame[:2], "big"): frame[2:] for frame in frames}


class Cp1250Test(unittest.TestCase):
    def test_slovak_letters_have_their_bytes(self):
        for char, byte in (("á", 0xE1), ("č", 0xE8), ("ž", 0x9E), ("ľ", 0xBE), ("€", 0x80)):
            self.assertEqual(ref.encode_cp1250(char), bytes([byte]), char)

    def test_every_byte_survives_a_round_trip(self):
        every_byte = bytes(range(256))
        self.assertEqual(ref.encode_cp1250(ref.decode_cp1250(every_byte)), every_byte)
        self.assertEqual(ref.decode_cp1250(b"\x81\x83\x88\x90\x98"), "\x81\x83\x88\x90\x98")

    def test_character_outside_the_code_page_is_refused(self):
        with self.assertRaises(ValueError):
            ref.encode_cp1250("ő‰ж")


class SettingsTest(unittest.TestCase):
    def test_families_have_their_counts(self):
        settings = ref.Settings()
        self.assertEqual(len(settings.catalogue), 3612)
        for prefix, count in (("PN", 128), ("CAIN", 640), ("SSOUT", 256), ("SSMS_", 128),
                              ("SMS_IN", 10), ("SMS_O", 4), ("DTMF_O", 4), ("Time_IN_", 5)):
            members = [s for s in settings.catalogue
                       if s.name.startswith(prefix) and s.name[len(prefix)].isdigit()]
            self.assertEqual(len(members), count, prefix)

    def test_start_differs_from_new_only_in_first_number_and_its_permissions(self):
        start, new = ref.Settings(phase="start"), ref.Settings()
        differing = {name for name in start.values if start[name] != new[name]}
        self.assertEqual(start["PN1"], "+421")
        self.assertEqual(len(differing), 1 + 27)
        self.assertTrue(all(name == "PN1" or name.endswith("_1") for name in differing))
        self.assertEqual((new["CSpinEditAutoHour"], new["EditPassword"]), (10, "7395"))

    def test_names_with_leading_zeros_do_not_exist(self):
        names = ref.Settings().by_name
        for name in ("PN1", "PN128", "CAIN5_128", "SSOUT2_128", "SSMS_128", "SMS_IN5_2",
                     "SMS_O2_2", "DTMF_O2_2", "Time_IN_5", "Time_O_2"):
            self.assertIn(name, names)
        for name in ("PN01", "CAIN3_017", "SSMS_0", "PN129", "Time_IN_6"):
            self.assertNotIn(name, names)

    def test_number_fields_bring_values_into_their_range(self):
        settings = ref.Settings()
        for name, value, kept in (("Time_IN_1", 70000, 65535), ("CSpinEditAutoHour", 25, 23),
                                  ("CSpinEditAutoDay", -4, 0), ("Time_O_2", 300, 300)):
            settings[name] = value
            self.assertEqual(settings[name], kept, name)


class ConfigWriterTest(unittest.TestCase):
    def test_file_after_new_has_its_layout(self):
        data = ref.write_config(ref.Settings())
        lines = data.split(b"\r\n")
        self.assertEqual(lines[-1], b"")
        lines = lines[:-1]
        self.assertEqual(len(lines), 3621)
        self.assertEqual(lines[:5], [b"[GENERAL]", b"Type=TRQ61-7N", b"PWD=7395", b"[PN]", b"PN1="])
        start = lines.index(b"[IN]")
        self.assertEqual(lines[start + 1:start + 6],
                         [b"CAIN1_1=0", b"SAIN1_1=0", b"CNIN1_1=0", b"SNIN1_1=0", b"CAIN1_2=0"])
        self.assertEqual(lines[lines.index(b"[OUT]") - 1], b"SNIN5_128=0")
        sms = lines.index(b"[SMS]")
        self.assertEqual(lines[sms - 2:sms], [b"DA=0", b"HA=10"])
        self.assertEqual(lines[-1], b"Time_O_2=0")
        self.assertEqual([line for line in lines if line.startswith(b"[")],
                         [b"[GENERAL]", b"[PN]", b"[IN]", b"[OUT]", b"[SSMS]", b"[SMS]", b"[DTMF]",
                          b"[Timers]"])

    def test_texts_are_written_as_held_unless_reading_would_change_them(self):
        settings = ref.Settings()
        settings["SMS_IN2_1"] = "Ahoj\r\nsvet"
        settings["SMS_IN2_2"] = "C:\\new"
        settings["SMS_O1_1"] = "C:\\new\n"
        settings["PN3"] = " +421 "
        settings["PN4"] = "'0905'"
        settings["EditPassword"] = "žába"
        data = ref.write_config(settings)
        self.assertIn(b'\r\nSMS_IN2_1="Ahoj\\r\\nsvet"\r\nSMS_IN2_2=C:\\new\r\n', data)
        self.assertIn(b'\r\nSMS_O1_1="C:\\\\new\\n"\r\n', data)
        self.assertIn(b'\r\nPN3=" +421 "\r\nPN4="\'0905\'"\r\n', data)
        self.assertIn(b"\r\nPWD=\x9e\xe1ba\r\n", data)
        self.assertEqual(data.count(b"\r\n"), 3621)

    def test_written_values_are_minimal(self):
        cases = (("v", "v"), ("", ""), ('"v', '"v'), ("\\n", "\\n"), ("v ", '"v "'),
                 ('""', '""""'), ("\r", '"\\r"'), ("\\\n", '"\\\\\\n"'), ("\\\\ ", '"\\\\\\ "'),
                 ("a\\b ", '"a\\b "'), ("\\r ", '"\\\\r "'))
        for text, value in cases:
            self.assertEqual(ref.ini_value(text), value, repr(text))


class IniReaderTest(unittest.TestCase):
    def test_values_by_the_profile_rules(self):
        cases = (  # file body after [S], key, expected text
            ("K=v", "K", "v"),
            ("k=v", "K", "v"),
            (" K \t=\t v  ", "K", "v"),
            ("K=a=b", "K", "a=b"),
            ('K="  quoted  "', "K", "  quoted  "),
            ("K='single'", "K", "single"),
            ("K=\"mixed'", "K", "\"mixed'"),
            ('K="', "K", '"'),
            ('K=""', "K", ""),
            ("K=\u00a0nbsp\u00a0", "K", "\u00a0nbsp\u00a0"),
            ("K=first\r\nK=second", "K", "first"),
            ("K=" + "x" * 3000, "K", "x" * 2047),
            ("K=\"" + "y" * 2100 + "\"", "K", "y" * 2047),
            ("K=", "K", ""),
            ("L=v", "K", None),
            ('K=" a\\r\\nb\\\\n\\x\\"', "K", " a\r\nb\\n\\x\\"),
            ("K=a\\r\\n", "K", "a\\r\\n"),
            ("K='a\\r\\n'", "K", "a\\r\\n"),
            ('K="' + "\\n" * 2100 + '"', "K", "\n" * 2047),
            # The Windows profile reader's blanks, its buffer edge and lines without "=".
            ("\x1a\vK\f=\x0b v\x1a", "K", "v"),
            ("K=\x1cv", "K", "\x1cv"),
            ("K=\"" + "z" * 2047 + "\"", "K", "z" * 2046),
            ("K='" + "z" * 2046 + "'", "K", "z" * 2046),
            ("K\r\nK=v", "K", None),
            ("K=v\r\nK", "K", "v"),
            ("K\0x=v", "K", "v"),
            ("K \0=v", "K", None),
        )
        for body, key, expected in cases:
            ini = ref.IniFile(ref.encode_cp1250("[S]\r\n" + body + "\r\n"))
            self.assertEqual(ini.read_text("s", key, None), expected, body[:40])

    def test_heads_run_to_their_last_bracket(self):
        for head in ("[ S\t]", "[S] ; numbers", "[S]=1", "\v[S]\x1a", "[S\0x]"):
            ini = ref.IniFile(ref.encode_cp1250(head + "\r\nK=v\r\n"))
            self.assertEqual(ini.read_text("S", "K", None), "v", head)
        ini = ref.IniFile(b"[S]\r\n[T\r\nK=v\r\n[S]x]\r\nK=w\r\n")
        self.assertEqual((ini.read_text("S", "K", None), ini.read_text("S]x", "K", None)),
                         ("v", "w"))

    def test_unicode_files_as_saved(self):
        text = "[S]\r\nK=\u010daj\r\n"
        for data in (b"\xef\xbb\xbf" + text.encode(), text.encode(),
                     b"\xff\xfe" + text.encode("utf-16-le"), b"\xfe\xff" + text.encode("utf-16-be"),
                     ref.encode_cp1250(text)):
            self.assertEqual(ref.IniFile(data).read_text("S", "K", None), "\u010daj", data)
        for refused in (b"\xef\xbb\xbf[S]\r\nK=\xe8\r\n", b"\xef\xbb\xbf" + "K=\u00f1".encode(),
                        b"\xff\xfe" + text.encode("utf-16-le") + b"x"):
            self.assertFalse(ref.IniFile(refused).readable, refused)
        self.assertEqual(ref.IniFile("[S]\r\nK=\u00f1".encode()).read_text("S", "K", None),
                         "\u0102\u00b1")

    def test_sections_run_from_head_to_head(self):
        ini = ref.IniFile(b"K=outside\r\n[A]\r\nK=a\r\n[b]\r\nK=b\r\n")
        self.assertEqual(ini.read_text("A", "K", None), "a")
        self.assertEqual(ini.read_text("B", "K", None), "b")
        self.assertIsNone(ini.read_text("", "K", None))
        self.assertIsNone(ini.read_text("C", "K", None))

    def test_integers(self):
        cases = (
            ("12", 12), ("+12", 12), ("-3", -3), ("007", 7), ("0x1F", 31), ("0x1f", 31),
            ("$ff", 255), ("2147483647", 2147483647), ("-2147483648", -2147483648),
            ("2147483648", None), ("-2147483649", None), ("0x", None), ("$", None),
            ("12abc", None), ("1 2", None), ("", None), ("abc", None), ("1.5", None),
            ("--5", None), ("+", None), ("\u0663", None),
        )
        for text, expected in cases:
            self.assertEqual(ref.parse_integer(text), expected, text)

    def test_flags_and_integers_with_defaults(self):
        ini = ref.IniFile(b"[S]\r\nA=2\r\nB=-1\r\nC=ano\r\nD=\r\nE=0x0\r\nF='5'\r\n")
        self.assertEqual([ini.read_flag("S", key, False) for key in "ABCDEFG"],
                         [True, True, False, False, False, True, False])
        self.assertEqual(ini.read_flag("S", "G", True), True)
        self.assertEqual([ini.read_integer("S", key, 10) for key in "ACDF"], [2, 10, 10, 5])
        ini = ref.IniFile(b"[S]\r\nN=12\0x\r\nM\r\nM=3\r\n")
        self.assertEqual((ini.read_integer("S", "N", 10), ini.read_integer("S", "M", 10)), (12, 10))


class ConfigReaderTest(unittest.TestCase):
    def test_type_check_rejects_other_files_and_changes_nothing(self):
        for text in ("", "[GENERAL]\r\nType=trq61-7n\r\n", "[GENERAL]\r\nPWD=1\r\n",
                     "Type=TRQ61-7N\r\n[GENERAL]\r\n", "[PN]\r\nType=TRQ61-7N\r\nPN1=5\r\n",
                     "[GENERAL]\r\nType=TRQ61-7N2\r\n"):
            settings = ref.Settings(phase="start")
            with self.assertRaises(ref.NotAConfiguration, msg=text):
                ref.read_config(settings, ref.encode_cp1250(text))
            self.assertEqual(settings.values, ref.Settings(phase="start").values)
        with self.assertRaises(ref.NotAConfiguration):
            ref.read_config(ref.Settings(), None)

    def test_type_line_alone_gives_the_settings_after_new(self):
        settings = ref.Settings(phase="start")
        settings["Time_O_1"] = 77
        ref.read_config(settings, ref.encode_cp1250(TYPE_LINE))
        self.assertEqual(settings.values, ref.Settings().values)

    def test_numbers_pass_the_range_rule(self):
        cases = (("HA=99", "CSpinEditAutoHour", 23), ("HA=-3", "CSpinEditAutoHour", 0),
                 ("HA=", "CSpinEditAutoHour", 10), ("DA=5", "CSpinEditAutoDay", 5),
                 ("HA=0x11", "CSpinEditAutoHour", 17), ("HA=$9", "CSpinEditAutoHour", 9),
                 ("DA=32", "CSpinEditAutoDay", 31), ("HA=ten", "CSpinEditAutoHour", 10))
        for line, name, expected in cases:
            settings = applied(TYPE_LINE + "[SSMS]\r\n" + line + "\r\n")
            self.assertEqual(settings[name], expected, line)
        timers = applied(TYPE_LINE + "[Timers]\r\nTime_IN_1=70000\r\nTime_O_2=-1\r\n"
                         "Time_IN_3=300\r\n")
        self.assertEqual((timers["Time_IN_1"], timers["Time_O_2"], timers["Time_IN_3"]),
                         (65535, 0, 300))

    def test_password_missing_or_empty(self):
        self.assertEqual(applied(TYPE_LINE)["EditPassword"], "7395")
        self.assertEqual(applied(TYPE_LINE + "PWD=\r\n")["EditPassword"], "")
        self.assertEqual(applied(TYPE_LINE + "pwd= 1234 \r\n")["EditPassword"], "1234")
        other = ref.Settings("0000")
        ref.read_config(other, ref.encode_cp1250(TYPE_LINE))
        self.assertEqual(other["EditPassword"], "0000")

    def test_two_line_sms_texts(self):
        settings = applied(TYPE_LINE + "[SMS]\r\nSMS_IN1_1=prvý\r\nSMS_O2_2=z druhého\r\n"
                           "SMS_IN1_2=a\r\n[DTMF]\r\nDTMF_O1_1=12\r\n")
        self.assertEqual(settings["SMS_IN1_1"], "prvý")
        self.assertEqual(settings["SMS_O2_2"], "z druhého")
        settings = applied(TYPE_LINE + "[SMS]\r\nSMS_IN1_1=a\r\n[Poznámka]\r\nSMS_IN1_2=lost\r\n"
                           "[dtmf]\r\nDTMF_O1_1=12\r\n")
        self.assertEqual((settings["SMS_IN1_1"], settings["SMS_IN1_2"], settings["DTMF_O1_1"]),
                         ("a", "", "12"))

    def test_texts_with_a_nul_take_their_defaults(self):
        settings = ref.Settings()
        settings["PN2"] = "0905"
        dropped = ref.read_config(settings, ref.encode_cp1250(
            TYPE_LINE + "PWD=73\0" "957395\r\n[SMS]\r\nSMS_O1_1=\"\0\"\r\n"
            "[IN]\r\nCAIN1_1=1\0\r\n"))
        self.assertEqual(dropped, ["SMS_O1_1", "PWD"])
        # A number is read up to the NUL, as the Windows program reads it.
        self.assertEqual((settings["EditPassword"], settings["PN2"], settings["CAIN1_1"]),
                         ("7395", "", True))
        # A telephone number with a NUL would be stored cut: the file is not taken.
        with self.assertRaises(ref.UnstorableNumber):
            ref.read_config(settings, ref.encode_cp1250(TYPE_LINE + "[PN]\r\nPN2=1\0\r\n"))

    def test_telephone_numbers_are_stored_without_blanks_and_dashes_or_refused(self):
        for given, stored in (("+421 900 123-456", "+421900123456"), ("09\u00a005\u20131", "09051"),
                              ("<=>?", "<=>?"), ("'0905 1'", "09051")):
            settings = ref.Settings()
            ref.read_config(settings, ref.encode_cp1250(TYPE_LINE + f"[PN]\r\nPN3={given}\r\n"))
            self.assertEqual(settings["PN3"], stored, given)
        for given in ("(0905)1", "12a4", "0905/1", "09.05", "0\t9"):
            with self.assertRaises(ref.UnstorableNumber, msg=given):
                ref.read_config(ref.Settings(), ref.encode_cp1250(
                    TYPE_LINE + f"[PN]\r\nPN3={given}\r\n"))

    def test_every_text_survives_writing_and_reading_on_its_own_line(self):
        texts = ("1234 ", " 1234", "'x'", '"x"', '"', "Poplach!\r\nVstup 5", "a\r\n[SMS]",
                 "a\r\nSMS_O2_2=b", "\r", "\n\r", "\\", "\\n", "\\\r\n", '"\\r\\n"',
                 ref.decode_cp1250(bytes(range(1, 256))))
        for text in texts:
            settings = ref.Settings()
            settings["SMS_IN1_1"] = settings["EditPassword"] = settings["DTMF_O1_1"] = text
            data = ref.write_config(settings)
            self.assertEqual(data.count(b"\r\n"), 3621, repr(text))
            again = ref.Settings()
            ref.read_config(again, data)
            self.assertEqual(again.values, settings.values, repr(text))

    def test_every_setting_survives_writing_and_reading(self):
        settings = ref.Settings()
        for index, setting in enumerate(settings.catalogue):
            if setting.kind == ref.FLAG:
                settings[setting.name] = index % 3 == 0
            elif setting.kind == ref.NUMBER:
                settings[setting.name] = setting.maximum - index % 7
            else:
                text = f"{index}+<=>?" if setting.name.startswith("PN") else f"t{index}=ľ\"x 'y"
                settings[setting.name] = text[:setting.limit]
        again = ref.Settings("other")
        ref.read_config(again, ref.write_config(settings))
        self.assertEqual(again.values, settings.values)


class MemoryMapTest(unittest.TestCase):
    def test_telephone_numbers(self):
        cases = (("+421905", "b4219a5000000000"), ("0", "a000000000000000"), ("", "0" * 16),
                 ("123456789012345", "123456789a123450"),
                 ("1234567890123456", "123456789a123450"))
        for text, packed in cases:
            self.assertEqual(ref.pack_number(text).hex(), packed, text)
        for packed, text in (("0000000000000000", ""), ("1203450000000000", "12"),
                             ("b4219a5000000000", "+421905"),
                             ("cdef123456789abb", "<=>?1234567890++")):
            self.assertEqual(ref.unpack_number(bytes.fromhex(packed)), text, packed)

    def test_bcd_and_text_helpers(self):
        self.assertEqual([ref.to_bcd(v) for v in (0, 9, 23, 31)], [0x00, 0x09, 0x23, 0x31])
        self.assertEqual([ref.from_bcd(b) for b in (0x31, 0x0A, 0xFF)], [31, 10, 165])
        self.assertEqual(ref.text_until_zero(b"ab\0cd"), "ab")
        self.assertEqual(ref.text_until_zero(b"x" * 16), "x" * 16)

    def test_write_sends_239_blocks_in_order(self):
        frames = ref.write_frames(ref.Settings())
        addresses = [int.from_bytes(frame[:2], "big") for frame in frames]
        self.assertEqual(len(frames), 239)
        self.assertTrue(all(len(frame) == 18 for frame in frames))
        expected = list(range(0, 1024, 16)) + list(range(1024, 2816, 16)) + \
            list(range(2816, 3360, 16)) + list(range(3584, 4032, 16)) + [4096]
        self.assertEqual(addresses, expected)

    def test_written_blocks_hold_the_settings(self):
        settings = ref.Settings()
        settings["PN2"] = "+421905123456789"
        settings["CAIN3_17"] = settings["SSMS_128"] = settings["DSOUT2_1"] = True
        settings["SMS_IN1_2"] = "x" * 130
        settings["SMS_O2_1"] = "Zapni"
        settings["DTMF_O1_2"] = "*12#"
        settings["CSpinEditAutoDay"], settings["CSpinEditAutoHour"] = 5, 23
        settings["Time_IN_1"], settings["Time_O_2"] = 300, 65535
        blocks = blocks_of(ref.write_frames(settings))
        self.assertEqual(blocks[0].hex(), "0" * 16 + "b4219a5123456780")
        self.assertEqual(blocks[2816 + 32], bytes([0, 0, 1]) + bytes(13))
        self.assertEqual(blocks[3232], bytes(15) + b"\x80")
        self.assertEqual(blocks[3216], b"\x01" + bytes(15))
        area = b"".join(blocks[1664 + j * 16] for j in range(8))
        self.assertEqual(area, b"x" * 127 + b"\0")
        self.assertEqual(blocks[2560], b"Zapni" + bytes(11))
        self.assertEqual(blocks[3264], b"*12#" + bytes(12))
        self.assertEqual(blocks[3312], b"7395" + bytes(12))
        self.assertEqual(blocks[3328], bytes([0x05, 0x23]) + bytes(14))
        self.assertEqual(blocks[3344], blocks[3328])
        self.assertEqual(blocks[4096], bytes.fromhex("012c") + bytes(10) + b"\xff\xff" + bytes(2))

    def test_report_words(self):
        blocks = blocks_of(ref.write_frames(ref.Settings()))
        self.assertEqual(blocks[3584], b"Signal" + bytes(10))
        self.assertEqual(blocks[3600], bytes(16))
        word9 = 3584 + 8 * 32  # "Nabeh napajacieho napatia", 25 characters
        self.assertEqual(blocks[word9] + blocks[word9 + 16],
                         b"Nabeh napajacieho napatia" + bytes(7))
        self.assertEqual(blocks[3584 + 13 * 32][:8], b"Nespr\xe1vn")

    def test_read_inverts_write(self):
        settings = ref.Settings()
        for index, setting in enumerate(settings.catalogue):
            if setting.kind == ref.FLAG:
                settings[setting.name] = index % 5 == 1
            elif setting.kind == ref.NUMBER:
                settings[setting.name] = (index * 7919) % (setting.maximum + 1)
            elif setting.name.startswith("PN"):
                settings[setting.name] = "+4219" + str(index)
            else:
                settings[setting.name] = f"č{index}=\"q\" "
        image = bytearray(ref.IMAGE_SIZE)
        for frame in ref.write_frames(settings):
            address = int.from_bytes(frame[:2], "big")
            address = ref.TIMERS_READ_BLOCK if address == ref.TIMERS_WRITE_BLOCK else address
            image[address:address + 16] = frame[2:]
        again = ref.Settings(phase="start")
        ref.read_image(again, bytes(image))
        self.assertEqual(again.values, settings.values)


class ReadSideTest(unittest.TestCase):
    def test_blocks_without_settings_change_nothing(self):
        settings = ref.Settings(phase="start")
        reader = ref.DeviceReader(settings)
        for address in (3233, 3344, 3584, 4080, 4095, 8208, 0xFFF0):
            reader.take_block(address, b"\x55" * 16)
        self.assertEqual(settings.values, ref.Settings(phase="start").values)

    def test_bit_maps(self):
        settings = ref.Settings(phase="start")
        reader = ref.DeviceReader(settings)
        reader.take_block(2816, bytes(16))
        reader.take_block(3168 + 16, b"\x01" + bytes(15))
        reader.take_block(3232, bytes(15) + b"\x80")
        self.assertFalse(any(settings[f"CAIN1_{n}"] for n in ref.ENTRIES))
        self.assertEqual([n for n in ref.ENTRIES if settings[f"RSOUT2_{n}"]], [1])
        self.assertEqual([n for n in ref.ENTRIES if settings[f"SSMS_{n}"]], [128])

    def test_texts_are_assembled_and_line_breaks_become_cr_lf(self):
        settings = ref.Settings(phase="start")
        reader = ref.DeviceReader(settings)
        raw = b"a\rb\nc\r\nd\r\r\ne"
        text = raw + bytes(128 - len(raw))
        for j in range(7):
            reader.take_block(2688 + j * 16, text[j * 16:(j + 1) * 16])
        self.assertEqual(settings["SMS_O2_2"], "")
        reader.take_block(2688 + 112, text[112:])
        self.assertEqual(settings["SMS_O2_2"], "a\r\nb\r\nc\r\nd\r\n\r\ne")
        full = bytes(range(0x20, 0xA0))
        for j in range(8):
            reader.take_block(1024 + 128 + j * 16, full[j * 16:(j + 1) * 16])
        self.assertEqual(ref.encode_cp1250(settings["SMS_IN2_1"]), full)

    def test_short_texts_schedule_and_timers(self):
        settings = ref.Settings(phase="start")
        reader = ref.DeviceReader(settings)
        reader.take_block(3312, b"0123456789abcdef")
        reader.take_block(3296, b"12#\0" + b"\x99" * 12)
        reader.take_block(3328, bytes([0x3F, 0x0A]) + bytes(14))
        reader.take_block(8192, bytes.fromhex("012c ffff 0000 0001 0002 0003 0004 aaaa"))
        self.assertEqual(settings["EditPassword"], "0123456789abcdef")
        self.assertEqual(settings["DTMF_O2_2"], "12#")
        self.assertEqual((settings["CSpinEditAutoDay"], settings["CSpinEditAutoHour"]), (31, 10))
        self.assertEqual([settings[name] for name in ref.TIMER_NAMES],
                         [300, 65535, 0, 1, 2, 3, 4])


class EventLogTest(unittest.TestCase):
    def record(self, head, number=bytes(8), code=0):
        return bytes.fromhex(head) + b"\0" + number + bytes([code])

    def test_event_lines(self):
        start = " - Štart TRQ61-7N"
        number = bytes.fromhex("b4219a5000000000")
        cases = (
            (self.record("240305142210"), "05.03.2024  14:22:10" + start),
            (self.record("240305142210", number), "05.03.2024  14:22:10 - +421905" + start),
            (self.record("700101000000"), "01.01.1970  00:00:00" + start),
            (self.record("690101000000"), "01.01.2069  00:00:00" + start),
            (self.record("710101000000"), "01.01.2071  00:00:00" + start),
            (self.record("9f1a3bcdef00"), "3;.1:.209?  <=:>?:00" + start),
            (self.record("250101000000", bytes.fromhex("123456789abcdef1"), 88),
             "01.01.2025  00:00:00 - 1234567890+<=>?1"
             " - Zmena tel. čísel cez SMS neúspešná - nesprávny formát čísla"),
            (self.record("250101000000", code=89), None),
            (self.record("250101000000", code=255), None),
            (self.record("000101000000"), None),
            (self.record("a00101000000"), None),
        )
        for record, line in cases:
            self.assertEqual(ref.event_line(record), line, record.hex())

    def test_block_4096_empties_the_log(self):
        lines = ["old line"]
        reader = ref.DeviceReader(ref.Settings(), lines)
        reader.take_block(4112, self.record("250101000000", code=84))
        self.assertEqual(len(lines), 2)
        reader.take_block(4096, bytes(16))
        reader.take_block(4112, self.record("250101000000", code=85))
        self.assertEqual(lines, ["01.01.2025  00:00:00 - Odpojenie PC"])

    def test_decoded_log_file(self):
        image = bytearray(ref.IMAGE_SIZE)
        image[4096 + 32:4096 + 48] = self.record("240305142210")
        config, log = ref.decode(bytes(image))
        self.assertEqual(log, b"05.03.2024  14:22:10 - \x8atart TRQ61-7N\r\n")
        self.assertEqual(ref.decode(bytes(ref.IMAGE_SIZE))[1], b"")
        self.assertEqual(config.count(b"\r\n"), 3621)
        self.assertIn(b"\r\nPN1=\r\n", config)
        self.assertIn(b"\r\nPWD=\r\n", config)


class CommandLineTest(unittest.TestCase):
    def run_reference(self, *arguments):
        return subprocess.run([sys.executable, ref.__file__, *arguments], capture_output=True,
                              timeout=60)

    def test_type_check_failure_exits_2_without_output(self):
        with tempfile.TemporaryDirectory() as directory:
            source, target = os.path.join(directory, "in.cfg"), os.path.join(directory, "out.cfg")
            with open(source, "wb") as file:
                file.write(b"[GENERAL]\r\nType=TRQ61\r\n")
            for command in ("normalize", "encode"):
                result = self.run_reference(command, source, target)
                self.assertEqual(result.returncode, 2)
                self.assertIn(ref.TYPE_CHECK_FAILED, result.stderr.decode("utf-8"))
                self.assertFalse(os.path.exists(target))


class GeneratedCasesTest(unittest.TestCase):
    def test_default_run_reaches_every_edge_case(self):
        features = set()
        for case in check_offline.all_cases(1, check_offline.DEFAULT_CASES):
            features |= case.features
        wanted = {
            "16-digit number", "codes 12 to 15", "BCD halves above 9", "127-byte text",
            "128-byte text", "127 character SMS text", "128 character SMS text", "text with =",
            "quoted text", "text with = and quotes", "blanks at ends",
            "blanks at the ends of a device text", "key in other letter case",
            "section in other letter case", "repeated key", "hex number", "out of range",
            "32-bit boundary", "two-line SMS text", "second line as a section head",
            "second line as a later SMS key", "empty slot", "event code 88", "event code 89",
            "event code 255", "year 0x70", "year 0x69", "line breaks in a device text",
            "missing section", "missing key", "flag other than 0 and 1", "empty password",
            "missing password", "text beyond the profile value limit", "no-break spaces at ends",
            "escapes in double quotes", "escapes without double quotes", "NUL in a text",
            "escapes beyond the profile value limit",
        }
        self.assertEqual(wanted - features, set())

    def test_cases_depend_only_on_the_seed(self):
        first, again = check_offline.generated_case(7, 3), check_offline.generated_case(7, 3)
        other = check_offline.generated_case(8, 3)
        self.assertEqual((first.config, first.image), (again.config, again.image))
        self.assertNotEqual(first.config, other.config)

    def test_generated_files_avoid_what_the_rules_leave_open(self):
        for case in check_offline.all_cases(1, 8):
            config = case.config or b""
            lone_breaks = config.count(b"\n") + config.count(b"\r") - 2 * config.count(b"\r\n")
            self.assertEqual(lone_breaks, 0, case.label)


if __name__ == "__main__":
    unittest.main()
