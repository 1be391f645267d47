#!/usr/bin/env python3
"""The corpus check's sorting of files, on figures made up here: which change
is equal, small, told or silent, when a file is refused, how a mesh in other
units compares, how a round trip is judged, and how names, layers and
colours are compared. Not run by CI:
  python3 Tornavell/bench/corpus_check_test.py
"""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corpus_check as cc  # noqa: E402


class Classify(unittest.TestCase):
    def test_thresholds_and_messages(self):
        cases = [
            (0.0, 0, [], True, "equal"),
            (1e-5, 0, [], True, "equal"),
            (2e-5, 0, [], True, "small"),
            (1e-3, 0, ["ERROR: x"], True, "small"),
            (2e-3, 0, [], True, "silent"),
            (2e-3, 0, ["WARNING: x"], True, "silent"),
            (2e-3, 0, ["ERROR: x"], True, "told"),
            (2e-3, 3, [], True, "told"),
            # Another solid count is never equal, however close the figures.
            (0.0, 0, [], False, "silent"),
        ]
        for change, status, messages, same, expected in cases:
            self.assertEqual(cc.classify(change, status, messages, same), expected, (change, status, messages, same))

    def test_refused_needs_a_reason(self):
        self.assertEqual(cc.refused({"status": 1, "messages": []}), "refused")
        self.assertEqual(cc.refused({"status": 0, "messages": ["ERROR: Failed to export x"]}), "refused")
        self.assertEqual(cc.refused({"status": 0, "messages": ["WARNING: y"]}), "silent")

    def test_relative(self):
        self.assertEqual(cc.relative(0.0, 0.0), 0.0)
        self.assertAlmostEqual(cc.relative(-1.0, 1.0), 2.0)
        self.assertAlmostEqual(cc.relative(99.0, 100.0), 0.01)


class Meshes(unittest.TestCase):
    oracle = {"triangles": 12, "area": 6.0, "box": [-0.5, -0.5, -0.5, 0.5, 0.5, 0.5]}
    # A box 10 x 20 x 30 mm, not centred: its axes cannot be told apart by
    # their extents sorted, nor its place by its size.
    brick = {"triangles": 12, "area": 2200.0, "box": [0.0, 0.0, 0.0, 10.0, 20.0, 30.0]}

    def test_a_file_of_unknown_unit_is_scaled_by_the_nearest_usual_unit(self):
        ours = {"triangles": 12, "area": 6e6, "box": [-500.0, -500.0, -500.0, 500.0, 500.0, 500.0]}
        self.assertLess(cc.mesh_change(ours, dict(self.oracle), None), 1e-12)
        self.assertEqual(ours["scale"], 1000.0)

    def test_a_turned_axis_a_mirror_or_a_shift_is_a_change(self):
        # Each has the brick's triangles, area and extents: sorted, the
        # extents agree; axis by axis, they do not.
        cases = [
            ("Y up read as drawn, (x, y, z) -> (x, -z, y)", [0.0, -30.0, 0.0, 10.0, 0.0, 20.0]),
            ("two axes swapped", [0.0, 0.0, 0.0, 10.0, 30.0, 20.0]),
            ("mirrored in x", [-10.0, 0.0, 0.0, 0.0, 20.0, 30.0]),
            ("shifted", [5.0, 0.0, 0.0, 15.0, 20.0, 30.0]),
        ]
        for what, box in cases:
            self.assertGreater(cc.mesh_change(dict(self.brick, box=box), dict(self.brick)), 1e-3, what)
        # A flat mesh turned out of its plane too.
        flat = {"triangles": 2, "area": 1.0, "box": [0.0, 0.0, 0.0, 1.0, 1.0, 0.0]}
        turned = {"triangles": 2, "area": 1.0, "box": [0.0, 0.0, 0.0, 1.0, 0.0, 1.0]}
        self.assertGreater(cc.mesh_change(turned, flat), 1e-3)
        self.assertLess(cc.mesh_change(dict(self.brick), dict(self.brick)), 1e-12)

    def test_a_known_unit_is_not_guessed(self):
        # A glTF output is in metres: read back in millimetres it is the
        # source. A file of inches written 25.4 times too large is a change
        # once the units are known; a guess among the usual units takes it
        # out.
        got = dict(self.brick, area=2200.0e-6, box=[v / 1000.0 for v in self.brick["box"]])
        scale = cc.FRAME_SCALES["glb"]
        got = dict(got, area=got["area"] * scale ** 2, box=[v * scale for v in got["box"]])
        self.assertLess(cc.mesh_change(got, dict(self.brick), 1.0), 1e-9)
        inches = dict(self.brick, area=2200.0 * 25.4 ** 2, box=[v * 25.4 for v in self.brick["box"]])
        self.assertGreater(cc.mesh_change(dict(inches), dict(self.brick), 1.0), 0.5)
        self.assertLess(cc.mesh_change(dict(inches), dict(self.brick), None), 1e-9)

    def test_a_lost_triangle_or_a_stretch_is_seen(self):
        lost = {"triangles": 11, "area": 5.5e6, "box": [-500.0, -500.0, -500.0, 500.0, 500.0, 500.0]}
        self.assertGreater(cc.mesh_change(lost, dict(self.oracle), None), 1e-3)
        stretched = {"triangles": 12, "area": 6e6, "box": [-500.0, -500.0, -500.0, 500.0, 500.0, 600.0]}
        self.assertGreater(cc.mesh_change(stretched, dict(self.oracle), None), 1e-3)

    def test_triangles_of_no_area_are_not_counted(self):
        ours = {"triangles": 12, "degenerate": 0, "area": 6e6, "box": [-500.0, -500.0, -500.0, 500.0, 500.0, 500.0]}
        theirs = dict(self.oracle, triangles=14, degenerate=2)
        self.assertLess(cc.mesh_change(ours, theirs, None), 1e-12)
        self.assertGreater(cc.mesh_change(ours, dict(self.oracle, triangles=14), None), 1e-3)

    def test_a_triangle_of_no_area_on_one_side_alone_is_no_change(self):
        # pycollada counts 6 of the source's 1000 triangles of no area, 5 of
        # our single-precision output's 1000.
        theirs = dict(self.brick, triangles=1000, degenerate=6)
        self.assertLess(cc.mesh_change(dict(self.brick, triangles=1000, degenerate=5), dict(theirs)), 1e-12)
        # An STL output leaves those of no area out: 994 of them are the rest.
        self.assertLess(cc.mesh_change(dict(self.brick, triangles=994, degenerate=0), dict(theirs)), 1e-12)
        self.assertGreater(cc.mesh_change(dict(self.brick, triangles=990, degenerate=0), dict(theirs)), 1e-3)

    def test_y_up_outputs_are_compared_z_up(self):
        # A column 1 m along the file's +Y in GLB (metres) is 1000 mm along z.
        runner = cc.Runner.__new__(cc.Runner)
        cc_assimp = cc.assimp_figures
        try:
            cc.assimp_figures = lambda r, p, w: {"read": True, "triangles": 2, "area": 1.0, "box": [0.0, 0.0, 0.0, 0.1, 1.0, 0.0]}
            for name, box in (("a.glb", [0.0, 0.0, 0.0, 100.0, 0.0, 1000.0]), ("a.x3d", [0.0, 0.0, 0.0, 100.0, 0.0, 1000.0]),
                              ("a.obj", [0.0, 0.0, 0.0, 0.1, 1.0, 0.0])):
                self.assertEqual(cc.mesh_figures(runner, name, "/tmp")["box"], box, name)
        finally:
            cc.assimp_figures = cc_assimp

    def test_box_outside(self):
        loose = [0.0, 0.0, 0.0, 10.0, 10.0, 10.0]
        self.assertEqual(cc.box_outside([1.0, 1.0, 1.0, 9.0, 9.0, 9.0], loose), 0.0)
        self.assertGreater(cc.box_outside([1.0, 1.0, 1.0, 9.0, 9.0, 11.0], loose), 0.05)

    def test_readers_and_sources(self):
        cases = [("a.wrl", "mesh", "coin"), ("a.WRL", "mesh", "coin"), ("a.wrl.gz", "mesh", "coin"),
                 ("a.wrz", "mesh", "coin"), ("a.dae", "mesh", "pycollada"), ("a.obj", "mesh", "assimp"),
                 ("a.dxf", "dxf", "ezdxf"), ("a.gz", None, "assimp")]
        for name, kind, reader in cases:
            self.assertEqual((cc.kind_of(name), cc.mesh_reader(cc.suffix_of(name))), (kind, reader), name)

    def test_a_format_not_read_is_counted_refused_in_its_words(self):
        self.assertEqual([cc.kind_of(n) for n in ("a.x3dv", "a.X3D", "a.amf", "a.glb", "a.txt")],
                         ["unread", "unread", "unread", "unread", None])
        runner = cc.Runner.__new__(cc.Runner)
        words = "ERROR: X3D files are not read by the converter; it writes X3D only"
        runner.convert = lambda source, outs, work: {"status": 1, "messages": ["ERROR: Failed to import a.x3dv. Exiting", words]}
        record = cc.check_unread(runner, "a.x3dv", "/tmp")
        self.assertEqual((record["class"], record["refusal"]), ("refused", words))
        record["file"] = "a.x3dv"
        self.assertIn(words, cc.markdown([record], False))
        self.assertIn("1 files: 0 equal, 0 small, 0 told, 0 silent, 1 refused", cc.summary("x", [record]))

    def test_a_file_refused_by_its_extension_is_refused(self):
        conv = {"status": 1, "messages": ["ERROR: Failed to import a.wrl.gz. Exiting",
                                          "ERROR: No installed plug-in reads files with the extension \".gz\""]}
        self.assertTrue(cc.refused_by_extension(conv))
        self.assertFalse(cc.refused_by_extension({"status": 1, "messages": ["ERROR: the file is damaged"]}))


