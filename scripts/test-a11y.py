#!/usr/bin/env python3
"""What a screen reader says: runs the program under Orca, drives it with keys and checks what
Orca would speak.

Everything runs on a display and buses of its own: Xvfb, a session bus, the accessibility bus
and Orca with speech switched off (Orca still writes each utterance to its debug file as a
"SPEECH OUTPUT:" line, which is what is read here). Keys go in through xdotool, as typed.

    scripts/test-a11y.py [BUILD_DIR [WORD...]]   (make test-a11y)

runs every case, or those whose names hold one of the words.

A case is a list of steps: the keys to press, then the phrases Orca must say after them, in
that order, before the next step. Add a case to CASES below; `Step(keys, heard)` with a key
name of xdotool ("Tab", "Return"), a list of them, MENU(letter, item) for a menu item, or
RADIO_KEY for the radio's key when the case plays the radio stand-in.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty
from dataclasses import dataclass, field

WAIT_SECONDS = 12  # for the phrases of one step
KEY_PAUSE = 0.15  # between the keys of one step
QUIET_SECONDS = 0.6  # after the phrases of a step, before the next one


@dataclass
class Step:
    keys: object  # a key or a list of keys; "" for none
    heard: list = field(default_factory=list)


@dataclass
class Case:
    name: str
    steps: list
    # Profile lines for the run; the default names a template file, so no warning comes at start.
    profile: str = ""
    # The window that gets the keyboard focus at start, by its title.
    window: str = "^Zelmora - "
    # Arguments of the radio stand-in (tools/radio) to start first, "{file}" for a radio data
    # file made for it; the profile's "{device}" is the line it plays on.
    radio: list = field(default_factory=list)
    # Files to make in the run's folder before the program starts: name -> text.
    files: dict = field(default_factory=dict)


# The radio's own key that starts its sending (the stand-in's Enter, with --wait-enter).
RADIO_KEY = "radio"


def MENU(mnemonic, item):
    """The keys that choose a menu item: Alt held while the menu's letter is pressed, as a
    person does (the key events pass through the screen reader one by one), then the item's."""
    return ["keydown Alt_L", mnemonic, "keyup Alt_L", item]


def TYPE(text):
    """Text typed as it stands; "{work}" is the run's folder, where the case's files are."""
    return "type " + text


def tab(*heard):
    return Step("Tab", list(heard))


# The main panel in its tab order, a new document's settings.
MAIN_PANEL = Case(
    "main panel: every control with its label and value",
    [
        # The first control has the focus already; it is heard again when Tab comes round.
        Step("", ["Zelmora - NONAME.RDF frame"]),
        tab("Transmit Timeout editable combo box", "Off"),
        tab("Scan Mode combo box", "Pause 5 secs"),
        tab("Sub-display combo box", "Frequency"),
        tab("Comment text"),
        tab("Lock panel", "Dial/Panel combo box", "Unlocked"),
        tab("PTT Lock check box", "not checked"),
        tab("Duplex combo box", "Off"),
        tab("AM/FM combo box", "Auto"),
        tab("Toggles panel", "Keypad beep check box checked"),
        tab("Auto repeater shift check box checked"),
        tab("Dual watch check box", "not checked"),
        tab("Priority channel scan check box", "not checked"),
        tab("Spectrum scope check box", "not checked"),
        tab("Cross band check box", "not checked"),
        tab("Auto Power Off combo box", "Off"),
        # A drop-down list changed with the arrow keys says its new entry.
        Step("Down", ["1 hour"]),
    ],
)

EDIT_DIALOG = Case(
    "edit dialog of the Home channel: every control with its label and value",
    [
        Step("", ["Zelmora - NONAME.RDF frame"]),
        Step(MENU("m", "h"), ["Edit Home dialog", "Frequency panel", "Receive text", "145.00"]),
        tab("CTCSS panel", "Tone (Hz) combo box", "88.5"),
        tab("TX Encode check box not checked"),
        tab("RX Decode check box not checked"),
        tab("DCS panel", "Code combo box", "023"),
        tab("Enable check box not checked"),
        tab("Transmit Offset panel", "None (Simplex)", "selected radio button"),
        tab("Page Options panel", "Mode combo box", "None"),
        tab("Page Code text", "00"),
        tab("Alpha Display panel", "Alpha Display text", "HOM"),
        tab("Enable check box not checked"),
        tab("Repeater Shift editable combo box", "600 kHz"),
        tab("Tune Step Size combo box", "5 kHz"),
        tab("TX Power combo box", "High"),
        # The group box is named without the mark of its mnemonic.
        tab("Options panel", "AM Mode check box not checked"),
        tab("9600 Baud check box not checked"),
        tab("OK push button"),
        tab("Cancel push button"),
        tab("Help push button"),
        Step("Escape", ["Zelmora - NONAME.RDF frame"]),
    ],
)

