#!/usr/bin/env python3
"""SMTP servers over implicit TLS on 127.0.0.1 for the mail tests.

Modes:
  aiosmtpd  aiosmtpd's Controller with the given certificate and an AUTH LOGIN authenticator;
            each message is written to OUT/message-N.eml.part and renamed to OUT/message-N.eml
            once complete (the data as received, dot-stuffing removed), and every command line
            the server reads is appended to OUT/commands.log.
  split     a scripted server that writes every multi-line reply in two pieces, a pause
            between them; messages and commands are written as above.
  silent    accepts connections and never answers (no TLS handshake either).
  mute      completes the TLS handshake, then never answers.
  refuse-first  as aiosmtpd, but the first message is refused after its data ("554"); the
            ones after it are taken.
The port is printed on the first line of the standard output.
"""
import argparse
import logging
import os
import socket
import ssl
import sys
import threading
import time


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Store:
    def __init__(self, out):
        self.out = out
        self.count = 0
        self.lock = threading.Lock()

    def message(self, data):
        # Written whole under a name the tests do not look for, then renamed: a test that
        # sees message-N.eml reads the complete message, however slowly this server runs.
        with self.lock:
            self.count += 1
            final = os.path.join(self.out, "message-%d.eml" % self.count)
            partial = final + ".part"
            with open(partial, "wb") as f:
                f.write(data)
            os.replace(partial, final)

    def command(self, line):
        with self.lock, open(os.path.join(self.out, "commands.log"), "ab") as f:
            f.write(line + b"\n")


def context(args):
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(args.cert, args.key)
    return ctx


def run_aiosmtpd(args, store):
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult, LoginPassword

    class CommandLog(logging.Handler):
        def emit(self, record):
            # aiosmtpd logs every command line it reads as ("%r >> %r", peer, line).
            if record.msg == "%r >> %r" and len(record.args) == 2 and isinstance(record.args[1], bytes):
                store.command(record.args[1])
            elif record.levelno >= logging.ERROR:
                sys.stderr.write(self.format(record) + "\n")

    logger = logging.getLogger("mail.log")
    logger.setLevel(logging.INFO)
    logger.addHandler(CommandLog())

    refused = {"left": 1 if args.mode == "refuse-first" else 0}

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            if refused["left"] > 0:
                refused["left"] -= 1
                store.command(b"REFUSED")
                return "554 5.7.1 Message refused by the test server"
            store.message(envelope.original_content)
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        # handled=False lets the server itself answer "535" to a refused account.
        return AuthResult(success=ok, handled=False)

    port = free_port()
    controller = Controller(Handler(), hostname="127.0.0.1", port=port, ssl_context=context(args),
                            authenticator=authenticator, auth_require_tls=False)
    controller.start()
    print(port, flush=True)
    while True:
        time.sleep(3600)


def serve_scripted(args, store, conn):
    def reply(*lines):
        # Every line but the last goes in a write of its own, a pause before the rest.
        for i, line in enumerate(lines):
            conn.sendall(line.encode() + b"\r\n")
            if i + 1 < len(lines):
                time.sleep(0.3)

    buf = b""

    def readline():
        nonlocal buf
        while b"\n" not in buf:
            chunk = conn.recv(65536)
            if not chunk:
                raise EOFError
            buf += chunk
        line, _, buf = buf.partition(b"\n")
        return line.rstrip(b"\r")

    reply("220 scripted ready")
    while True:
        line = readline()
        store.command(line)
        verb = line.split(b" ")[0].upper()
        if verb == b"EHLO":
            reply("250-scripted", "250-SIZE 1000000", "250 AUTH LOGIN")
        elif line.upper() == b"AUTH LOGIN":
            reply("334 VXNlcm5hbWU6")
            readline()
            reply("334 UGFzc3dvcmQ6")
            readline()
            reply("235 2.7.0 Authentication successful")
        elif verb in (b"MAIL", b"RCPT"):
            reply("250 OK")
        elif verb == b"DATA":
            reply("354 End data with <CR><LF>.<CR><LF>")
            data = []
            while True:
                l = readline()
                if l == b".":
                    break
                data.append(l[1:] if l.startswith(b".") else l)
            store.message(b"\r\n".join(data) + b"\r\n")
            reply("250-accepted", "250 OK queued")
        elif verb == b"QUIT":
            reply("221 Bye")
            return
        else:
            reply("500 unknown")


def run_socket(args, store):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    print(listener.getsockname()[1], flush=True)
    ctx = context(args)
    held = []
    while True:
        conn, _ = listener.accept()
        if args.mode == "silent":
            held.append(conn)
            continue
        try:
            tls = ctx.wrap_socket(conn, server_side=True)
        except (ssl.SSLError, OSError):
            conn.close()
            continue
        if args.mode == "mute":
            held.append(tls)
            continue
        try:
            serve_scripted(args, store, tls)
        except (EOFError, OSError):
            pass
        finally:
            tls.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", default="aiosmtpd", choices=["aiosmtpd", "refuse-first", "split", "silent", "mute"])
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    args = parser.parse_args()
    store = Store(args.out)
    if args.mode in ("aiosmtpd", "refuse-first"):
        run_aiosmtpd(args, store)
    else:
        run_socket(args, store)


if __name__ == "__main__":
    sys.exit(main())