class Coin(unittest.TestCase):
    # vrml_coin_oracle's output: an object over several lines; a shape of
    # lines alone is no part of what an STL output holds.
    OUTPUT = """{"shapes": [
  {"triangles": 2, "lines": 0, "area": 0.5, "diffuse": [1,0,0], "box": [0,0,0,1,1,0]},
  {"triangles": 0, "lines": 3, "area": 0, "diffuse": null, "box": [-5,-5,-5,5,5,5]}],
 "count": 2, "triangles": 2, "area": 0.5, "lines": 3, "box": [-5,-5,-5,5,5,5]}
"""

    def runner(self, status, text):
        runner = cc.Runner.__new__(cc.Runner)
        runner.coin, runner.home = "vrml_coin_oracle", "/nonexistent"
        runner.run = lambda *a, **k: (status, text, 0.0)
        return runner

    def test_figures_in_millimetres_of_the_shapes_with_triangles(self):
        got = cc.mesh_figures(self.runner(0, self.OUTPUT), "a.wrl", "/tmp")
        self.assertEqual((got["reader"], got["triangles"], got["colours"]), ("coin", 2, ["#FF0000"]))
        # VRML is +Y up: the box is compared in the model's Z-up frame.
        self.assertEqual(got["box"], [0.0, 0.0, 0.0, 1000.0, 0.0, 1000.0])
        self.assertAlmostEqual(got["area"], 0.5e6)

    def test_a_file_coin_cannot_read(self):
        got = cc.coin_figures(self.runner(1, "vrml_coin_oracle: Coin cannot read a.wrl\nCoin read error: Unknown field"),
                              "a.wrl", "/tmp")
        self.assertFalse(got["read"])
        self.assertIn("Unknown field", got["error"])

    def test_a_file_read_with_errors_in_what_it_inlines(self):
        # Coin leaves out an Inline file it cannot read and reads the rest:
        # such a reading lacks a part of the model and judges nothing.
        partial = self.OUTPUT.replace('"box": [-5,-5,-5,5,5,5]}\n', '"box": [-5,-5,-5,5,5,5], "inlines_unread": 1}\n') + (
            "Coin read error: Unknown field \"alphaChannel\" in \"VRMLImageTexture\"\n"
            "Coin read error: Unable to read Inline file: ``head.wrl''\n")
        got = cc.coin_figures(self.runner(0, partial), "a.wrl", "/tmp")
        self.assertFalse(got["read"])
        self.assertIn("Unable to read Inline file", got["error"])
        # A texture Coin cannot find is no part of the geometry.
        whole = self.OUTPUT.replace('"box": [-5,-5,-5,5,5,5]}\n', '"box": [-5,-5,-5,5,5,5], "inlines_unread": 0}\n') + (
            "Coin read error: Could not read texture file 'bricks.jpg'\n")
        self.assertTrue(cc.coin_figures(self.runner(0, whole), "a.wrl", "/tmp")["read"])

    def test_triangles_of_no_area_are_not_counted(self):
        # Coin draws a triangle of no area, as assimp does; the STL writer
        # leaves it out. Both ways, a mesh whose third triangle has no area:
        # an STL source against our VRML output, a VRML source against our
        # STL output.
        drawn = self.OUTPUT.replace('"count": 2, "triangles": 2,', '"count": 2, "triangles": 3, "degenerate": 1,')
        coin = cc.coin_figures(self.runner(0, drawn), "a.wrl", "/tmp")
        assimp = {"triangles": 3, "degenerate": 1, "area": coin["area"], "box": list(coin["box"])}
        stl = {"triangles": 2, "degenerate": 0, "area": coin["area"], "box": list(coin["box"])}
        self.assertLess(cc.mesh_change(dict(coin), assimp), 1e-12)
        self.assertLess(cc.mesh_change(stl, dict(coin)), 1e-12)

    def test_primitives_of_inlined_files(self):
        # Spheres, cones and cylinders drawn by a file the source inlines are
        # facets each reader chooses, as the source's own.
        files = {
            "cone.wrl": "#VRML V2.0 utf8\nShape { geometry Cone { } }\n",
            "box.wrl": "#VRML V2.0 utf8\nShape { geometry Box { } }\n",
            "sub/deep.wrl": '#VRML V2.0 utf8\nInline { url "../cone.wrl" }\n',
            "top.wrl": '#VRML V2.0 utf8\nDEF I Inline { url "sub/deep.wrl" }\n',
            "list.wrl": '#VRML V2.0 utf8\nInline { url [ "missing.wrl", "cone.wrl" ] }\n',
            "v1.wrl": '#VRML V1.0 ascii\nWWWInline { name "cone.wrl" }\n',
            "boxes.wrl": '#VRML V2.0 utf8\nInline { url "box.wrl" } # Inline { url "cone.wrl" }\n',
            "a.wrl": '#VRML V2.0 utf8\nInline { url "b.wrl" }\n',
            "b.wrl": '#VRML V2.0 utf8\nInline { url "a.wrl" }\n',
            "gone.wrl": '#VRML V2.0 utf8\nInline { url "nowhere.wrl" }\n',
        }
        cases = [("top.wrl", True), ("list.wrl", True), ("v1.wrl", True), ("cone.wrl", True),
                 ("boxes.wrl", False), ("a.wrl", False), ("gone.wrl", False)]
        with tempfile.TemporaryDirectory() as work:
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(work, name)), exist_ok=True)
                with open(os.path.join(work, name), "w") as f:
                    f.write(text)
            for name, expected in cases:
                self.assertEqual(cc.vrml_primitives(os.path.join(work, name)), expected, name)