PAGING_OPTIONS = Case(
    "paging options: every control with its label and value",
    [
        Step("", ["Zelmora - NONAME.RDF frame"]),
        Step(MENU("p", "o"), ["FT-3000 Paging Options dialog", "Rings combo box", "Off"]),
        tab("Ring Type combo box", "Type 1"),
        tab("DTMF TX Delay combo box", "450 ms"),
        tab("Answer Back combo box", "Off"),
        tab("ARTS combo box", "Off"),
        tab("CW ID text", "YAES"),
        tab("CW ID Active check box not checked"),
        tab("Invert DCS Encode check box not checked"),
        tab("Invert DCS Decode check box not checked"),
        tab("OK push button"),
        tab("Cancel push button"),
        tab("Help push button"),
        # A drop-down list changed with the arrow keys says its new entry.
        tab("Rings combo box", "Off"),
        Step("Down", ["1"]),
        Step("Escape", ["Zelmora - NONAME.RDF frame"]),
    ],
)

MESSAGE_BOX = Case(
    "message box: its caption, text and button when it opens",
    [
        Step("", ["Zelmora - NONAME.RDF frame"]),
        Step(MENU("m", "h"), ["Edit Home dialog", "Receive text"]),
        Step(["1", "Return"],
             ["alert Zelmora", "A valid receive frequency is required.", "OK push button"]),
        Step("Return", ["Receive text"]),
        Step("Escape", ["Zelmora - NONAME.RDF frame"]),
    ],
)

CLONE_READ = Case(
    "clone read: the progress bar with its percentage, then the result",
    [
        Step("", ["Zelmora - NONAME.RDF frame"]),
        Step(MENU("r", "g"), ["Read FT-3000 dialog", "Cancel push button"]),
        Step(RADIO_KEY, ["percent"]),
        # Orca tells a progress bar's value as it grows (at most every second, as set up here,
        # so the last one before the end may go unsaid); once read, the window shows the
        # document received, changed and not saved yet.
        Step("", ["percent", "percent", "Zelmora - NONAME.RDF* frame"]),
    ],
    profile="[Zelmora]\nCom=0\nComDevice={device}\nUseTemplate=1\nTemplateFile={template}\n"
            "AllowAnyFrequency=0\n",
    radio=["send", "{file}", "--wait-enter", "--timeout", "0"],
)

CLONE_READ_FAILING = Case(
    "clone read that stops: the error's caption, text and buttons",
    [
        Step("", ["Zelmora - NONAME.RDF frame"]),
        Step(MENU("r", "g"), ["Read FT-3000 dialog", "Cancel push button"]),
        Step(RADIO_KEY, ["percent"]),
        Step("", ["alert Communications Error", "Receive Timeout", "Retry push button"]),
    ],
    profile=CLONE_READ.profile,
    radio=["send", "{file}", "--wait-enter", "--stop-after", "1000", "--timeout", "0"],
)

CHANNEL_TABLE = Case(
    "channel table: a table, its column headers, each cell's text as the current cell moves, "
    "and its Undo naming the step",
    [
        Step("", ["Zelmora - NONAME.RDF frame"]),
        Step("ctrl+t", ["Channel Table - NONAME.RDF frame", "table with 85 rows 16 columns"]),
        Step("Down", ["1-02"]),
        # An empty memory's cells are empty: only the header is heard.
        Step("Right", ["Receive column header"]),
        # A frequency typed into it; the table's own Edit menu names the step to undo.
        Step(["F2", TYPE("146.52"), "Return"], ["table with 85 rows"]),
        Step("alt+e", ["Undo Edit 1-02 Receive"]),
        Step(["Escape", "Escape"], []),
        # The last row (the Sub VFO) is read whole, then each cell with its header.
        Step("ctrl+End", ["Simplex", "88.5", "023", "High"]),
        Step("Left", ["Paging column header", "None"]),
    ],
)

IMPORT_WINDOW = Case(
    "import window: each row of the file read with what happens to it",
    [
        Step("", ["Zelmora - NONAME.RDF frame"]),
        Step(MENU("m", "i"), ["dialog"]),
        Step([TYPE("{work}/club.csv"), "Return"], ["Import Channels dialog"]),
        Step("Down", ["line 3", "memory 2 (1-02)"]),
        Step("Down", ["line 4", "52.525000", "cannot go"]),
        Step("Escape", ["Zelmora - NONAME.RDF frame"]),
    ],
    files={"club.csv": "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
                       "1,CALL,146.520000,,0.000000,,88.5\r\n"
                       "2,RPT1,146.940000,-,0.600000,Tone,100.0\r\n"
                       "3,SIX,52.525000,,0.000000,,88.5\r\n"},
)

