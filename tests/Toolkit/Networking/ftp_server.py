#!/usr/bin/python3
"""Serves a folder over FTP on a free loopback port until its standard input ends.

    ftp_server.py FOLDER PORT_FILE

The login is "tester" with "s3cret". Listing a folder named "busy" is refused with 451, and the download of a file
named "cut" breaks off. It names Debian's own Python, for which pyftpdlib is installed.
"""

import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class Handler(FTPHandler):
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0.001

    def ftp_NLST(self, path):
        if os.path.basename(path) == "busy":
            self.respond("451 Try again later.")
        else:
            super().ftp_NLST(path)

    def ftp_RETR(self, file):
        if os.path.basename(file) == "cut":
            self.push_dtp_data(b"only the start", cmd="RETR")
        else:
            super().ftp_RETR(file)


def main(folder, port_file):
    logging.basicConfig(level=logging.ERROR)
    Handler.authorizer.add_user("tester", "s3cret", folder, perm="elrdmw")
    server = FTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    with open(port_file + ".new", "w") as file:
        file.write(str(server.address[1]))
    os.rename(port_file + ".new", port_file)
    sys.stdin.read()


if __name__ == "__main__":
    main(*sys.argv[1:])