class Dxf(unittest.TestCase):
    # A drawing of 10 straight segments 10 long and a circle of radius 10.
    oracle = {"read": True, "triangles": 0, "area": 0.0, "segments": 10, "straight_length": 100.0,
              "length": 100.0 + 20 * math.pi, "points": 0, "solids": 0, "box": [-10.0, -10.0, 0.0, 100.0, 10.0, 0.0]}

    def test_lines(self):
        circle = 20 * math.pi
        chords = 64 * 20 * math.sin(math.pi / 64)
        cases = [
            ("as drawn", 100.0 + circle, "equal"),
            ("the circle as 64 chords", 100.0 + chords, "equal"),
            ("every second segment lost", 50.0 + circle, "silent"),
            ("the circle lost", 100.0, "silent"),
            ("a segment twice", 110.0 + circle, "silent"),
        ]
        for what, length, expected in cases:
            ours = {"read": True, "triangles": 0, "area": 0.0, "length": length, "points": 0, "bodies": 0,
                    "box": list(self.oracle["box"])}
            self.assertEqual(cc.classify(cc.dxf_change(ours, self.oracle), 0, []), expected, what)

    def test_solids_without_a_body(self):
        oracle = dict(self.oracle, solids=2)
        ours = {"read": True, "length": oracle["length"], "bodies": 0, "box": []}
        self.assertEqual(cc.dxf_change(ours, oracle), 1.0)
        self.assertEqual(cc.dxf_change(dict(ours, bodies=2), oracle), 0.0)

    def test_the_oracles_faults(self):
        # A drawing ezdxf failed on in part ("faults" of corpus_dxf_oracle.py):
        # a difference is the oracle's, not silent; without faults, silent.
        ours = {"read": True, "triangles": 0, "area": 0.0, "length": 50.0, "points": 0, "bodies": 0, "box": list(self.oracle["box"])}
        runner = cc.Runner.__new__(cc.Runner)
        for faults, expected in (({"INSERT (ezdxf failed)": 1}, "oracle-fault"), ({}, "silent")):
            saved = cc.dxf_figures, cc.dxf_reading
            cc.dxf_figures = lambda *a, **k: dict(self.oracle, faults=faults)
            cc.dxf_reading = lambda *a, **k: (dict(ours), {"status": 0, "messages": []})
            try:
                self.assertEqual(cc.check_dxf(runner, "a.dxf", "/tmp", False)["class"], expected, faults)
            finally:
                cc.dxf_figures, cc.dxf_reading = saved

    def test_the_reader_console(self):
        runner = cc.Runner.__new__(cc.Runner)
        runner.dxf_driver, runner.home = "driver", "/nonexistent"
        runner.run = lambda *a, **k: (0, "[7f3dcb90f9c0] WARNING - DXF: 3 entities of type HATCH are not read\n"
                                         "{\"read\":true,\"length\":1}\n", 0.5)
        got, conv = cc.dxf_reading(runner, "a.dxf", "/tmp")
        self.assertEqual((got["length"], conv["messages"]), (1, ["WARNING: DXF: 3 entities of type HATCH are not read"]))


def solid(volume, area, x, size=10.0):
    return {"volume": volume, "area": area, "faces": 6, "box": [x, 0.0, 0.0, x + size, size, size]}


