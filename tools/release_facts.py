# SPDX-License-Identifier: MIT
"""What the scripts that describe a release (release-manifests, release-sbom,
release-notes, release-page, publish-release) share: the newest entry of
debian/changelog, a file's hash, and the frame of a page with no script or style."""
import datetime
import hashlib
import subprocess


class ChangelogEntry:
    """The newest entry: its Debian and upstream versions, its time and day (UTC), and
    its items."""

    def __init__(self, changelog):
        def field(name):
            return subprocess.run(["dpkg-parsechangelog", "-l", str(changelog), "-S", name],
                                  check=True, capture_output=True, text=True).stdout.strip()
        self.debian_version = field("Version")
        self.version = self.debian_version.rsplit("-", 1)[0]
        self.epoch = int(field("Timestamp"))
        self.when = datetime.datetime.fromtimestamp(self.epoch, datetime.timezone.utc)
        self.date = self.when.strftime("%Y-%m-%d")
        # Each "* " item, its further lines joined to it; the heading line comes before
        # the first, and "." stands for an empty line.
        self.items = []
        for line in field("Changes").splitlines():
            text = line.strip()
            if text.startswith("* "):
                self.items.append(text[2:])
            elif self.items and text not in ("", "."):
                self.items[-1] += " " + text


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def html_page(title, body):
    """A page of its own, in English with Russian names, from its title and the lines of
    its body; nothing inline, for any host's policy."""
    return "\n".join([
        "<!DOCTYPE html>",
        '<html lang="en">',
        "<head>",
        '  <meta charset="utf-8">',
        '  <meta name="viewport" content="width=device-width, initial-scale=1">',
        f"  <title>{title}</title>",
        "</head>",
        "<body>",
        f"  <h1>{title}</h1>",
        *body,
        "</body>",
        "</html>",
        "",
    ])
