# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private headless desktop with the real Orca screen reader.

Everything runs in a fresh temporary folder: its own X server (Xvfb picks a
free display and reports it), window manager, D-Bus session, accessibility
bus, PulseAudio with only a null sink, speech-dispatcher with espeak-ng and
Orca. HOME and the XDG folders point into that folder, so nothing of the
user's session is read or changed. Every process is ended by its PID: the
ones started here, and the ones that D-Bus or speech-dispatcher started for
them, found by a variable that only this run carries.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import uuid

import speechwatch

HERE = os.path.dirname(os.path.abspath(__file__))
RUN_VARIABLE = "TAVRANO_SCREENREADER_RUN"
# Orca's last entry before it enters its event loop: Orca 43, then Orca 48.
ORCA_READY = re.compile(r"ORCA: Starting (ATSPI registry|Atspi main event loop)")
# Entries that Orca 48 writes every second or two also when nothing happens:
# its caches cleared by timers, and a look-up of the active script.
ORCA_IDLE = re.compile(rb"\d\d:\d\d:\d\d\.\d+ - (?:\w+: Clearing (?:local )?cache\."
                       rb"|SCRIPT MANAGER: Active script is: .*)")


class SetupError(Exception):
    pass


def wait_until(what, condition, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise SetupError("timed out waiting for " + what)


def _exit_on_signal(number, _frame):
    # SystemExit unwinds through the caller's finally, which closes the desktop.
    raise SystemExit(128 + number)


class Desktop:
    def __init__(self, keep=None):
        # Ended by make, ctest's timeout or a terminal that closes, the run
        # still ends every process it started, as on Ctrl-C.
        for number in (signal.SIGTERM, signal.SIGHUP):
            signal.signal(number, _exit_on_signal)
        self.root = tempfile.mkdtemp(prefix="tavrano-screenreader.")
        self.keep = keep
        self.run_id = uuid.uuid4().hex
        self.processes = []
        self.speech = None
        self.orca_log = os.path.join(self.root, "orca.log")
        self._read_to = self._entries = 0
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "runtime")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700)
        self.env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
            "TMPDIR": runtime,
            RUN_VARIABLE: self.run_id,
        }

    def log_file(self, name):
        return open(os.path.join(self.root, name + ".log"), "wb")

    def start(self, name, argv, env=None, **options):
        log = self.log_file(name)
        process = subprocess.Popen(
            argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
            stderr=subprocess.STDOUT, **options)
        log.close()
        self.processes.append(process)
        return process

    def call(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=10)

    def open(self):
        started = time.monotonic()
        self._start_x()
        self.start("openbox", ["openbox", "--sm-disable"])
        self._start_session_bus()
        self._start_accessibility_bus()
        self._start_audio_and_speech()
        self._start_orca()
        return time.monotonic() - started

    def open_bus_only(self, dpi):
        """The X server at that density (Xft.dpi, which Qt follows) with the
        session and accessibility buses, and no screen reader: for a test that
        is the accessibility client itself."""
        # Wide enough for the window at 144 pixels per inch at its designed place.
        self._start_x(dpi, "1920x1200x24")
        self._start_session_bus()
        self._start_accessibility_bus()

    def _start_x(self, dpi=96, screen="1280x1024x24"):
        read_end, write_end = os.pipe()
        # The server keeps the density set below when that client leaves.
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
                            "-screen", "0", screen, "-dpi", str(dpi)],
                   pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as reported:
            display = reported.readline().strip()
        if not display.isdigit():
            raise SetupError("Xvfb reported no display")
        self.env["DISPLAY"] = ":" + display
        if dpi != 96:
            self.call(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                       "RESOURCE_MANAGER", "Xft.dpi:\t%d\n" % dpi])

    def _start_session_bus(self):
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "bus")
        self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--address=unix:path=" + socket])
        wait_until("the session bus", lambda: os.path.exists(socket))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket

    def _start_accessibility_bus(self):
        self.start("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_until("the accessibility bus", lambda: self.call(
            ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
             "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"]).returncode == 0)
        for flag in ("IsEnabled", "ScreenReaderEnabled"):
            self.call(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                       "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                       "org.a11y.Status", flag, "<true>"])

    def _start_audio_and_speech(self):
        # speech-dispatcher, and Orca with it, hangs without any audio sink.
        pulse = os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse")
        os.makedirs(pulse, mode=0o700)
        socket = os.path.join(pulse, "native")
        self.start("pulseaudio", [
            "pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-n",
            "--load=module-null-sink sink_name=silence",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket])
        wait_until("PulseAudio", lambda: os.path.exists(socket))
        self.env["PULSE_SERVER"] = "unix:" + socket

        speech = os.path.join(self.env["XDG_RUNTIME_DIR"], "speechd.sock")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + speech
        # Never started behind the test's back by a client.
        self.env["SPEECHD_CMD"] = "/bin/false"
        logs = os.path.join(self.root, "speechd")
        os.makedirs(logs)
        self.start("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0",
                               "--communication-method", "unix_socket", "--socket-path", speech,
                               "--log-dir", logs,
                               "--pid-file", os.path.join(self.root, "speechd.pid")])
        wait_until("speech-dispatcher", lambda: os.path.exists(speech))
        # Orca speaks through a watch that sees what is heard whole.
        self.speech, self.env["SPEECHD_ADDRESS"] = speechwatch.start(
            self.env["XDG_RUNTIME_DIR"], self.env["SPEECHD_ADDRESS"])

    def _start_orca(self):
        prefs = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(prefs)
        # Orca's own output goes apart from its debug log, which both would
        # write over. Orca 48 retitles its process with setproctitle, which
        # by default writes the title over the environment, and with it this
        # run's mark.
        launcher = os.path.join(HERE, "orca-launcher.py")
        self.orca = self.start("orca-output", ["/usr/bin/python3", launcher, self.orca_log, prefs],
                               env=dict(self.env, SPT_NOENV="1"))

        def ready():
            if self.orca.poll() is not None:
                raise SetupError("Orca ended while starting: " + self.last_lines("orca-output"))
            return ORCA_READY.search(self.read_log())

        wait_until("Orca", ready, seconds=30)

    def last_lines(self, name, count=3):
        with open(os.path.join(self.root, name + ".log"), errors="replace") as log:
            return " | ".join(log.read().splitlines()[-count:])

    def read_log(self, offset=0):
        try:
            with open(self.orca_log, encoding="utf-8", errors="replace") as log:
                log.seek(offset)
                return log.read()
        except FileNotFoundError:
            return ""

    def log_size(self):
        try:
            return os.path.getsize(self.orca_log)
        except FileNotFoundError:
            return 0

    def activity(self):
        """A count that grows with each complete entry of Orca's log, leaving
        out the idle ones: while it stands still, Orca has nothing to do."""
        try:
            with open(self.orca_log, "rb") as log:
                log.seek(self._read_to)
                lines = log.read().split(b"\n")[:-1]
        except FileNotFoundError:
            return 0
        for line in lines:
            self._read_to += len(line) + 1
            if not ORCA_IDLE.fullmatch(line):
                self._entries += 1
        return self._entries

    def orca_alive(self):
        return self.orca.poll() is None

    def close(self):
        if self.speech:
            self.speech.close()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._end_strays()
        if self.keep:
            os.makedirs(self.keep, exist_ok=True)
            for folder, _, files in os.walk(self.root):
                for name in files:
                    if name.endswith(".log"):
                        shutil.copy(os.path.join(folder, name), self.keep)
        shutil.rmtree(self.root, ignore_errors=True)

    def _end_strays(self):
        """Ends the processes that D-Bus activation or speech-dispatcher started."""
        marker = ("%s=%s" % (RUN_VARIABLE, self.run_id)).encode()
        for _ in range(20):
            strays = []
            for entry in os.listdir("/proc"):
                if not entry.isdigit() or int(entry) == os.getpid():
                    continue
                try:
                    with open("/proc/%s/environ" % entry, "rb") as environ:
                        if marker in environ.read().split(b"\0"):
                            strays.append(int(entry))
                except OSError:
                    continue
            if not strays:
                return
            for pid in strays:
                try:
                    os.kill(pid, signal.SIGTERM if _ < 10 else signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.DOTALL)


def utterances(log_text):
    """What Orca sent to the speech server, one entry per utterance."""
    return [" ".join(text.split()) for text in SPEECH.findall(log_text)]


# What Orca puts on a braille display: the whole line, then the cells in view
# with the cursor's cell.
BRAILLE_LINE = re.compile(r"BRAILLE LINE:  '(.*)'\n")
BRAILLE_VISIBLE = re.compile(r"VISIBLE:  '(.*)', cursor=(-?\d+)\n")


def braille(log_text):
    """Each braille line Orca showed, as (the whole line, the cells in view)."""
    shown = []
    for line in BRAILLE_LINE.finditer(log_text):
        visible = BRAILLE_VISIBLE.search(log_text, line.end())
        shown.append((line.group(1), visible.group(1) if visible else ""))
    return shown