class RoundTrip(unittest.TestCase):
    source = {"read": True, "solids": 1, "faces": 6, "volume": 8000.0, "area": 2400.0}
    # An assembly of three solids side by side, as its .brep reads.
    parts = [solid(1000.0, 600.0, 0.0), solid(1000.0, 600.0, 20.0), solid(8000.0, 2400.0, 40.0, 20.0)]
    assembly = {"read": True, "solids": 3, "faces": 18, "volume": 10000.0, "area": 3600.0,
                "box": [0.0, 0.0, 0.0, 60.0, 20.0, 20.0], "solid_figures": parts}

    def back(self, parts):
        return dict(self.assembly, volume=sum(p["volume"] for p in parts), area=sum(p["area"] for p in parts),
                    solid_figures=parts)

    def test_cells(self):
        self.assertEqual(cc.roundtrip_cell(dict(self.source), self.source), "ok")
        self.assertEqual(cc.roundtrip_cell(dict(self.source, volume=-8000.0), self.source), "reversed")
        self.assertEqual(cc.roundtrip_cell(dict(self.source, area=2400.01), self.source), "area 4.2e-06")
        self.assertEqual(cc.roundtrip_cell(dict(self.source, solids=0, volume=0.0), self.source), "solids 0/1, volume 1.0e+00")
        self.assertEqual(cc.roundtrip_cell({"read": False}, self.source), "unread")
        # The kernel's reading of the written file that ran out of time read
        # nothing of it: not the writer's fault.
        self.assertEqual(cc.roundtrip_cell({"read": False, "peer_status": None}, self.source), "timeout")
        self.assertEqual(cc.roundtrip_cell({"read": False, "peer_status": 1}, self.source), "unread")

    def test_each_solid_of_an_assembly(self):
        p = self.parts
        cases = [
            ("as written", [dict(p[0]), dict(p[1]), dict(p[2])], "ok"),
            # The read-back lists its solids in another order: matched by
            # where they stand, each is its source's.
            ("in another order", [dict(p[2]), dict(p[0]), dict(p[1])], "ok"),
            # One solid 1.1e-4 off, another as much the other way: the
            # totals agree (to 0), the solids do not.
            ("one off, one back", [dict(p[0], volume=1000.11), dict(p[1], volume=999.89), dict(p[2])],
             "solid 2/3 volume 1.1e-04"),
            ("areas off", [dict(p[0], area=600.06), dict(p[1]), dict(p[2], area=2399.94)],
             "solid 1/3 area 1.0e-04"),
            # Two like solids that swap their places give the same pairs.
            ("like solids swapped", [dict(p[1], box=p[0]["box"]), dict(p[0], box=p[1]["box"]), dict(p[2])], "ok"),
            # A box wider (its surfaces written otherwise) still matches.
            ("a box wider", [dict(p[0]), dict(p[1]), solid(8000.0, 2400.0, 39.0, 21.0)], "ok"),
        ]
        for what, parts, expected in cases:
            self.assertEqual(cc.roundtrip_cell(self.back(parts), self.assembly), expected, what)
        # A frame and the panel inside it: one centre, their own boxes. The
        # read-back's centres a hair apart, the panel's nearer the source's
        # frame than its own panel, do not swap them.
        frame = {"volume": 11.1e6, "area": 0.888e6, "faces": 10, "box": [0.0, 0.0, 1050.0, 54.4, 910.2, 2460.0]}
        panel = {"volume": 10.611e6, "area": 2.1646e6, "faces": 6, "box": [20.2, 50.1, 1100.0, 34.2, 860.1, 2410.0]}
        hair = lambda part: dict(part, box=[v + 1e-9 for v in part["box"]])
        pair = dict(self.assembly, solids=2, volume=21.711e6, area=3.0526e6, box=list(frame["box"]),
                    solid_figures=[frame, hair(panel)])
        back = dict(pair, solid_figures=[dict(panel), hair(frame)])
        self.assertEqual(cc.roundtrip_cell(back, pair), "ok")
        # A single solid's figures are the totals': said once.
        one = dict(self.assembly, solids=1, volume=1000.0, area=600.0, box=list(p[0]["box"]), solid_figures=[p[0]])
        back = dict(one, volume=1000.11, solid_figures=[dict(p[0], volume=1000.11)])
        self.assertEqual(cc.roundtrip_cell(back, one), "volume 1.1e-04")
        # The totals alone, as the figures of a peer without solids' figures.
        off = self.back([dict(p[0], volume=1000.11), dict(p[1], volume=999.89), dict(p[2])])
        del off["solid_figures"]
        self.assertEqual(cc.roundtrip_cell(off, self.assembly), "ok")

    def test_reading_is_judged_solid_by_solid(self):
        # Our reading against the kernel's as round trips are judged: one
        # solid 4.8e-4 off and another as much the other way is no equal
        # reading, though the totals agree; the solids in another order are.
        p = self.parts
        cases = [
            ("as read", [dict(p[0]), dict(p[1]), dict(p[2])], 0.0),
            ("in another order", [dict(p[2]), dict(p[0]), dict(p[1])], 0.0),
            ("one off, one back", [dict(p[0], volume=1000.48), dict(p[1], volume=999.52), dict(p[2])], 4.8e-4),
        ]
        for what, parts, expected in cases:
            change, same = cc.brep_change(self.back(parts), self.assembly)
            self.assertAlmostEqual(change, expected, 9, what)
            self.assertTrue(same, what)
            self.assertEqual(cc.classify(change, 0, [], same), "equal" if expected == 0.0 else "small", what)
        # Without the solids' figures, the totals alone.
        off = self.back([dict(p[0], volume=1000.48), dict(p[1], volume=999.52), dict(p[2])])
        del off["solid_figures"]
        self.assertEqual(cc.brep_change(off, self.assembly), (0.0, True))

    def test_an_earlier_run_by_the_rules_as_they_stand(self):
        cases = [("solid 1/1 place 4.2e-05", "ok"), ("area 2.0e-06, solid 2/3 place 8.6e-03", "area 2.0e-06"),
                 ("solid 1/2 volume 1.1e-04, solid 2/2 place 5.0e-05", "solid 1/2 volume 1.1e-04"), ("unread", "unread"),
                 ("volume 2.6e-06, solid 1/1 volume 2.6e-06", "volume 2.6e-06")]
        for cell, expected in cases:
            self.assertEqual(cc.refilter_cell(cell), expected, cell)

    def test_rhino3dm_validity(self):
        cases = [(None, "ok"), ((0, 3), "ok"), ((1, 3), "invalid 1/3"), ("unread", "rhino3dm unread")]
        for rhino, expected in cases:
            self.assertEqual(cc.roundtrip_cell(dict(self.source), self.source, rhino), expected, rhino)

    def test_summary_columns(self):
        cases = [("ok", "ok"), ("area 4.2e-06", "<=1e-5"), ("volume 2.0e-05, area 1.0e-06", "<=1e-3"),
                 ("area 2.0e-03", ">1e-3"), ("faces 413/415, volume 1.0e+00", "faces"),
                 ("solids 0/1, faces 413/415", "solids"), ("reversed, area 1.0e-02", "reversed"), ("unread", "unread"),
                 ("solid 3/8 volume 1.1e-04", "<=1e-3"), ("area 2.0e-07, solid 1/2 area 2.0e-03", ">1e-3"),
                 ("invalid 1/5", "invalid"), ("area 4.2e-06, rhino3dm unread", "invalid")]
        for cell, key in cases:
            self.assertEqual(cc.roundtrip_key(cell), key, cell)


class RoundTripRun(unittest.TestCase):
    """round_trip as the check runs it: every writer's file read back,
    the 3dm one also by rhino3dm (here a made-up converter, peer and
    rhino3dm)."""

    def test_a_solid_off_and_an_invalid_object_are_cells_of_their_own(self):
        import tempfile
        source = RoundTrip.assembly
        p = RoundTrip.parts
        off = dict(source, solid_figures=[dict(p[0], volume=1000.11), dict(p[1], volume=999.89), dict(p[2])])
        rhino_text = "\n".join(["file\tx.3dm", "version\t70\t2",
                                 "object\t16\t1\t0\t0\t0,0,0,255\t0,0,0,1,1,1\t0\t0\tA",
                                 "object\t16\t0\t0\t0\t0,0,0,255\t0,0,0,1,1,1\t0\t0\tB"])

        class Fake:
            home = "/nonexistent"

            def convert(self, source_path, outputs, work):
                for out in outputs:
                    open(out, "w").close()
                return {"status": 0, "messages": []}

            def figures(self, path, **named):
                # The STEP file's solids read back off, every other as written.
                return dict(off if path.endswith(".step") else source)

            def run(self, argv, *rest, **named):
                return (0, rhino_text, 0.0) if argv[0] == "node" else (1, "", 0.0)

        with tempfile.TemporaryDirectory() as work:
            cells, _ = cc.round_trip(Fake(), os.path.join(work, "a.stp"), source, work)
        self.assertEqual({w: c for w, c in cells.items() if c != "ok"},
                         {"step": "solid 2/3 volume 1.1e-04", "3dm": "invalid 1/2"})


