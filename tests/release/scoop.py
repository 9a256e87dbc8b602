#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Scoop's reading of a release address, by Scoop's own rules, against a real server.

usage: scoop.py SERVER_URL RELEASE_BASE README OLD_MANIFEST NEWEST_VERSION

RELEASE_BASE is the address the manifests name (https://triangletool.org/releases); it
is served at SERVER_URL, so every URL under it is fetched from there. Three users of
the address are played:

- a user who runs the README's `scoop install URL`, and later `scoop update`, which
  reads the manifest again from that URL: both must get NEWEST_VERSION, and the zip
  its manifest names must have its hash;
- a bucket's maintainer whose copy is OLD_MANIFEST (the release before): Scoop's
  checkver (jsonpath, or a regex's first match unless "reverse") must find
  NEWEST_VERSION, and its autoupdate ($version in the URL; the hash found in a text
  file by a regex in which $sha256 stands for 64 hex digits and $url, $baseurl and
  $basename for their values, regex-escaped; matched as PowerShell's -match does,
  without regard to case) must give the newest manifest's URL and the zip's hash.
"""
import hashlib
import io
import json
import re
import sys
import urllib.request
import zipfile

server, base, readme, old_path, newest = sys.argv[1].rstrip("/"), sys.argv[2].rstrip("/"), *sys.argv[3:6]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def fetch(url):
    if not url.startswith(base + "/"):
        fail(f"{url} is not under the release address {base}")
    local = server + url[len(base):]
    try:
        with urllib.request.urlopen(local) as answer:
            return answer.read()
    except OSError as error:
        fail(f"{url} (served as {local}): {error}")


def version_key(version):
    return tuple(int(part) for part in version.split("."))


def json_path(document, path):
    """The subset of JSONPath that a manifest here may use: $.key.key..."""
    if not re.fullmatch(r"\$(\.[A-Za-z_][A-Za-z0-9_]*)+", path):
        fail(f"the jsonpath {path} is more than this check reads ($.key.key...)")
    value = document
    for key in path.split(".")[1:]:
        if not isinstance(value, dict) or key not in value:
            fail(f"the jsonpath {path} finds nothing")
        value = value[key]
    return str(value)


def substitute(text, values, escape):
    for name in sorted(values, key=len, reverse=True):
        text = text.replace(name, re.escape(values[name]) if escape else values[name])
    left = re.findall(r"\$[A-Za-z]+", text)
    if left:
        fail(f"{text} uses {', '.join(left)}, which this check does not substitute")
    return text


def check_zip(manifest, who):
    data = fetch(manifest["url"])
    digest = hashlib.sha256(data).hexdigest()
    if digest != manifest["hash"].lower():
        fail(f"{who}: {manifest['url']} has the SHA-256 {digest}, the manifest says {manifest['hash']}")
    names = zipfile.ZipFile(io.BytesIO(data)).namelist()
    if manifest["bin"] not in names:
        fail(f"{who}: the zip holds {names}, not the manifest's bin {manifest['bin']}")
    return digest


# The user: the README's command, then scoop update from the same URL.
commands = re.findall(r"scoop install (\S+?)`", open(readme, encoding="utf-8").read())
if len(commands) != 1:
    fail(f"the README gives {len(commands)} scoop install commands: {commands}")
install_url = commands[0]
if re.search(r"/\d+(\.\d+)+/", install_url):
    fail(f"the README installs from {install_url}, which names a version: scoop update would read it for ever")
installed = json.loads(fetch(install_url))
if installed["version"] != newest:
    fail(f"scoop install {install_url} gives {installed['version']}, not the newest, {newest}")
zip_hash = check_zip(installed, f"scoop install {install_url}")
print(f"scoop install {install_url}: {newest}, its zip's hash as the manifest gives it")

# The bucket's maintainer: checkver and autoupdate from the older manifest.
old = json.load(open(old_path, encoding="utf-8"))
if version_key(old["version"]) >= version_key(newest):
    fail(f"the older manifest is at {old['version']}, not before {newest}")
checkver = old["checkver"]
if isinstance(checkver, str):
    checkver = {"regex": checkver}
page = fetch(checkver.get("url", old["homepage"])).decode("utf-8")
jsonpath = checkver.get("jsonpath") or checkver.get("jp")
found = json_path(json.loads(page), jsonpath) if jsonpath else None
regex = checkver.get("regex") or checkver.get("re")
if regex:
    matches = list(re.finditer(regex, found if found is not None else page))
    if not matches:
        fail(f"checkver's regex {regex} matches nothing at {checkver.get('url')}")
    match = matches[-1] if checkver.get("reverse") is True else matches[0]
    found = match.group(1) if match.re.groups else match.group("version")
if found != newest:
    fail(f"checkver from {old['version']} finds {found!r} at {checkver.get('url')}, not the newest, {newest}")

autoupdate = old["autoupdate"]
url = substitute(autoupdate["url"], {"$version": found}, False)
if url != installed["url"]:
    fail(f"autoupdate gives {url}, the newest manifest {installed['url']}")
basename = url.rsplit("/", 1)[1]
values = {"$url": url, "$baseurl": url.rsplit("/", 1)[0], "$basename": basename, "$version": found}
hash_url = substitute(autoupdate["hash"]["url"], values, False)
templates = {"$md5": "([a-fA-F0-9]{32})", "$sha1": "([a-fA-F0-9]{40})", "$sha256": "([a-fA-F0-9]{64})",
             "$sha512": "([a-fA-F0-9]{128})", "$checksum": "([a-fA-F0-9]{32,128})"}
pattern = autoupdate["hash"]["regex"]
for name, template in templates.items():
    pattern = pattern.replace(name, template)
pattern = substitute(pattern, values, True)
text = fetch(hash_url).decode("utf-8")
match = re.search(pattern, text, re.IGNORECASE)
if not match:
    fail(f"autoupdate's hash regex {pattern} matches nothing in {hash_url}")
if match.group(1).lower() != zip_hash:
    fail(f"autoupdate finds the hash {match.group(1)} for {basename} in {hash_url}; the zip's is {zip_hash}")
print(f"checkver from {old['version']}: {found}; autoupdate: {url}, its hash found in {hash_url}")
