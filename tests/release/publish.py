#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tools/publish-release on small releases of its own making, each with the files it
reads (the source tarball, the Scoop and winget manifests, the notes, the folder's page,
SHA256SUMS): the order of versions, the newest everywhere, the refusals that leave the
address as it was.

usage: publish.py SOURCE_DIR
"""
import hashlib
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(sys.argv.pop(1)).resolve()
PUBLISH = SOURCE / "tools/publish-release"
BASE = "https://triangletool.org/releases"


def make_release(folder, version, date):
    folder.mkdir(parents=True)
    (folder / f"triangletool-{version}.tar.gz").write_text(f"the source of {version}\n")
    (folder / f"triangletool-{version}-web.tar.gz").write_text(f"the page of {version}\n")
    (folder / "scoop").mkdir()
    (folder / "scoop/triangletool.json").write_text(json.dumps(
        {"version": version, "checkver": {"url": f"{BASE}/scoop/triangletool.json", "jsonpath": "$.version"}}))
    (folder / "winget").mkdir()
    (folder / "winget/TriangleTool.Triangletool.installer.yaml").write_text(
        f'PackageVersion: "{version}"\nReleaseDate: "{date}"\n')
    (folder / "RELEASE-NOTES.md").write_text(f"# {version}\n")
    (folder / "index.html").write_text(f"<!DOCTYPE html><title>{version}</title>\n")
    files = sorted(path.relative_to(folder).as_posix() for path in folder.rglob("*") if path.is_file())
    (folder / "SHA256SUMS").write_text("".join(
        f"{hashlib.sha256((folder / name).read_bytes()).hexdigest()}  {name}\n" for name in files))
    return folder


def snapshot(address):
    return {path.relative_to(address).as_posix(): path.read_bytes() if path.is_file() else None
            for path in sorted(address.rglob("*"))}


class Publish(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.top = pathlib.Path(self.scratch.name)
        self.address = self.top / "host/releases"

    def tearDown(self):
        self.scratch.cleanup()

    def publish(self, release):
        return subprocess.run([PUBLISH, release, self.address], capture_output=True, text=True)

    def release(self, version, date):
        return make_release(self.top / "made" / version, version, date)

    def listed_versions(self):
        page = (self.address / "index.html").read_text()
        return re.findall(r'<tr><th scope="row"><a href="([\d.]+)/">', page)

    def test_versions_in_version_order_whatever_the_order_published(self):
        for version, date in (("1.0.9", "2027-03-01"), ("1.0.10", "2027-04-01"), ("1.0.2", "2027-01-15"),
                              ("1.0.11", "2027-05-01")):
            published = self.publish(self.release(version, date))
            self.assertEqual(published.returncode, 0, published.stderr)
        # 1.0.11 last, then 1.0.9 after it: 1.0.11 stays the newest everywhere.
        published = self.publish(self.release("1.0.8", "2027-02-01"))
        self.assertEqual(published.returncode, 0, published.stderr)
        self.assertEqual(self.listed_versions(), ["1.0.11", "1.0.10", "1.0.9", "1.0.8", "1.0.2"])
        self.assertEqual(json.loads((self.address / "scoop/triangletool.json").read_text())["version"], "1.0.11")
        page = (self.address / "index.html").read_text()
        self.assertIn('The newest is <a href="1.0.11/">1.0.11</a>', page)
        self.assertIn('<time datetime="2027-02-01">2027-02-01</time>', page)
        for version in ("1.0.11", "1.0.8"):
            for link in ("RELEASE-NOTES.md", f"triangletool-{version}.tar.gz"):
                self.assertIn(f'href="{version}/{link}"', page)
        self.assertNotRegex(page, r"<script|<style|style=|\son[a-z]+=")

    def test_each_release_byte_for_byte_readable_by_all(self):
        made = self.release("1.0.0", "2026-12-22")
        (made / "RELEASE-NOTES.md").chmod(0o600)
        published = self.publish(made)
        self.assertEqual(published.returncode, 0, published.stderr)
        self.assertEqual(snapshot(self.address / "1.0.0"), snapshot(made))
        for path in [self.address, *self.address.rglob("*")]:
            self.assertEqual(path.stat().st_mode & 0o777, 0o755 if path.is_dir() else 0o644, path)
        self.assertEqual(sorted(path.name for path in self.address.parent.iterdir()), ["releases"],
                         "publish-release left its scratch folder beside the address")

    def test_refusals_leave_the_address_as_it_was(self):
        self.assertEqual(self.publish(self.release("1.0.1", "2027-01-02")).returncode, 0)
        before = snapshot(self.address)
        damaged = self.release("1.0.2", "2027-01-03")
        (damaged / "triangletool-1.0.2-web.tar.gz").write_text("changed\n")
        unlisted = self.release("1.0.3", "2027-01-04")
        (unlisted / "extra.txt").write_text("not in SHA256SUMS\n")
        cases = [
            ("a version the address holds", make_release(self.top / "again/1.0.1", "1.0.1", "2027-01-09"),
             "already holds 1.0.1"),
            ("a changed file", damaged, "changed: triangletool-1.0.2-web.tar.gz"),
            ("a file SHA256SUMS does not list", unlisted, "not in SHA256SUMS: extra.txt"),
            ("a folder that is no release", self.top, "no one source tarball"),
        ]
        for what, release, said in cases:
            with self.subTest(what):
                refused = self.publish(release)
                self.assertEqual(refused.returncode, 1, refused.stdout)
                self.assertIn(said, refused.stderr)
                self.assertEqual(snapshot(self.address), before)
                self.assertEqual(sorted(path.name for path in self.address.parent.iterdir()), ["releases"])


unittest.main(verbosity=2)