class PythonReaders(unittest.TestCase):
    """The two Python readers on files made here: their figures in
    millimetres, in the converter's frame."""

    @classmethod
    def setUpClass(cls):
        if not os.path.exists(cc.SYSTEM_PYTHON) or subprocess.run(
                [cc.SYSTEM_PYTHON, "-c", "import collada, ezdxf"], capture_output=True).returncode != 0:
            raise unittest.SkipTest("Debian's python3-collada and python3-ezdxf are not installed")

    def run_reader(self, script, path):
        out = subprocess.run([cc.SYSTEM_PYTHON, script, path], capture_output=True, text=True, check=True).stdout
        return json.loads(out)

    def test_collada_unit_and_up_axis(self):
        # In centimetres, Y up: a face 1 x 2 in the file's x and y (upright,
        # since y is up) and a concave L of 3 cm2 beside it, the node placed
        # 5 cm along the file's z (towards the viewer, -y when Z is up).
        dae = """<?xml version="1.0"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
<asset><unit name="centimeter" meter="0.01"/><up_axis>Y_UP</up_axis></asset>
<library_geometries><geometry id="g"><mesh>
<source id="p"><float_array id="pa" count="30">0 0 0 1 0 0 1 2 0 0 2 0  3 0 0 5 0 0 5 1 0 4 1 0 4 2 0 3 2 0</float_array>
<technique_common><accessor source="#pa" count="10" stride="3"><param name="X" type="float"/><param name="Y" type="float"/>
<param name="Z" type="float"/></accessor></technique_common></source>
<vertices id="v"><input semantic="POSITION" source="#p"/></vertices>
<polylist count="2"><input semantic="VERTEX" source="#v" offset="0"/><vcount>4 6</vcount>
<p>0 1 2 3 4 5 6 7 8 9</p></polylist></mesh></geometry></library_geometries>
<library_visual_scenes><visual_scene id="s" name="Scene"><node id="n1" name="Wall" type="NODE">
<translate>0 0 5</translate><instance_geometry url="#g"/></node>
<node id="j1" type="JOINT"/></visual_scene></library_visual_scenes>
<scene><instance_visual_scene url="#s"/></scene></COLLADA>"""
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "wall.dae")
            with open(path, "w") as f:
                f.write(dae)
            got = self.run_reader(cc.DAE_ORACLE, path)
        # Y up: (x, y, z) -> (x, -z, y); the node's z 5 cm is -50 mm in y.
        self.assertEqual((got["unit"], got["up_axis"], got["triangles"]), (0.01, "Y_UP", 6))
        for a, b in zip(got["box"], [0.0, -50.0, 0.0, 50.0, -50.0, 20.0]):
            self.assertAlmostEqual(a, b, 9)
        # The L (its corners fanned from the first would overlap) is 3 cm2.
        self.assertAlmostEqual(got["area"], 200.0 + 300.0, 6)
        # The visual scene "Scene" is no node: no name of it is looked for.
        theirs = cc.pycollada_labels(got)
        self.assertEqual((theirs["products"], theirs["placed"]), (["Wall"], ["j1"]))

    def test_dxf_drawing(self):
        script = """
import sys, ezdxf
doc = ezdxf.new("R2000", units=6)
msp = doc.modelspace()
msp.add_polyline2d([(0, 0), (1, 0), (1, 1), (0, 1)])
msp.add_lwpolyline([(2, 0, 0, 0, 1), (4, 0)], format="xyseb")
msp.add_3dface([(0, 0, 1), (1, 0, 1), (0, 1, 1), (0, 1, 1)])
block = doc.blocks.new("B")
block.add_line((0, 0), (0, 0, 2))
msp.add_blockref("B", (10, 0))
msp.add_text("not measured")
doc.saveas(sys.argv[1])
"""
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "d.dxf")
            subprocess.run([cc.SYSTEM_PYTHON, "-c", script, path], check=True)
            got = self.run_reader(cc.DXF_ORACLE, path)
        # In metres: 3 m of polyline, a half circle of radius 1 m, 2 m of
        # line placed by the insert; a triangle of 0.5 m2.
        self.assertEqual((got["unit"], got["segments"], got["triangles"]), (1000.0, 4, 1))
        self.assertAlmostEqual(got["straight_length"], 5000.0, 6)
        # ezdxf's paths draw arcs as cubic curves, within 3e-4 of them.
        self.assertLess(cc.relative(got["length"], 5000.0 + 1000.0 * math.pi), 2e-4)
        self.assertAlmostEqual(got["area"], 0.5e6, 6)
        for a, b in zip(got["box"], [0.0, -1000.0, 0.0, 10000.0, 1000.0, 2000.0]):
            self.assertAlmostEqual(a, b, 3)
        self.assertEqual(got["unmeasured"], {"TEXT": 1})

    def test_dxf_what_the_reader_does_not_read(self):
        # POINT, SOLID and the lines of a DIMENSION are not measured (the
        # reader names them at WARNING as not read); a SPLINE of two fit
        # points and an insert of z scale 0, on which ezdxf 0.18 fails, are
        # the oracle's faults.
        script = """
import sys, ezdxf
doc = ezdxf.new("R2000", units=4)
msp = doc.modelspace()
msp.add_line((0, 0), (10, 0))
msp.add_point((5, 5))
msp.add_solid([(0, 0), (1, 0), (0, 1)])
msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0)).render()
msp.add_spline(fit_points=[(0, 0), (1, 1)])
block = doc.blocks.new("B")
block.add_circle((0, 0), 1, dxfattribs={"extrusion": (1, 0, 0)})
msp.add_blockref("B", (20, 0))
doc.saveas(sys.argv[1])
"""
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "d.dxf")
            subprocess.run([cc.SYSTEM_PYTHON, "-c", script, path], check=True)
            with open(path) as f:
                text = f.read()
            # ezdxf writes no z scale of 0: the last insert's (the model
            # space's; the dimension's block holds two before it) is set here.
            at = text.rindex("AcDbBlockReference")
            at = text.index(" 30\n", at)
            at = text.index("\n", at + 4) + 1
            with open(path, "w") as f:
                f.write(text[:at] + " 43\n0.0\n" + text[at:])
            got = self.run_reader(cc.DXF_ORACLE, path)
        self.assertEqual((got["points"], got["triangles"], got["segments"]), (0, 0, 1))
        self.assertAlmostEqual(got["length"], 10.0, 9)
        self.assertEqual(got["unmeasured"],
                         {"DIMENSION": 1, "POINT": 1, "SOLID": 1, "INSERT (ezdxf failed)": 1, "SPLINE (ezdxf failed)": 1})
        self.assertEqual(got["faults"], {"INSERT (ezdxf failed)": 1, "SPLINE (ezdxf failed)": 1})
        # The block's upright circle laid flat, a segment 2 mm long there and
        # back, besides the line: a difference the oracle's faults explain.
        ours = {"read": True, "triangles": 0, "area": 0.0, "length": 14.0, "bodies": 0, "box": [0.0, -1.0, 0.0, 20.0, 1.0, 0.0]}
        self.assertEqual(cc.classify(cc.dxf_change(ours, got), 0, []), "silent")

    def test_dxf_drawing_of_no_header(self):
        # A drawing of entities alone states no unit: millimetres, as any
        # drawing without $INSUNITS (ezdxf gives it a new drawing's header,
        # in metres). A header that states no unit is the same.
        entities = "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n8\n0\n10\n0.0\n20\n0.0\n40\n1.5\n0\nENDSEC\n"
        header = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n"
        for what, text in (("no header", entities), ("a header of no unit", header + entities)):
            with tempfile.TemporaryDirectory() as work:
                path = os.path.join(work, "d.dxf")
                with open(path, "w") as f:
                    f.write(text + "0\nEOF\n")
                got = self.run_reader(cc.DXF_ORACLE, path)
            self.assertEqual(got["unit"], 1.0, what)
            self.assertLess(cc.relative(got["length"], 3.0 * math.pi), 2e-4, what)


