#!/usr/bin/env python3
"""A stub of the laboratory's HTTPS API for the tests: http.server with ssl on 127.0.0.1.

The answers come from a JSON routes file, read again for every request, so that a test can
change them while the server runs: {"METHOD /raw/path[ body]": {"status": 200, "body": "...",
"file": "/path", "mode": "normal|reset|silent|bare|unsized|unsized-half"}}. Every request is appended to the log
as one JSON line (method, raw path, headers, body). The port is printed on the first line.
"""
import argparse
import json
import os
import shutil
import socket
import ssl
import struct
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOCK = threading.Lock()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--routes", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *a):
            pass

        def record(self, body):
            entry = {
                "method": self.command,
                "path": self.path,
                "headers": {k: v for k, v in self.headers.items()},
                "body": body.decode("utf-8", "replace"),
            }
            with LOCK, open(args.log, "a", encoding="utf-8") as log:
                log.write(json.dumps(entry) + "\n")

        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length > 0 else b""
            self.record(body)
            try:
                with open(args.routes, encoding="utf-8") as f:
                    routes = json.load(f)
            except (OSError, ValueError):
                routes = {}
            # A route may name the exact body too (the log-in form of one account).
            route = routes.get(self.command + " " + self.path + " " + body.decode("utf-8", "replace"))
            if route is None:
                route = routes.get(self.command + " " + self.path)
            if route is None:
                route = {"status": 404, "body": '{"message":"not found"}'}
            mode = route.get("mode", "normal")
            if mode == "silent":
                time.sleep(600)
                return
            if mode == "bare":
                self.send_response(200)
                self.send_header("Content-Length", "0")
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                return
            if "file" in route:
                size = os.path.getsize(route["file"])
                payload = None
            else:
                payload = route.get("body", "").encode("utf-8")
                size = len(payload)
            if mode in ("unsized", "unsized-half"):
                # No length: the body ends where the connection closes, cleanly, after all of
                # it or after the first half.
                data = payload if payload is not None else open(route["file"], "rb").read()
                if mode == "unsized-half":
                    data = data[: len(data) // 2]
                self.send_response(route.get("status", 200))
                self.send_header("Content-Type", route.get("type", "application/octet-stream"))
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                self.wfile.write(data)
                self.wfile.flush()
                return
            self.send_response(route.get("status", 200))
            self.send_header("Content-Type", route.get("type", "application/json"))
            self.send_header("Content-Length", str(size))
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
            if mode == "reset":
                data = payload if payload is not None else open(route["file"], "rb").read()
                self.wfile.write(data[: max(1, size // 2)])
                self.wfile.flush()
                # An abortive close: the client sees a reset in the middle of the body.
                raw = self.connection
                try:
                    raw.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                except OSError:
                    pass
                try:
                    raw.close()
                except OSError:
                    pass
                return
            if payload is not None:
                self.wfile.write(payload)
            else:
                with open(route["file"], "rb") as f:
                    shutil.copyfileobj(f, self.wfile, 1 << 16)

        def do_GET(self):
            self.answer()

        def do_POST(self):
            self.answer()

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    # The handshake happens in the request's own thread, so a client that never speaks
    # cannot hold up the others.
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
