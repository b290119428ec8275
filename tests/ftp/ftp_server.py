#!/usr/bin/env python3
"""FTP server on 127.0.0.1 for the laboratory exchange tests.

pyftpdlib with one account over a root folder. Every command the server receives is
appended to the log file, one line each, the argument of PASS masked. The port the server
listens on is printed on the first line of standard output.

Options: --no-mlsd makes the server refuse MLSD; --cert/--key serve explicit TLS with that
certificate; --cut-after N ends the server abruptly once a download has sent N bytes;
--throttle N limits transfers to N bytes a second; --short-send N answers no SIZE and sends
only the first N bytes of every download, then reports the transfer complete (226);
--no-size-fact lists with MLSD without the optional size fact; --extra-dir "FOLDER|NAME" lists NAME in the server folder FOLDER ("/777") as a folder that does
not exist.
"""
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--no-mlsd", action="store_true")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--cut-after", type=int, default=0)
    parser.add_argument("--throttle", type=int, default=0)
    parser.add_argument("--short-send", type=int, default=-1)
    parser.add_argument("--extra-dir", action="append", default=[])
    parser.add_argument("--no-size-fact", action="store_true")
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    base = FTPHandler
    if args.cert:
        from pyftpdlib.handlers import TLS_FTPHandler
        base = TLS_FTPHandler

    log = open(args.log, "a", buffering=1)

    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            log.write(("PASS ***" if cmd == "PASS" else line) + "\n")
            return super().pre_process_command(line, cmd, arg)

    if args.no_size_fact:
        class NoSizeHandler(Handler):
            def __init__(self, *a, **k):
                super().__init__(*a, **k)
                # The size fact is optional: MLSD and MLST go without it.
                self._current_facts = [f for f in self._current_facts if f != "size"]
                self._available_facts = [f for f in self._available_facts if f != "size"]

        Handler = NoSizeHandler
    if args.short_send >= 0:
        # The shortened copies go beside the command log, in the test's own folder.
        short_dir = os.path.dirname(os.path.abspath(args.log))

        class ShortHandler(Handler):
            def ftp_RETR(self, file):
                # The data connection ends early and cleanly; the reply still says 226.
                with open(file, "rb") as f:
                    head = f.read(args.short_send)
                short = os.path.join(short_dir, "short-send.part")
                with open(short, "wb") as f:
                    f.write(head)
                return super().ftp_RETR(short)

        Handler = ShortHandler
    if args.extra_dir:
        extra = {}
        for spec in args.extra_dir:
            folder, name = spec.split("|", 1)
            extra.setdefault(folder, []).append(name)

        class NamesHandler(Handler):
            def ftp_MLSD(self, path):
                names = extra.get(self.fs.fs2ftp(path))
                if not names or not self.fs.isdir(path):
                    return super().ftp_MLSD(path)
                # Folders a hostile server could name: listed, never really there.
                listing = self.run_as_current_user(self.fs.listdir, path)
                perms = self.authorizer.get_perms(self.username)
                lines = b"".join(self.fs.format_mlsx(path, listing, perms, self._current_facts))
                lines += "".join("type=dir;modify=20240101000000;perm=el; %s\r\n" % n for n in names).encode()
                self.push_dtp_data(lines, isproducer=False, cmd="MLSD")
                return path

        Handler = NamesHandler

    Handler.authorizer = authorizer
    Handler.banner = "test server ready"
    if args.cert:
        Handler.certfile = args.cert
        Handler.keyfile = args.key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    refused = set()
    if args.no_mlsd:
        refused.add("MLSD")
    if args.short_send >= 0:
        refused.add("SIZE")
    if refused:
        Handler.proto_cmds = {k: v for k, v in base.proto_cmds.items() if k not in refused}

    dtp = DTPHandler
    if args.throttle:
        class Throttled(ThrottledDTPHandler):
            read_limit = args.throttle
            write_limit = args.throttle
        dtp = Throttled
    if args.cut_after:
        class Cut(dtp):
            def send(self, data):
                if not self.receive and self.tot_bytes_sent >= args.cut_after:
                    log.write("CUT\n")
                    os._exit(3)
                return super().send(data)
        dtp = Cut
    if args.cert:
        # TLS data connections wrap the chosen data handler.
        from pyftpdlib.handlers import TLS_DTPHandler
        bases = (TLS_DTPHandler,) if dtp is DTPHandler else (TLS_DTPHandler, dtp)

        def readable(self):
            # pyftpdlib takes an idle data connection that turns readable for a closed one;
            # clients such as curl send their TLS hello as soon as they connect, before the
            # transfer command, so the handshake must be let through.
            if self._ssl_accepting:
                return True
            return TLS_DTPHandler.readable(self)

        dtp = type("TLSData", bases, {"readable": readable})
    Handler.dtp_handler = dtp
    if args.cut_after or args.throttle:
        Handler.use_sendfile = False  # the data handler must see every block it sends

    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