class Assimp(unittest.TestCase):
    """assimp's reading, on a file made here: every placement applied."""

    @classmethod
    def setUpClass(cls):
        if not shutil.which("assimp"):
            raise unittest.SkipTest("assimp is not installed")

    def test_a_small_placement_is_applied(self):
        # A triangle placed 3 mm up in a glTF scene (metres): its pretransform
        # step takes a placement within 1e-2 of the identity for none.
        import base64
        import struct
        data = struct.pack("<9f", 0, 0, 0, 1, 0, 0, 0, 1, 0) + struct.pack("<3H", 0, 1, 2) + b"\0\0"
        scene = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
                 "nodes": [{"children": [1], "translation": [0, 0, 0.003]}, {"mesh": 0}],
                 "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
                 "buffers": [{"byteLength": len(data),
                              "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}],
                 "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                                 {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
                 "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                                "min": [0, 0, 0], "max": [1, 1, 0]},
                               {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}]}
        runner = cc.Runner.__new__(cc.Runner)
        runner.memory, runner.timeout = 6 * 1024 ** 3, 60
        with tempfile.TemporaryDirectory() as work:
            runner.home = work
            path = os.path.join(work, "up.gltf")
            with open(path, "w") as f:
                json.dump(scene, f)
            got = cc.assimp_figures(runner, path, work)
        self.assertEqual(got["triangles"], 1)
        self.assertAlmostEqual(got["box"][2], 0.003, 6)
        self.assertAlmostEqual(got["box"][5], 0.003, 6)


def labels(**levels):
    return {level: sorted(levels.get(level, [])) for level in cc.LEVELS}


class Console(unittest.TestCase):
    # A converter that tells an error while its line on the standard output
    # is not ended, as tornavellconv does when a writer fails.
    FAKE = "\n".join([
        "import sys",
        "sys.stdout.write('Exporting a.brep...'); sys.stdout.flush()",
        "sys.stderr.write('ERROR: Failed to export a.brep. Continuing\\n'); sys.stderr.flush()",
        "sys.stdout.write('\\nExporting a.xml...Done.\\n'); sys.stdout.flush()",
        "sys.stderr.write('Writing a.brep failed:\\n  WARNING: a full turn is used\\n'); sys.stderr.flush()",
        "sys.exit(1)"])

    def test_messages_of_the_two_streams_are_kept_whole(self):
        import tempfile
        with tempfile.TemporaryDirectory() as work:
            fake = os.path.join(work, "conv.py")
            with open(fake, "w") as f:
                f.write(self.FAKE)
            runner = cc.Runner.__new__(cc.Runner)
            runner.conv, runner.timeout, runner.memory = fake, 30, 8000000000
            runner.home = os.path.join(work, "home0")
            os.mkdir(runner.home)
            # The runner starts the converter itself; the fake one through python.
            runner.run = lambda argv, *rest, **named: cc.Runner.run(runner, [sys.executable] + argv, *rest, **named)
            got = runner.convert("in.ifc", ["a.brep", "a.xml"], work)
        self.assertEqual(got["status"], 1)
        self.assertEqual(got["messages"], ["ERROR: Failed to export a.brep. Continuing", "WARNING: a full turn is used"])


class PeerLines(unittest.TestCase):
    def test_a_name_with_a_next_line_character_stays_in_its_line(self):
        # MagJack_PoE_RJ45.step names a part with U+0085, at which
        # str.splitlines() broke the peer's JSON line and the file was an
        # error; so do U+2028 and a form feed.
        names = ["RJ45\u0085Shield", "a\u2028b", "c\x0cd"]
        line = json.dumps({"path": "m.step", "read": True, "names": names}, ensure_ascii=False)
        runner = cc.Runner.__new__(cc.Runner)
        runner.peer, runner.home = "peer", "."
        runner.run = lambda *rest, **named: (0, "kernel says hello\n" + line + "\n", 0.5)
        got = runner.figures("m.step")
        self.assertTrue(got["read"])
        self.assertEqual(got["names"], names)
        self.assertEqual(cc.messages("WARNING: part \"RJ45\u0085Shield\" kept\n"), ["WARNING: part \"RJ45\u0085Shield\" kept"])

    def test_names_with_a_next_line_character_in_the_node_readers(self):
        # rhino3dm's and web-ifc's lines carry the file's names as they are,
        # U+0085 and U+2028 too (JSON.stringify leaves them unescaped).
        text = "\n".join([
            "layer\tWand\u2028Nord\t0,0,0,255\t1\t-1",
            "object\t16\t1\t0\t0\t255,0,0,255\t0,0,0,1,1,1\t0\t0\tBox\u0085Lid",
            "look\t255,0,0,255\t0\t-1\t0\t0"])
        got = cc.rhino_labels(text)
        self.assertEqual((got["layers"], got["instances"], got["instance_colours"]),
                         (["Wand\u2028Nord"], ["Box\u0085Lid"], ["#FF0000"]))
        figures = {"products": [{"name": "Wall\u2028A", "type": "IFCWALL", "guid": "g", "volume": 1e-9,
                                 "box": [0, 0, 0, 1e-3, 1e-3, 1e-3]}]}
        runner = cc.Runner.__new__(cc.Runner)
        runner.home = "."
        runner.run = lambda *rest, **named: (0, json.dumps(figures, ensure_ascii=False) + "\n", 0.5)
        got, _ = cc.ifc_figures(runner, "m.ifc", ".")
        self.assertTrue(got["read"])
        self.assertEqual(got["figures"]["products"][0]["name"], "Wall\u2028A")


