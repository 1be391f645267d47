#!/usr/bin/env python3
"""The corpus check's sorting of files, on figures made up here: which change
is equal, small, told or silent, when a file is refused, how a mesh in other
units compares, how a round trip is judged, and how names, layers and
colours are compared. Not run by CI:
  python3 Tornavell/bench/corpus_check_test.py
"""
import os
import sys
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

    def test_metres_written_as_millimetres_with_z_up(self):
        ours = {"triangles": 12, "area": 6e6, "box": [-500.0, -500.0, -500.0, 500.0, 500.0, 500.0]}
        self.assertLess(cc.mesh_change(ours, dict(self.oracle)), 1e-12)
        self.assertEqual(ours["scale"], 1000.0)
        flat = {"triangles": 2, "area": 1.0, "box": [0.0, 0.0, 0.0, 1.0, 1.0, 0.0]}
        turned = {"triangles": 2, "area": 1.0, "box": [0.0, 0.0, 0.0, 1.0, 0.0, 1.0]}
        self.assertLess(cc.mesh_change(turned, flat), 1e-12)

    def test_a_lost_triangle_or_a_stretch_is_seen(self):
        lost = {"triangles": 11, "area": 5.5e6, "box": [-500.0, -500.0, -500.0, 500.0, 500.0, 500.0]}
        self.assertGreater(cc.mesh_change(lost, dict(self.oracle)), 1e-3)
        stretched = {"triangles": 12, "area": 6e6, "box": [-500.0, -500.0, -500.0, 500.0, 500.0, 600.0]}
        self.assertGreater(cc.mesh_change(stretched, dict(self.oracle)), 1e-3)

    def test_triangles_of_no_area_are_not_counted(self):
        ours = {"triangles": 12, "degenerate": 0, "area": 6e6, "box": [-500.0, -500.0, -500.0, 500.0, 500.0, 500.0]}
        theirs = dict(self.oracle, triangles=14, degenerate=2)
        self.assertLess(cc.mesh_change(ours, theirs), 1e-12)
        self.assertGreater(cc.mesh_change(ours, dict(self.oracle, triangles=14)), 1e-3)

    def test_box_outside(self):
        loose = [0.0, 0.0, 0.0, 10.0, 10.0, 10.0]
        self.assertEqual(cc.box_outside([1.0, 1.0, 1.0, 9.0, 9.0, 9.0], loose), 0.0)
        self.assertGreater(cc.box_outside([1.0, 1.0, 1.0, 9.0, 9.0, 11.0], loose), 0.05)


class RoundTrip(unittest.TestCase):
    source = {"read": True, "solids": 1, "faces": 6, "volume": 8000.0, "area": 2400.0}

    def test_cells(self):
        self.assertEqual(cc.roundtrip_cell(dict(self.source), self.source), "ok")
        self.assertEqual(cc.roundtrip_cell(dict(self.source, volume=-8000.0), self.source), "reversed")
        self.assertEqual(cc.roundtrip_cell(dict(self.source, area=2400.01), self.source), "area 4.2e-06")
        self.assertEqual(cc.roundtrip_cell(dict(self.source, solids=0, volume=0.0), self.source), "solids 0/1, volume 1.0e+00")
        self.assertEqual(cc.roundtrip_cell({"read": False}, self.source), "unread")

    def test_summary_columns(self):
        cases = [("ok", "ok"), ("area 4.2e-06", "<=1e-5"), ("volume 2.0e-05, area 1.0e-06", "<=1e-3"),
                 ("area 2.0e-03", ">1e-3"), ("faces 413/415, volume 1.0e+00", "faces"),
                 ("solids 0/1, faces 413/415", "solids"), ("reversed, area 1.0e-02", "reversed"), ("unread", "unread")]
        for cell, key in cases:
            self.assertEqual(cc.roundtrip_key(cell), key, cell)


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