CASES = [
    MAIN_PANEL,
    EDIT_DIALOG,
    PAGING_OPTIONS,
    MESSAGE_BOX,
    CLONE_READ,
    CLONE_READ_FAILING,
    CHANNEL_TABLE,
    IMPORT_WINDOW,
]


SILENT_SPEECH_SERVER = """
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        pass

    def speakCharacter(self, character, acss=None):
        pass

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        pass
"""


class Session:
    """The display, the buses, Orca and the program, each a process of its own."""

    def __init__(self, build_dir, work):
        self.build_dir = build_dir
        self.work = work
        self.procs = []
        self.env = dict(os.environ)
        self.log = os.path.join(work, "orca.log")

    def start_radio(self, arguments):
        """Starts the radio stand-in; returns the device it plays on."""
        cli = os.path.join(self.build_dir, "cli", "zelmora-cli")
        data = os.path.join(self.work, "radio.rdf")
        subprocess.run([cli, "new", data], check=True, capture_output=True)
        argv = [os.path.join(self.build_dir, "tools", "zelmora-radio")]
        argv += [a.replace("{file}", data) for a in arguments]
        radio = self._spawn(argv, stdout=subprocess.PIPE, stdin=subprocess.PIPE)
        self.radio = radio
        device = radio.stdout.readline().decode().strip()
        # What it reports after that is read away, so that it never waits on a full pipe.
        threading.Thread(target=radio.stdout.read, daemon=True).start()
        return device

    def start(self, profile, window):
        env = self.env
        for key in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(key, None)
        env.update(
            HOME=self.work,
            XDG_CONFIG_HOME=os.path.join(self.work, "config"),
            XDG_DATA_HOME=os.path.join(self.work, "data"),
            XDG_RUNTIME_DIR=os.path.join(self.work, "run"),
            XDG_CACHE_HOME=os.path.join(self.work, "cache"),
            ZELMORA_PROFILE=os.path.join(self.work, "zelmora.ini"),
            NO_AT_BRIDGE="0",
            GTK_MODULES="",
        )
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        with open(env["ZELMORA_PROFILE"], "w") as f:
            f.write(profile)
        self._write_orca_settings()

        # Xvfb tells the display it took on a pipe.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            display += chunk
        os.close(read_end)
        env["DISPLAY"] = ":" + display.decode().strip()

        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self._wait_for(lambda: self._a11y_bus_ready(), 10, "the accessibility bus")
        self._spawn(["orca", "--replace", "--debug-file=" + self._debug_terminal()],
                    env=dict(env, PYTHONPATH=self.orca_modules))
        self._wait_for(lambda: "registering keystroke listener" in self._log_text(), 20,
                       "Orca")
        app_env = dict(env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="xcb")
        self._spawn([os.path.join(self.build_dir, "shell", "zelmora")], env=app_env,
                    stdout=open(os.path.join(self.work, "app.log"), "w"),
                    stderr=subprocess.STDOUT)
        # No window manager: the program's window gets the keyboard focus from xdotool.
        self._wait_for(lambda: self._focus(window), 20, "the program's window")

    def _debug_terminal(self):
        # Orca writes its debug file through a buffer, which a terminal's line buffering keeps
        # empty: the log is read from a pseudo-terminal as Orca writes it.
        master, slave = os.openpty()
        tty.setraw(slave)
        self._pty_slave = slave
        log = open(self.log, "wb")

        def copy():
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                log.write(chunk)
                log.flush()

        threading.Thread(target=copy, daemon=True).start()
        return os.ttyname(slave)

    def _write_orca_settings(self):
        folder = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(folder, exist_ok=True)
        # Speech on, through a server that says nothing: no sound device to wait for, and Orca
        # presents everything as it would and logs each utterance.
        profile = ('{"profile": ["Default", "default"], "enableSpeech": true, '
                   '"speechServerFactory": "zelmora_silent_speech", "speechServerInfo": null, '
                   '"speakProgressBarUpdates": true, "progressBarUpdateInterval": 1, '
                   '"progressBarVerbosity": 0}')
        with open(os.path.join(folder, "user-settings.conf"), "w") as f:
            f.write('{"general": %s, "profiles": {"default": %s}, '
                    '"pronunciations": {}, "keybindings": {}}' % (profile, profile))
        modules = os.path.join(self.work, "python")
        os.makedirs(modules, exist_ok=True)
        with open(os.path.join(modules, "zelmora_silent_speech.py"), "w") as f:
            f.write(SILENT_SPEECH_SERVER)
        self.orca_modules = modules

    def _spawn(self, argv, env=None, **kwargs):
        proc = subprocess.Popen(argv, env=env or self.env, start_new_session=True,
                                stdin=kwargs.pop("stdin", subprocess.DEVNULL),
                                stdout=kwargs.pop("stdout", subprocess.DEVNULL),
                                stderr=kwargs.pop("stderr", subprocess.DEVNULL), **kwargs)
        self.procs.append(proc)
        return proc

    def _a11y_bus_ready(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True)
        return result.returncode == 0

    def _focus(self, title):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                env=self.env,
                                capture_output=True, text=True)
        windows = result.stdout.split()
        if not windows:
            return False
        subprocess.run(["xdotool", "windowfocus", windows[-1]], env=self.env,
                       capture_output=True)
        return True

    def _wait_for(self, ready, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if ready():
                return
            time.sleep(0.2)
        raise RuntimeError("%s did not come up in %d s" % (what, seconds))

    def _log_text(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        # An utterance of several lines goes on in the log on lines indented under the first.
        said = re.findall(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?[\[{]", self._log_text(), re.S)
        return [re.sub(r"\s*\n\s*", " ", s) for s in said]

    def press(self, keys):
        for key in keys:
            if key == RADIO_KEY:
                self.radio.stdin.write(b"\n")
                self.radio.stdin.flush()
                continue
            # "keydown Alt_L" and "keyup Alt_L" hold a key down across other steps.
            if key.startswith("type "):
                command = ["type", "--delay", "40", key[5:].replace("{work}", self.work)]
            elif key.startswith("key"):
                command = key.split()
            else:
                command = ["key", key]
            subprocess.run(["xdotool"] + command, env=self.env, check=True)
            time.sleep(KEY_PAUSE)

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                # Each was started in a session of its own: its helpers go with it.
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self.procs):
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()


def heard_in_order(utterances, phrases):
    """The phrases, in this order, in what was said (one utterance may hold several)."""
    said = " | ".join(utterances)
    at = 0
    for phrase in phrases:
        found = said.find(phrase, at)
        if found < 0:
            return False
        at = found + len(phrase)
    return True


def run_case(build_dir, case):
    work = tempfile.mkdtemp(prefix="zelmora-a11y-")
    session = Session(build_dir, work)
    profile = case.profile or (
        "[Zelmora]\nCom=0\nUseTemplate=1\nTemplateFile=%s\nAllowAnyFrequency=0\n"
        % os.path.join(work, "MYRADIO.RDF"))
    failure = None
    try:
        device = session.start_radio(case.radio) if case.radio else ""
        profile = profile.replace("{device}", device).replace(
            "{template}", os.path.join(work, "MYRADIO.RDF"))
        for name, text in case.files.items():
            with open(os.path.join(work, name), "w") as f:
                f.write(text)
        session.start(profile, case.window)
        for number, step in enumerate(case.steps, 1):
            before = len(session.spoken())
            keys = step.keys if isinstance(step.keys, list) else [k for k in [step.keys] if k]
            session.press(keys)
            deadline = time.monotonic() + WAIT_SECONDS
            while True:
                said = session.spoken()[before:]
                if heard_in_order(said, step.heard):
                    break
                if time.monotonic() > deadline:
                    failure = "step %d (%s): wanted %s, heard %s" % (
                        number, " ".join(keys) or "start", step.heard, said)
                    break
                time.sleep(0.2)
            if failure:
                break
            # What Orca still says about this step must not count for the next one.
            time.sleep(QUIET_SECONDS)
            said = session.spoken()[before:]
            print("    %-12s %s" % (" ".join(keys) or "(start)", " | ".join(said)))
    except (RuntimeError, subprocess.CalledProcessError) as error:
        failure = str(error)
    finally:
        session.stop()
    if failure is None:
        shutil.rmtree(work, ignore_errors=True)
    else:
        failure += " (Orca's log: %s)" % session.log
    return failure


def main():
    args = sys.argv[1:]
    names = [a for a in args[1:]]
    build_dir = os.path.abspath(args[0] if args else "build")
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "orca", "xdotool"):
        if shutil.which(tool) is None:
            print("test-a11y: %s is missing (scripts/install-deps.sh --a11y)" % tool,
                  file=sys.stderr)
            return 2
    passed = failed = 0
    for case in CASES:
        if names and not any(n in case.name for n in names):
            continue
        print("CASE %s" % case.name, flush=True)
        failure = run_case(build_dir, case)
        if failure is None:
            passed += 1
            print("PASS %s" % case.name, flush=True)
        else:
            failed += 1
            print("FAIL %s: %s" % (case.name, failure), flush=True)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
