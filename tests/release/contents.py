#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a release holds, file by file, read as its users' tools read it: tar and gzip
for the tarballs, the Debian control files, YAML for winget, JSON for Scoop.

usage: contents.py RELEASE_DIR SOURCE_DIR
"""
import gzip
import hashlib
import io
import json
import pathlib
import re
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

import yaml

RELEASE = pathlib.Path(sys.argv.pop(1))
SOURCE = pathlib.Path(sys.argv.pop(1))
# The release address, under which each release has a folder of its own.
BASE_URL = "https://triangletool.org/releases"


def field(name):
    return subprocess.run(["dpkg-parsechangelog", "-l", SOURCE / "debian/changelog", "-S", name],
                          check=True, capture_output=True, text=True).stdout.strip()


VERSION = field("Version")
UPSTREAM = VERSION.rsplit("-", 1)[0]
EPOCH = int(field("Timestamp"))
TARBALL = f"triangletool-{UPSTREAM}.tar.gz"
ZIP = f"triangletool-{UPSTREAM}-windows-x64.zip"
SETUP = f"triangletool-{UPSTREAM}-windows-x64-setup.exe"
WINGET = "TriangleTool.Triangletool"
FOLDER = f"{BASE_URL}/{UPSTREAM}"


def changelog_items():
    """The newest entry's items, each with its further lines joined to it."""
    items = []
    for line in field("Changes").splitlines()[2:]:
        text = line.strip()
        if text.startswith("* "):
            items.append(text[2:])
        elif items and text not in ("", "."):
            items[-1] += " " + text
    return items


def sha256(name):
    return hashlib.sha256((RELEASE / name).read_bytes()).hexdigest()


def gzip_header_is_bare(data):
    # RFC 1952: flags at byte 3 (FNAME is 8), the time in bytes 4 to 7.
    return data[:2] == b"\x1f\x8b" and not data[3] & 8 and data[4:8] == b"\0\0\0\0"