class Labels(unittest.TestCase):
    """Names, layers and colours: the pools compared, the rules of each
    side, and which loss the converter told of."""

    def sort(self, oracle, ours, source="a.stp", conv=None):
        return cc.sort_labels({"oracle": oracle, "ours": ours}, source, conv or {"status": 0, "messages": []})

    def test_classes(self):
        part = labels(products=["Bolt"], product_colours=["#FF0000"])
        cases = [
            (part, part, {"status": 0, "messages": []}, "equal"),
            # A name on another level is the same name.
            (part, labels(instances=["Bolt"], subshape_colours=["#FF0000"]), None, "equal"),
            (part, labels(products=["Bolt", "face 1"], product_colours=["#FF0000"]), None, "extra"),
            (part, labels(products=["Bolt"]), None, "lost"),
            (part, labels(products=["Bolt"]), {"status": 0, "messages": ["WARNING: styles of 3 items skipped"]}, "told"),
            (part, labels(products=["Bolt"]), {"status": 0, "messages": ["WARNING: 2 faces healed"]}, "lost"),
            (part, labels(products=["Bolt"]), {"status": 1, "messages": []}, "told"),
            # A name of bytes that are not UTF-8 (Ender-3's GBK names of
            # SolidWorks features): OCCT and ours decode them differently,
            # and ours says how.
            (labels(products=["\u02e4\u026b1"]), labels(products=["\u00ca\u00e4\u00c8\u00eb1"]),
             {"status": 0, "messages": ["WARNING: STEP text with bytes that are not UTF-8 is read as ISO 8859-1: "
                                        "\u00ca\u00e4\u00c8\u00eb1"]}, "told"),
            (labels(products=["\u02e4\u026b1"]), labels(products=["\u00ca\u00e4\u00c8\u00eb1"]), None, "lost"),
            # Only what is lost is told: an extra name needs no word.
            (part, labels(products=["Bolt", "x"], product_colours=["#FF0000"]), {"status": 1, "messages": []}, "extra"),
        ]
        for oracle, ours, conv, expected in cases:
            self.assertEqual(self.sort(oracle, ours, conv=conv)["class"], expected, (oracle, ours, conv))
        lost = self.sort(part, labels(products=["Bolt"]))
        self.assertEqual((lost["colours"]["lost"], lost["colours"]["lost_count"]), (["#FF0000"], 1))

    def test_rules(self):
        cases = [
            # IGES: the label without blanks, the subscript unless it is 0.
            ("a.igs", labels(products=["TrimSrf(0)", "FACE    (391)"]), labels(subshapes=["TrimSrf", "FACE391"]), "rule"),
            ("a.igs", labels(products=["TrimSrf(0)"]), labels(subshapes=["TrimSrf0"]), "lost"),
            # STEP and IFC: blanks at the ends are not part of a name.
            ("a.stp", labels(products=[" Bolt "]), labels(products=["Bolt"]), "rule"),
            ("a.ifc", labels(instances=["Wall "]), labels(instances=["Wall"]), "rule"),
            ("a.igs", labels(products=[" Bolt "]), labels(products=["Bolt"]), "lost"),
            # 3dm: our root assembly takes the file's stem.
            ("m.3dm", labels(instances=["Box"]), labels(products=["m"], instances=["Box"]), "rule"),
            # Meshes: assimp's own names are not the file's.
            ("m.obj", labels(products=["defaultobject", "Cube"], materials=["DefaultMaterial"]),
             labels(products=["Cube"]), "rule"),
            # An ASCII STL solid: assimp takes the first word of its line.
            ("m.stl", labels(products=["ci"]), labels(products=["ci - ADIS16480-1"]), "rule"),
            ("m.stl", labels(products=["ci"]), labels(products=["cx - ADIS16480-1"]), "lost"),
            # Collada and FBX: our materials keep their colours, not names.
            ("m.dae", labels(products=["Box"], materials=["blinn3"], subshape_colours=["#FF0000"]),
             labels(products=["Box"], product_colours=["#FF0000"]), "rule"),
            ("m.fbx", labels(products=["Box"], materials=["phong1"], subshape_colours=["#FF0000"]),
             labels(products=["Box"]), "lost"),
            ("m.obj", labels(products=["Box"], materials=["phong1"]), labels(products=["Box"]), "lost"),
        ]
        for source, oracle, ours, expected in cases:
            self.assertEqual(self.sort(oracle, ours, source)["class"], expected, (source, oracle, ours))

    def test_collada_ids(self):
        # assimp names a node and the visual scene by the id, ours by the
        # name; an id with no name of its own stays a name of assimp's.
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "a.dae")
            with open(path, "w") as stream:
                stream.write('<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema"><library_visual_scenes>'
                             '<visual_scene id="Scene-id" name="untitled"><node id="Box-node" name="Box"/>'
                             '<node id="ID4"/></visual_scene></library_visual_scenes></COLLADA>')
            cases = [
                (labels(products=["Scene-id", "Box-node"]), labels(products=["untitled", "Box"]), "rule"),
                (labels(products=["Scene-id", "ID4"]), labels(products=["untitled"]), "lost"),
            ]
            for oracle, ours, expected in cases:
                self.assertEqual(self.sort(oracle, ours, path)["class"], expected, (oracle, ours))

    def test_step_occurrences(self):
        # (id, name, description): the description where the file has one,
        # even '', else the name; never the id.
        oracle = dict(labels(instances=["NAUO1", "Arm"]), occurrences=[["NAUO1", "Arm", ""], ["NAUO2", "Leg", None]])
        self.assertEqual(self.sort(oracle, labels(instances=["Leg"]))["class"], "rule")
        self.assertEqual(cc.step_instance_rule([["1", "a", "b"], ["2", "c", None], ["3", "", None]]), ["b", "c"])

    def test_colour_table(self):
        # A colour of the kernel's table that no label carries is shown on
        # no shape: it is not compared, and is listed apart where we hold it
        # on no shape either. One we put on a shape is ours beyond OCCT's.
        oracle = labels(products=["TrimSrf(0)"], subshape_colours=["#FF0000"], table_colours=["#00FF00"])
        cases = [
            (labels(subshapes=["TrimSrf"], subshape_colours=["#FF0000"]), "rule", ["#00FF00"]),
            (labels(subshapes=["TrimSrf"], subshape_colours=["#FF0000", "#00FF00"]), "extra", []),
            (labels(subshapes=["TrimSrf"]), "lost", ["#00FF00"]),
        ]
        for ours, expected, table_only in cases:
            got = self.sort(oracle, ours, "a.igs")
            self.assertEqual((got["class"], got["table_only"]["colours"]), (expected, table_only), ours)
            self.assertEqual(got["colours"]["lost"], [] if expected != "lost" else ["#FF0000"])
        lines = cc.label_summary([{"labels": self.sort(oracle, labels(subshapes=["TrimSrf"], subshape_colours=["#FF0000"]), "a.igs")}])
        self.assertEqual(lines, "; names/colours of 1: 0 equal, 1 rule, 0 extra, 0 lost, 0 told "
                                "(0 with none, 1 with colours of OCCT's table alone, not compared)")

    def test_colours_one_unit_apart_are_one_colour(self):
        # 0.9 x 255 = 229.49999 rounds to E5 on one side and E6 on the other.
        oracle = labels(products=["Bolt"], product_colours=["#E5E5E5", "#FF0000"])
        cases = [
            (labels(products=["Bolt"], product_colours=["#E6E5E4", "#FF0000"]), "rule", [], []),
            (labels(products=["Bolt"], product_colours=["#E7E5E5", "#FF0000"]), "lost", ["#E5E5E5"], ["#E7E5E5"]),
            (labels(products=["Bolt"], product_colours=["#FF0000"]), "lost", ["#E5E5E5"], []),
        ]
        for ours, expected, lost, extra in cases:
            got = self.sort(oracle, ours)
            self.assertEqual((got["class"], got["colours"]["lost"], got["colours"]["extra"]), (expected, lost, extra), ours)

    def test_assimp_default_material_is_no_label(self):
        # An OBJ without materials: assimp gives its mesh "DefaultMaterial", #999999.
        def scene(name, grey):
            return {"rootnode": {"name": "n", "meshes": [0]}, "meshes": [{"materialindex": 0}],
                    "materials": [{"properties": [{"key": "?mat.name", "value": name},
                                                  {"key": "$clr.diffuse", "value": [grey, grey, grey]}]}]}
        made_up = cc.assimp_scene_labels(scene("DefaultMaterial", 0.6))
        self.assertEqual((made_up["materials"], made_up["subshape_colours"]), ([], []))
        own = cc.assimp_scene_labels(scene("DefaultMaterial", 0.5))
        self.assertEqual(own["materials"], ["DefaultMaterial"])
        self.assertEqual(cc.assimp_scene_labels(scene("grey", 0.6))["materials"], ["grey"])

    def test_assimp_nodes_of_cameras_lights_and_bones(self):
        # A node that only places a camera, a light or a bone is no part of
        # the model; one of the same name that holds a mesh is.
        scene = {"rootnode": {"name": "Scene", "children": [
                    {"name": "Lamp"}, {"name": "Camera"}, {"name": "Camera.Target"}, {"name": "Hip"}, {"name": "Body", "meshes": [0]},
                    {"name": "Sun", "meshes": [0]}]},
                 "lights": [{"name": "Lamp"}, {"name": "Sun"}], "cameras": [{"name": "Camera"}],
                 "meshes": [{"materialindex": 0, "bones": [{"name": "Hip"}]}], "materials": []}
        theirs = cc.assimp_scene_labels(scene)
        self.assertEqual((theirs["products"], theirs["placed"]), (["Body", "Scene", "Sun"], ["Camera", "Camera.Target", "Hip", "Lamp"]))
        # Kept by our reader as an empty node, or not read: alike.
        for ours, expected in ((labels(products=["Body", "Scene", "Sun"]), "equal"),
                               (labels(products=["Body", "Lamp", "Scene", "Sun"]), "rule")):
            self.assertEqual(self.sort(theirs, ours, "a.dae")["class"], expected, ours)

    def test_rhino_layers_of_objects_read(self):
        # A layer of nothing, or of a hidden object or a light alone, is not
        # one the model carries.
        text = "\n".join([
            "layer\tWalls\t0,0,0,255\t1\t-1", "layer\tEmpty\t0,0,0,255\t1\t-1", "layer\tLights\t0,0,0,255\t1\t-1",
            "layer\tHidden\t0,0,0,255\t1\t-1",
            "object\t16\t1\t0\t0\t255,0,0,255\t0,0,0,1,1,1\t0\t0\tBox",
            "look\t255,0,0,255\t0\t-1\t0\t0",
            "object\t256\t1\t2\t0\t0,0,0,255\t0,0,0,1,1,1\t0\t0\tSun",
            "look\t0,0,0,255\t0\t-1\t0\t0",
            "object\t16\t1\t3\t0\t0,0,255,255\t0,0,0,1,1,1\t0\t0\tGhost",
            "look\t0,0,255,255\t0\t-1\t0\t1"])
        got = cc.rhino_labels(text)
        self.assertEqual((got["layers"], got["instances"], got["instance_colours"]), (["Walls"], ["Box"], ["#FF0000"]))


