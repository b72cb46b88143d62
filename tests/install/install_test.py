#!/usr/bin/env python3
"""The installed tree works wherever it is moved and knows nothing of the sources; the Debian package holds it.

Usage: install_test.py BUILD_DIR SOURCE_DIR [InstalledTree|DebianPackage]

InstalledTree installs BUILD_DIR into a temporary prefix, moves the prefix to another folder and runs the moved
programs from a third one. DebianPackage builds the package into a temporary folder and inspects it without
installing it: control fields, file list, lintian, and the game run from the unpacked tree. Nothing here writes
into the source or build trees: other tests run beside these.
"""

import gzip
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request
from pathlib import Path

BUILD_DIR = Path()
SOURCE_DIR = Path()


def run(args, cwd, timeout=60):
    return subprocess.run([str(a) for a in args], cwd=cwd, capture_output=True, text=True, timeout=timeout)


def check_game_reaches_the_lobby(test, program, resources, scratch, cwd):
    data = scratch / "game-data"
    ran = run([program, "--headless", "--fast", "--seconds", "5", "--data-dir", data], cwd=cwd)
    test.assertEqual(ran.returncode, 0, ran.stdout + ran.stderr)
    log = (data / "logs/vornakel.log").read_text()
    test.assertIn("LobbyScene onComplete", log)
    test.assertIn("resources in " + str(resources), log)
    test.assertIn("stopped after 5", log)


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="vornakel-install-"))
        prefix = cls.scratch / "prefix"
        done = run(["cmake", "--install", BUILD_DIR, "--prefix", prefix], cwd=cls.scratch, timeout=120)
        if done.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + done.stdout + done.stderr)
        cls.tree = cls.scratch / "moved"
        prefix.rename(cls.tree)
        cls.elsewhere = cls.scratch / "elsewhere"
        cls.elsewhere.mkdir()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_layout(self):
        for part in ["bin/vornakel", "bin/vornakel-server", "share/vornakel/settings.json",
                     "share/vornakel/Config/MstItemConfig.json", "share/vornakel/Scenes/scenes.json",
                     "share/doc/vornakel/copyright"]:
            self.assertTrue((self.tree / part).is_file(), part)
        for program in ["vornakel", "vornakel-server"]:
            self.assertTrue(os.access(self.tree / "bin" / program, os.X_OK), program)
            page = gzip.decompress((self.tree / "share/man/man6" / (program + ".6.gz")).read_bytes()).decode()
            self.assertRegex(page, r'\.TH "?' + re.escape(program.upper()) + r'"? "?6"?')
            self.assertIn("--help", page.replace("\\-", "-"))
        for size in [32, 48, 64, 128, 256]:
            icon = (self.tree / f"share/icons/hicolor/{size}x{size}/apps/vornakel.png").read_bytes()
            self.assertEqual(icon[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(int.from_bytes(icon[16:20], "big"), size)

    def test_desktop_entry_is_valid(self):
        entry = self.tree / "share/applications/vornakel.desktop"
        checked = run(["desktop-file-validate", entry], cwd=self.elsewhere)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        text = entry.read_text()
        self.assertIn("\nExec=vornakel\n", text)
        self.assertIn("\nIcon=vornakel\n", text)

    def test_binaries_hold_no_source_path(self):
        for source in {str(SOURCE_DIR), os.path.realpath(SOURCE_DIR)}:
            for program in ["vornakel", "vornakel-server"]:
                data = (self.tree / "bin" / program).read_bytes()
                self.assertNotIn(source.encode(), data, f"{program} holds {source}")

    def test_moved_game_reaches_the_lobby(self):
        check_game_reaches_the_lobby(self, self.tree / "bin/vornakel", self.tree / "share/vornakel", self.scratch,
                                     self.elsewhere)

    def test_moved_server_answers_its_time(self):
        # The standalone server deciphers logins with the game's key, given in its switches file.
        data = self.scratch / "server-data"
        data.mkdir()
        key = json.loads((self.tree / "share/vornakel/settings.json").read_text())["GameEncryptoKey"]
        (data / "switches.json").write_text(json.dumps({"login_key": key}))
        server = subprocess.Popen([str(self.tree / "bin/vornakel-server"), "--port", "0", "--data-dir", str(data)],
                                  cwd=self.elsewhere, stderr=subprocess.PIPE, text=True)
        try:
            first = server.stderr.readline()
            found = re.search(r"listening on (http://127\.0\.0\.1:\d+/)", first)
            self.assertIsNotNone(found, first)
            url = found.group(1) + "gameapi/app2/vornakel/api/statistic/gettime/?token=t&"
            with urllib.request.urlopen(url, timeout=10) as answer:
                self.assertEqual(answer.status, 200)
                self.assertIsInstance(json.loads(answer.read())["time"], int)
        finally:
            server.terminate()
            server.wait(timeout=10)
            server.stderr.close()
        self.assertEqual(server.returncode, 0)

    def test_a_program_without_resources_names_every_place_it_looked(self):
        lone = self.scratch / "lone"
        (lone / "bin").mkdir(parents=True)
        game = lone / "bin/vornakel"
        os.link(self.tree / "bin/vornakel", game)  # a second name, no copy of the bytes
        places = [str(lone / "share/vornakel"), str(lone / "bin/resources")]

        for args in [["--headless", "--fast", "--seconds", "1", "--data-dir", self.scratch / "lone-data"],
                     ["--version"]]:
            ran = run([game] + args, cwd=self.elsewhere)
            self.assertEqual(ran.returncode, 1, ran.stdout + ran.stderr)
            lines = [line for line in ran.stderr.splitlines() if "no resources found" in line]
            self.assertEqual(len(lines), 1, ran.stderr)
            for place in places:
                self.assertIn(place, lines[0])

        # A folder given with --resources is the only place looked at.
        given = run([game, "--version", "--resources", self.scratch], cwd=self.elsewhere)
        self.assertEqual(given.returncode, 1, given.stdout + given.stderr)
        self.assertIn(str(self.scratch), given.stderr)
        self.assertNotIn(places[0], given.stderr)

        ran = run([game, "--headless", "--fast", "--seconds", "1", "--resources", self.tree / "share/vornakel",
                   "--data-dir", self.scratch / "lone-data"], cwd=self.elsewhere)
        self.assertEqual(ran.returncode, 0, ran.stdout + ran.stderr)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="vornakel-package-"))
        made = run(["cpack", "-G", "DEB", "--config", BUILD_DIR / "CPackConfig.cmake", "-B", cls.scratch / "out"],
                   cwd=cls.scratch, timeout=120)
        if made.returncode != 0:
            raise AssertionError("cpack failed:\n" + made.stdout + made.stderr)
        packages = list((cls.scratch / "out").glob("vornakel_*.deb"))
        if len(packages) != 1:
            raise AssertionError(f"expected one package, found {packages}")
        cls.package = packages[0]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_depends_on_computed_libraries_and_on_the_font_and_the_link_opener(self):
        depends = run(["dpkg-deb", "-f", self.package, "Depends"], cwd=self.scratch).stdout
        names = {part.split()[0] for part in depends.split(",") if part.strip()}
        for name in ["fonts-wqy-microhei", "xdg-utils", "libc6", "libsdl2-2.0-0", "libsqlite3-0", "libcurl4"]:
            self.assertIn(name, names, depends)
        self.assertEqual(run(["dpkg-deb", "-f", self.package, "Section"], cwd=self.scratch).stdout.strip(), "games")

    def test_files_lie_where_debian_wants_them(self):
        listing = run(["dpkg-deb", "-c", self.package], cwd=self.scratch).stdout
        files = {line.split()[-1].lstrip(".") for line in listing.splitlines()}
        for path in ["/usr/games/vornakel", "/usr/games/vornakel-server", "/usr/share/vornakel/settings.json",
                     "/usr/share/applications/vornakel.desktop", "/usr/share/icons/hicolor/256x256/apps/vornakel.png",
                     "/usr/share/man/man6/vornakel.6.gz", "/usr/share/man/man6/vornakel-server.6.gz",
                     "/usr/share/doc/vornakel/copyright", "/usr/share/doc/vornakel/changelog.gz"]:
            self.assertIn(path, files)
        self.assertFalse([f for f in files if f.startswith("/usr/bin")], listing)

    def test_lintian_finds_no_error_or_warning(self):
        checked = run(["lintian", "--fail-on", "error,warning", self.package], cwd=self.scratch, timeout=120)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_unpacked_game_reaches_the_lobby(self):
        unpacked = self.scratch / "unpacked"
        extracted = run(["dpkg-deb", "-x", self.package, unpacked], cwd=self.scratch)
        self.assertEqual(extracted.returncode, 0, extracted.stderr)
        elsewhere = self.scratch / "elsewhere"
        elsewhere.mkdir()
        check_game_reaches_the_lobby(self, unpacked / "usr/games/vornakel", unpacked / "usr/share/vornakel",
                                     self.scratch, elsewhere)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    BUILD_DIR, SOURCE_DIR = Path(sys.argv[1]), Path(sys.argv[2])
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
