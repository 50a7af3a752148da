import sys, os, time
sys.path.insert(0, os.path.dirname(__file__))
import check_accessibility as c
from desktop import Desktop
if c.in_private_session() is None:
    d = Desktop({"programmer": sys.argv[1], "sim": "sim/trq61-sim"}, c.SCREEN, 250, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, 1)
    with d:
        r = c.Reader(running=True)
        for i in range(10):
            d.wait_for_password_dialog()
            dlg = c.wait_for("dlg", lambda: r.window("dialog"))
            lab = r.first(dlg, "label")
            print(i, lab.name if lab else None, d.title(d.main_window), flush=True)
            d.stop_programmer(); d.start_programmer(1)