class Paths(unittest.TestCase):
    """Paths given relative to where the check is started: each conversion
    runs in a work folder of its own, where they would name nothing."""

    def run_main(self, work, argv):
        import contextlib
        import io
        here = os.getcwd()
        saved = sys.argv
        os.chdir(work)
        try:
            sys.argv = ["corpus_check.py"] + argv
            with contextlib.redirect_stdout(io.StringIO()):
                cc.main()
        finally:
            sys.argv = saved
            os.chdir(here)

    def test_relative_build_peer_and_corpus(self):
        import tempfile
        with tempfile.TemporaryDirectory() as work:
            log = os.path.join(work, "calls")
            os.makedirs(os.path.join(work, "build", "bin"))
            os.makedirs(os.path.join(work, "corpus"))
            open(os.path.join(work, "corpus", "a.brep"), "w").close()
            for tool in (os.path.join(work, "build", "bin", "tornavellconv"), os.path.join(work, "peer")):
                with open(tool, "w") as f:
                    f.write("#!/bin/sh\necho \"$(basename $0) $*\" >> %s\nexit 1\n" % log)
                os.chmod(tool, 0o755)
            self.run_main(work, ["--build", "build", "--peer", "peer", "--out", "out", "-j", "1", "corpus"])
            with open(log) as f:
                calls = f.read().splitlines()
            source = os.path.join(work, "corpus", "a.brep")
            self.assertIn("peer --item-names " + source, calls)
            self.assertTrue(any(c.startswith("tornavellconv -i " + source + " -e ") for c in calls), calls)

    def test_missing_converter_stops_the_check(self):
        import tempfile
        with tempfile.TemporaryDirectory() as work:
            with self.assertRaises(SystemExit) as stop:
                self.run_main(work, ["--build", "nowhere", "--out", "out", work])
            self.assertIn("no converter at " + os.path.join(work, "nowhere", "bin", "tornavellconv"), str(stop.exception.code))
            self.assertFalse(os.path.exists(os.path.join(work, "out")))


if __name__ == "__main__":
    unittest.main()