class Release(unittest.TestCase):
    def test_exactly_the_files_of_a_release(self):
        expected = {
            TARBALL, f"triangletool_{UPSTREAM}.orig.tar.gz", f"triangletool_{VERSION}.debian.tar.xz",
            f"triangletool_{VERSION}.dsc", f"triangletool_{VERSION}_amd64.deb",
            f"triangletool-dbgsym_{VERSION}_amd64.deb", f"triangletool_{VERSION}_amd64.buildinfo",
            f"triangletool_{VERSION}_amd64.changes", ZIP, SETUP, f"triangletool-{UPSTREAM}-web.tar.gz",
            f"triangletool-{UPSTREAM}.cdx.json", "SHA256SUMS", "RELEASE-NOTES.md", "index.html",
            f"winget/{WINGET}.yaml", f"winget/{WINGET}.locale.en-US.yaml", f"winget/{WINGET}.installer.yaml",
            "scoop/triangletool.json",
        }
        found = {str(path.relative_to(RELEASE)) for path in RELEASE.rglob("*") if path.is_file()}
        self.assertEqual(found, expected)
        # As a host serves them, whatever the releaser's umask.
        for path in [RELEASE, *RELEASE.rglob("*")]:
            self.assertEqual(path.stat().st_mode & 0o7777, 0o755 if path.is_dir() else 0o644, path)

    def test_the_upstream_tarball_is_the_commits_files_as_debian_takes_them(self):
        data = (RELEASE / TARBALL).read_bytes()
        self.assertTrue(gzip_header_is_bare(data), "the tarball's gzip header carries a name or a time")
        self.assertEqual(data, (RELEASE / f"triangletool_{UPSTREAM}.orig.tar.gz").read_bytes())
        with tarfile.open(fileobj=io.BytesIO(data)) as tar:
            members = tar.getmembers()
        names = [member.name for member in members]
        self.assertEqual(names, sorted(names, key=lambda name: name.split("/")), "the tarball is not sorted by name")
        self.assertTrue(all(name == f"triangletool-{UPSTREAM}" or name.startswith(f"triangletool-{UPSTREAM}/")
                            for name in names))
        for member in members:
            self.assertEqual((member.uid, member.gid, int(member.mtime)), (0, 0, EPOCH), member.name)
        committed = subprocess.run(["git", "-C", SOURCE, "ls-tree", "-r", "--name-only", "HEAD"], check=True,
                                   capture_output=True, text=True).stdout.split()
        files = sorted(member.name.split("/", 1)[1] for member in members if member.isfile())
        self.assertEqual(files, sorted(committed))

    def test_the_page_sits_beside_its_compressed_copies(self):
        data = (RELEASE / f"triangletool-{UPSTREAM}-web.tar.gz").read_bytes()
        self.assertTrue(gzip_header_is_bare(data))
        with tarfile.open(fileobj=io.BytesIO(data)) as tar:
            files = {member.name: tar.extractfile(member).read() for member in tar.getmembers() if member.isfile()}
            self.assertTrue(all(member.uid == 0 and int(member.mtime) == EPOCH for member in tar.getmembers()))
            # Readable by all, executable by none, as a host serves them.
            for member in tar.getmembers():
                self.assertEqual(member.mode, 0o755 if member.isdir() else 0o644, member.name)
        top = f"triangletool-{UPSTREAM}-web/"
        self.assertIn(top + "index.html", files)
        compressible = [name for name in files if re.search(r"\.(html|css|js|json|webmanifest|svg|wasm)$", name)]
        self.assertTrue(any(name.endswith(".wasm") for name in compressible))
        for name in compressible:
            self.assertEqual(gzip.decompress(files[name + ".gz"]), files[name], name + ".gz")
            self.assertTrue(gzip_header_is_bare(files[name + ".gz"]), name + ".gz")
            unpacked = subprocess.run(["brotli", "-d", "-c"], input=files[name + ".br"], check=True,
                                      capture_output=True).stdout
            self.assertEqual(unpacked, files[name], name + ".br")

    def test_each_download_carries_the_licences_of_what_it_holds(self):
        licence = (SOURCE / "LICENSE").read_bytes()
        # The Windows program links GCC's and mingw-w64's runtime statically.
        with zipfile.ZipFile(RELEASE / ZIP) as archive:
            self.assertEqual(sorted(archive.namelist()), ["LICENSE.txt", "THIRD-PARTY-NOTICES.txt", "Triangletool.exe"])
            self.assertEqual(archive.read("LICENSE.txt"), licence)
            notices = archive.read("THIRD-PARTY-NOTICES.txt").decode()
        for awaited in ("GCC RUNTIME LIBRARY EXCEPTION", "mingw-w64-libraries/winpthreads"):
            self.assertIn(awaited, notices)
        # The page's loader and .wasm are Emscripten's runtime around the model; the
        # deploy files go with the page.
        with tarfile.open(RELEASE / f"triangletool-{UPSTREAM}-web.tar.gz") as tar:
            top = f"triangletool-{UPSTREAM}-web/"
            read = lambda name: tar.extractfile(top + name).read()  # noqa: E731
            self.assertEqual(read("LICENSE.txt"), licence)
            self.assertIn(b"The Emscripten Authors", read("THIRD-PARTY-NOTICES.txt"))
            for name in ("nginx.conf", "Caddyfile", "precompress.sh"):
                self.assertEqual(read("deploy/" + name), (SOURCE / "web/deploy" / name).read_bytes(), name)

    def test_the_desktop_program_is_built_with_every_hardening_flag(self):
        # hardening-check cannot tell these flags from a binary; each unit's DW_AT_producer
        # in the debug symbols records what it was compiled with.
        with tempfile.TemporaryDirectory() as root:
            subprocess.run(["dpkg-deb", "-x", RELEASE / f"triangletool-dbgsym_{VERSION}_amd64.deb", root], check=True)
            symbols = [path for path in pathlib.Path(root).rglob("*.debug")]
            self.assertEqual(len(symbols), 1, symbols)
            info = subprocess.run(["readelf", "--debug-dump=info", "--dwarf-depth=1", symbols[0]],
                                  check=True, capture_output=True, text=True).stdout
        units = [line.split("): ", 1)[-1] for line in info.splitlines() if "DW_AT_producer" in line]
        ours = [unit for unit in units if unit.startswith("GNU C++")]
        self.assertGreaterEqual(len(ours), 20, units)
        for unit in ours:
            for flag in ("-fstack-clash-protection", "-fcf-protection=full", "-fstack-protector-strong"):
                self.assertIn(flag, unit.split())

    def test_sha256sums_hashes_every_other_file(self):
        lines = (RELEASE / "SHA256SUMS").read_text().splitlines()
        listed = {}
        for line in lines:
            digest, name = line.split("  ", 1)
            listed[name] = digest
        others = {str(path.relative_to(RELEASE)) for path in RELEASE.rglob("*")
                  if path.is_file() and path.name != "SHA256SUMS" and path.suffix != ".asc"}
        self.assertEqual(set(listed), others)
        for name, digest in listed.items():
            self.assertEqual(digest, sha256(name), name)

    def test_the_debian_files_name_one_another_by_their_hashes(self):
        dsc = (RELEASE / f"triangletool_{VERSION}.dsc").read_text()
        self.assertIn(f"Version: {VERSION}", dsc)
        self.assertIn("Format: 3.0 (quilt)", dsc)
        changes = (RELEASE / f"triangletool_{VERSION}_amd64.changes").read_text()
        for text, names in ((dsc, [f"triangletool_{UPSTREAM}.orig.tar.gz", f"triangletool_{VERSION}.debian.tar.xz"]),
                            (changes, [f"triangletool_{VERSION}.dsc", f"triangletool_{VERSION}_amd64.deb",
                                       f"triangletool-dbgsym_{VERSION}_amd64.deb",
                                       f"triangletool_{VERSION}_amd64.buildinfo"])):
            for name in names:
                self.assertRegex(text, rf"\n {sha256(name)} \d+ {re.escape(name)}\n", name)
        buildinfo = (RELEASE / f"triangletool_{VERSION}_amd64.buildinfo").read_text()
        self.assertIn(f"Source: triangletool\n", buildinfo)
        self.assertRegex(buildinfo, r"\nBuild-Date: .*\n")

    def test_the_notes_give_the_changes_and_every_download_with_its_size(self):
        notes = (RELEASE / "RELEASE-NOTES.md").read_text()
        for item in changelog_items():
            self.assertIn(f"- {item}\n", notes)
        for path in RELEASE.iterdir():
            if path.is_file() and path.name not in ("SHA256SUMS", "RELEASE-NOTES.md", "index.html"):
                self.assertIn(f"| [{path.name}]({FOLDER}/{path.name}) | {path.stat().st_size:,} |", notes)
        self.assertIn("sha256sum --check", notes)
        self.assertIn("gpg --verify SHA256SUMS.asc SHA256SUMS", notes)

    def test_the_folders_page_opens_on_a_host_that_lists_no_folders(self):
        page = (RELEASE / "index.html").read_text()
        for item in changelog_items():
            self.assertIn(f"<li>{item}</li>", page)
        for path in RELEASE.rglob("*"):
            name = str(path.relative_to(RELEASE))
            # SHA256SUMS and the signatures come after the page, which names SHA256SUMS alone.
            if path.is_file() and name not in ("index.html", "SHA256SUMS") and path.suffix != ".asc":
                self.assertIn(f'<a href="{name}">{name}</a></td><td>{path.stat().st_size:,}</td>', page)
        self.assertIn('<a href="../">Every release</a>', page)
        self.assertNotRegex(page, r"<script|<style|style=|\son[a-z]+=")

    def test_the_winget_manifests(self):
        folder = RELEASE / "winget"
        version = yaml.safe_load((folder / f"{WINGET}.yaml").read_text())
        locale = yaml.safe_load((folder / f"{WINGET}.locale.en-US.yaml").read_text())
        installer = yaml.safe_load((folder / f"{WINGET}.installer.yaml").read_text())
        kinds = {"version": version, "defaultLocale": locale, "installer": installer}
        for kind, manifest in kinds.items():
            self.assertEqual(manifest["ManifestType"], kind)
            self.assertEqual(manifest["PackageIdentifier"], WINGET)
            self.assertEqual(manifest["PackageVersion"], UPSTREAM)
            self.assertGreaterEqual(tuple(map(int, manifest["ManifestVersion"].split("."))), (1, 10, 0))
            header = (folder / {"version": f"{WINGET}.yaml", "defaultLocale": f"{WINGET}.locale.en-US.yaml",
                                "installer": f"{WINGET}.installer.yaml"}[kind]).read_text().splitlines()[0]
            self.assertEqual(header, f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{kind}."
                             f"{manifest['ManifestVersion']}.schema.json")
        self.assertEqual(locale["PackageLocale"], version["DefaultLocale"])
        for key in ("Publisher", "PackageName", "License", "ShortDescription"):
            self.assertTrue(locale.get(key), key)
        self.assertEqual(installer["InstallerType"], "nullsoft")
        scopes = {entry["Scope"]: entry for entry in installer["Installers"]}
        self.assertEqual(set(scopes), {"user", "machine"})
        self.assertEqual(len(installer["Installers"]), 2)
        for scope, switch in (("user", "/CurrentUser"), ("machine", "/AllUsers")):
            entry = scopes[scope]
            self.assertEqual(entry["InstallerSwitches"]["Custom"], switch)
            self.assertEqual(entry["InstallerSha256"], sha256(SETUP).upper())
            self.assertEqual(entry["InstallerUrl"], f"{FOLDER}/{SETUP}")
            self.assertEqual(entry["Architecture"], "x64")
            arp, = entry["AppsAndFeaturesEntries"]
            self.assertEqual(arp["ProductCode"], entry["ProductCode"])
            # The installer's DisplayVersion is the PackageVersion: winget's schema asks to
            # leave it out then.
            self.assertNotIn("DisplayVersion", arp)
            self.assertEqual(arp["DisplayName"], locale["PackageName"])
            self.assertEqual(arp["Publisher"], locale["Publisher"])

    def test_the_scoop_manifest(self):
        manifest = json.loads((RELEASE / "scoop/triangletool.json").read_text())
        for key in ("version", "description", "homepage", "license", "url", "hash", "bin", "shortcuts",
                    "checkver", "autoupdate"):
            self.assertIn(key, manifest)
        self.assertEqual(manifest["version"], UPSTREAM)
        self.assertEqual(manifest["url"], f"{FOLDER}/{ZIP}")
        self.assertEqual(manifest["hash"], sha256(ZIP))
        with zipfile.ZipFile(RELEASE / ZIP) as archive:
            names = archive.namelist()
        self.assertIn(manifest["bin"], names)
        self.assertTrue(all(shortcut[0] in names for shortcut in manifest["shortcuts"]))
        autoupdate = manifest["autoupdate"]
        self.assertEqual(autoupdate["url"].replace("$version", UPSTREAM), manifest["url"])
        self.assertEqual(autoupdate["hash"]["url"], "$baseurl/SHA256SUMS")
        # Scoop's variables, as Scoop fills them in, find the zip's line of SHA256SUMS.
        pattern = (autoupdate["hash"]["regex"].replace("$sha256", "([a-fA-F0-9]{64})")
                   .replace("$basename", re.escape(ZIP)))
        found = re.search(pattern, (RELEASE / "SHA256SUMS").read_text())
        self.assertEqual(found and found.group(1), sha256(ZIP))
        # checkver reads the newest version's manifest, which tools/publish-release keeps at
        # an address that names no version (tests/release/scoop.py reads it from a server).
        self.assertEqual(manifest["checkver"], {"url": f"{BASE_URL}/scoop/triangletool.json", "jsonpath": "$.version"})


unittest.main(verbosity=2)
