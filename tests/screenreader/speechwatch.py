# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the pupil hears: a go-between on Orca's connection to speech-dispatcher.

Orca's debug log shows what Orca sent to speech; it does not show whether the
speech was heard. A key press stops speech at once, so a text that Orca logged
can be cut after a word or never begin. This passes every byte of Orca's SSIP
connection through unchanged and keeps, for each message, its text and when
speech-dispatcher began, ended or cancelled it.
"""

import os
import re
import selectors
import socket
import threading
import time

_TAG = re.compile(r"<[^>]*>")
_ENTITIES = {"&lt;": "<", "&gt;": ">", "&amp;": "&", "&quot;": '"', "&apos;": "'"}


def _plain(ssml):
    text = _TAG.sub("", ssml)
    for entity, character in _ENTITIES.items():
        text = text.replace(entity, character)
    return " ".join(text.split())


class Message:
    def __init__(self, text, queued):
        self.text = text
        self.queued = queued
        self.begun = None
        self.ended = None
        self.cancelled = None

    @property
    def status(self):
        if self.ended is not None:
            return "whole"
        if self.cancelled is not None:
            return "cut" if self.begun is not None else "dropped"
        return "speaking" if self.begun is not None else "waiting"

    def __repr__(self):
        return "%r (%s)" % (self.text, self.status)


class _Connection:
    """One client connection: what the client sends, what the server answers."""

    def __init__(self, watch, client, server):
        self.watch = watch
        self.client = client
        self.server = server
        self.from_client = b""
        self.from_server = b""
        self.in_data = False
        self.data = []
        self.texts = []  # texts sent, waiting for the server's message number
        self.reply = []

    def client_line(self, line):
        if self.in_data:
            if line == ".":
                self.in_data = False
                self.texts.append(_plain("\n".join(self.data)))
            else:
                self.data.append(line[1:] if line.startswith("..") else line)
            return
        command = line.split(" ", 1)
        word = command[0].upper()
        if word == "SPEAK":
            self.in_data, self.data = True, []
        elif word in ("CHAR", "KEY") and len(command) > 1:
            self.texts.append(command[1])
        elif word == "SOUND_ICON":
            self.texts.append("(sound)")

    def server_line(self, line):
        if len(line) < 4 or not line[:3].isdigit():
            return
        code, more = line[:3], line[3] == "-"
        self.reply.append(line[4:])
        if more:
            return
        reply, self.reply = self.reply, []
        now = time.monotonic()
        if code == "230":  # ready for the text of a SPEAK
            return
        if code == "225" and len(reply) > 1 and self.texts:
            self.watch._queued(int(reply[0]), self.texts.pop(0), now)
        elif code in ("701", "702", "703") and len(reply) > 1 and reply[0].isdigit():
            self.watch._event(int(reply[0]), code, now)


class SpeechWatch:
    """Listens on its own socket and passes each connection on to speech-dispatcher."""

    def __init__(self, listen_path, server_path):
        self.server_path = server_path
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(listen_path)
        self.listener.listen(4)
        self.lock = threading.Lock()
        self.messages = []
        self._by_id = {}
        self._selector = selectors.DefaultSelector()
        self._selector.register(self.listener, selectors.EVENT_READ)
        self._stopping = False
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def close(self):
        self._stopping = True
        self._thread.join(timeout=2)

    def _queued(self, number, text, now):
        with self.lock:
            message = Message(text, now)
            self.messages.append(message)
            self._by_id[number] = message

    def _event(self, number, code, now):
        with self.lock:
            message = self._by_id.get(number)
            if message is None:
                return
            if code == "701":
                message.begun = now
            elif code == "702":
                message.ended = now
            else:
                message.cancelled = now

    def _run(self):
        while not self._stopping:
            for key, _ in self._selector.select(timeout=0.1):
                if key.fileobj is self.listener:
                    self._accept()
                else:
                    self._pass(*key.data)

    def _accept(self):
        client, _ = self.listener.accept()
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.connect(self.server_path)
        connection = _Connection(self, client, server)
        self._selector.register(client, selectors.EVENT_READ, (connection, True))
        self._selector.register(server, selectors.EVENT_READ, (connection, False))

    def _pass(self, connection, from_client):
        source = connection.client if from_client else connection.server
        target = connection.server if from_client else connection.client
        try:
            chunk = source.recv(65536)
        except OSError:
            chunk = b""
        if not chunk:
            for end in (connection.client, connection.server):
                try:
                    self._selector.unregister(end)
                except (KeyError, ValueError):
                    pass
                end.close()
            return
        target.sendall(chunk)
        if from_client:
            connection.from_client += chunk
            lines, _, connection.from_client = connection.from_client.rpartition(b"\r\n")
            handle = connection.client_line
        else:
            connection.from_server += chunk
            lines, _, connection.from_server = connection.from_server.rpartition(b"\r\n")
            handle = connection.server_line
        if lines:
            for line in lines.split(b"\r\n"):
                handle(line.decode("utf-8", "replace"))

    # What the test reads.

    def mark(self):
        """A point in time to ask about later."""
        return time.monotonic()

    def since(self, mark):
        with self.lock:
            return [m for m in self.messages if m.queued >= mark]

    def silent(self):
        """No message is spoken or waits to be."""
        with self.lock:
            return all(m.status in ("whole", "cut", "dropped") for m in self.messages)

    def wait_for_end(self, mark, wanted, longest):
        """Waits until a message queued since `mark` whose text `wanted` takes
        has been spoken whole, cut or dropped; returns it, or None when none
        ended within `longest` seconds."""
        deadline = time.monotonic() + longest
        while time.monotonic() < deadline:
            with self.lock:
                ended = [m for m in self.messages if m.queued >= mark and wanted(m.text)
                         and m.status in ("whole", "cut", "dropped")]
            if ended:
                return ended[0]
            time.sleep(0.05)
        return None

    def wait_until_silent(self, quiet=0.4, longest=40.0):
        """Waits until speech has ended and none came for `quiet` seconds."""
        deadline = time.monotonic() + longest
        still_since = None
        count = -1
        while time.monotonic() < deadline:
            with self.lock:
                now_count = len(self.messages)
            if self.silent() and now_count == count:
                if still_since is None:
                    still_since = time.monotonic()
                elif time.monotonic() - still_since >= quiet:
                    return True
            else:
                still_since = None
            count = now_count
            time.sleep(0.05)
        return False


def start(folder, server_address):
    """A watch between Orca and the speech-dispatcher at server_address
    (unix_socket:PATH); returns it and the address for Orca."""
    path = os.path.join(folder, "speech-watch.sock")
    watch = SpeechWatch(path, server_address.split(":", 1)[1])
    return watch, "unix_socket:" + path
