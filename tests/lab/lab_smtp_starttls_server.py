#!/usr/bin/env python3
"""An SMTP server on 127.0.0.1 that speaks plain SMTP first and offers STARTTLS (aiosmtpd).

The account is taken only after STARTTLS. With --no-starttls the server offers no STARTTLS
and takes the account in the clear, which a client that requires TLS must refuse before it
sends it. Each message is written to OUT/message-N.eml (the data as received, dot-stuffing
removed; written to a temporary name and renamed, so a reader never sees half of it) and
every command line the server reads is logged to OUT/commands.log. The port is printed on the
first line of the standard output.
"""
import argparse
import logging
import os
import socket
import ssl
import sys
import threading
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    parser.add_argument("--no-starttls", action="store_true")
    args = parser.parse_args()

    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult, LoginPassword

    lock = threading.Lock()
    count = {"n": 0}

    def command(line):
        with lock, open(os.path.join(args.out, "commands.log"), "ab") as f:
            f.write(line + b"\n")

    class CommandLog(logging.Handler):
        def emit(self, record):
            # aiosmtpd logs every command line it reads as ("%r >> %r", peer, line).
            if record.msg == "%r >> %r" and len(record.args) == 2 and isinstance(record.args[1], bytes):
                command(record.args[1])
            elif record.levelno >= logging.ERROR:
                sys.stderr.write(self.format(record) + "\n")

    logger = logging.getLogger("mail.log")
    logger.setLevel(logging.INFO)
    logger.addHandler(CommandLog())

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            with lock:
                count["n"] += 1
                path = os.path.join(args.out, "message-%d.eml" % count["n"])
                with open(path + ".part", "wb") as f:
                    f.write(envelope.original_content)
                os.replace(path + ".part", path)
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        return AuthResult(success=ok, handled=False)

    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    options = dict(hostname="127.0.0.1", port=port, authenticator=authenticator)
    if args.no_starttls:
        options.update(auth_require_tls=False)
    else:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args.cert, args.key)
        options.update(tls_context=ctx, require_starttls=True, auth_require_tls=True)
    controller = Controller(Handler(), **options)
    controller.start()
    print(port, flush=True)
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    sys.exit(main())
