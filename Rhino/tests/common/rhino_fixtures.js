// Writes 3dm files with rhino3dm (an independent 3dm writer) in each
// version it can write, for the reader tests to read back. Usage:
//   node rhino_fixtures.js <directory> [colours]
// (with "looks", a block placed in 100 colours;
// with "colours", a file whose objects take their colours from each source,
// in versions 4 to 8;
// with "hidden", hidden objects at the top and in a block placed twice;
// with "far", a unit box beside a mesh and a box 1e14 and 1e20 units off,
// in metres and in millimetres;
// with "normals", unit squares whose second normal or third texture
// coordinate is NaN, infinite or large;
// with "concave", a mesh of one concave quad and a unit square;
// with "materials", a glass box (transparency 0.66) beside an opaque one
// whose colours carry a full alpha byte, as Rhino 5 writes them, in
// versions 2 to 8)
// Prints, one record per line, words separated by tabs:
//   file <path>
//   point <object name> <parameter> <x> <y> <z>   (pointAt on each curve)
// Exit status 2 when rhino3dm is not installed.
let factory;
try {
  factory = require('rhino3dm');
} catch (e) {
  console.error('rhino3dm is not installed: ' + e.message);
  process.exit(2);
}
const fs = require('fs');
const path = require('path');

factory().then((rh) => {
  const dir = process.argv[2];
  const lines = [];

  function build(unit) {
    const doc = new rh.File3dm();
    doc.settings().modelUnitSystem = unit;
    const layers = doc.layers();
    const solids = layers.addLayer('Solids', { r: 255, g: 0, b: 0, a: 255 });
    const curves = layers.addLayer('Curves', { r: 0, g: 128, b: 255, a: 255 });
    const hidden = layers.addLayer('Hidden', { r: 0, g: 0, b: 0, a: 255 });
    const offLayer = new rh.Layer();
    offLayer.name = 'Off';
    offLayer.visible = false;
    const off = layers.add(offLayer);
    const objects = doc.objects();

    function attributes(name, layer, color) {
      const a = new rh.ObjectAttributes();
      a.name = name;
      a.layerIndex = layer;
      if (color) {
        a.colorSource = rh.ObjectColorSource.ColorFromObject;
        a.objectColor = color;
      }
      return a;
    }

    objects.add(rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([0, 0, 0], [1, 2, 3]))),
                attributes('box', solids, null));
    objects.add(new rh.Sphere([10, 0, 0], 2).toBrep(), attributes('sphere', solids, { r: 0, g: 255, b: 0, a: 255 }));
    const base = new rh.Circle(1.5);
    base.center = [20, 0, 0];
    objects.add(new rh.Cylinder(base, 4).toBrep(true, true), attributes('cylinder', solids, null));
    const profile = new rh.Circle(1);
    profile.center = [30, 0, 0];
    objects.add(rh.Extrusion.create(profile.toNurbsCurve(), 5, true), attributes('extrusion', solids, null));
    // A 4 x 2 plate 3 long with a hole of radius 0.5 in its middle, both
    // ends mitred, and the B-rep rhino3dm makes of it. The hole lies in the
    // profile's plane, whose origin is the path's start (40, 0, 0).
    const plate = rh.Extrusion.create(new rh.PolylineCurve([[40, 0, 0], [44, 0, 0], [44, 2, 0], [40, 2, 0], [40, 0, 0]]), 3, true);
    const hole = new rh.Circle(0.5);
    hole.center = [2, 1, 0];
    plate.addInnerProfile(hole.toNurbsCurve());
    plate.miterPlaneNormalAtStart = [0.2, -0.1, 1];
    plate.miterPlaneNormalAtEnd = [-0.1, 0.3, 1];
    objects.add(plate, attributes('mitred', solids, null));
    objects.add(plate.toBrep(false), attributes('mitred brep', solids, null));

    const nurbs = rh.NurbsCurve.create(false, 3, [[0, 0, 0], [1, 2, 0], [3, 3, 1], [5, 1, 2], [6, 4, 0]]);
    objects.add(nurbs, attributes('nurbs', curves, null));
    const line = new rh.LineCurve([0, 10, 0], [4, 13, 0]);
    objects.add(line, attributes('line', curves, null));
    const arcCircle = new rh.Circle(2);
    arcCircle.center = [10, 10, 0];
    // An arc curve's parameter is the arc's angle.
    const arc = new rh.Arc(arcCircle, Math.PI / 2);
    objects.addArc(arc, attributes('arc', curves, null));
    objects.add(new rh.Point([7, 8, 9]), attributes('point', 0, null));
    const cloud = new rh.PointCloud();
    cloud.add([0, 0, 20]);
    cloud.add([1, 0, 20]);
    cloud.add([0, 1, 20]);
    objects.add(cloud, attributes('cloud', 0, null));
    const hiddenAttributes = attributes('hidden', hidden, null);
    hiddenAttributes.visible = false;
    objects.add(rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([50, 0, 0], [51, 1, 1]))), hiddenAttributes);
    // A visible mesh on a layer that is switched off.
    const offMesh = new rh.Mesh();
    offMesh.vertices().add(0, 0, 30);
    offMesh.vertices().add(1, 0, 30);
    offMesh.vertices().add(0, 1, 30);
    offMesh.faces().addTriFace(0, 1, 2);
    objects.add(offMesh, attributes('on hidden layer', off, null));

    // A block of a unit box and a line, placed twice.
    const member = rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([0, 0, 0], [1, 1, 1])));
    const memberLine = new rh.LineCurve([0, 0, 0], [0, 0, 2]);
    const index = doc.instanceDefinitions().add('Block', '', '', '', [0, 0, 0], [member, memberLine],
                                                [attributes('member', 0, null), attributes('member line', 0, null)]);
    const id = doc.instanceDefinitions().get(index).id;
    for (const offset of [[100, 0, 0], [0, 100, 0]]) {
      objects.add(new rh.InstanceReference(id, rh.Transform.translationXYZ(offset[0], offset[1], offset[2])),
                  attributes('reference', 0, null));
    }

    // The same in both documents, the inch one measured in inches.
    for (const [name, curve] of unit === rh.UnitSystem.Inches ? [] : [['nurbs', nurbs], ['line', line], ['arc', arc]]) {
      const d = curve.domain || arc.angleDomain;
      for (let k = 0; k <= 4; k++) {
        const t = d[0] + (d[1] - d[0]) * k / 4;
        const p = curve.pointAt(t);
        lines.push(['point', name, t, p[0], p[1], p[2]].join('\t'));
      }
    }
    return doc;
  }

  // Objects taking their colours from each source: the layer, the object,
  // the render material (the object's or the layer's) and the parent (a
  // block reference, or the layer at the top level).
  function buildColours() {
    const doc = new rh.File3dm();
    const materials = doc.materials();
    function material(name, diffuse) {
      const m = new rh.Material();
      m.name = name;
      m.diffuseColor = diffuse;
      materials.add(m);
      return materials.count - 1;
    }
    const gold = material('gold', { r: 200, g: 160, b: 40, a: 255 });
    const jade = material('jade', { r: 40, g: 170, b: 110, a: 255 });

    const layers = doc.layers();
    const teal = layers.addLayer('Teal', { r: 0, g: 128, b: 128, a: 255 });
    const plum = new rh.Layer();
    plum.name = 'Plum';
    plum.color = { r: 142, g: 69, b: 133, a: 255 };
    plum.renderMaterialIndex = jade;
    const plumIndex = layers.add(plum);

    const Color = rh.ObjectColorSource;
    const Material = rh.ObjectMaterialSource;
    function attributes(name, layer, colorSource, materialSource, materialIndex) {
      const a = new rh.ObjectAttributes();
      a.name = name;
      a.layerIndex = layer;
      a.colorSource = colorSource;
      a.objectColor = { r: 250, g: 120, b: 10, a: 255 };
      a.materialSource = materialSource;
      a.materialIndex = materialIndex;
      return a;
    }
    let x = 0;
    function box() {
      x += 2;
      return rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([x, 0, 0], [x + 1, 1, 1])));
    }
    const objects = doc.objects();
    objects.add(box(), attributes('by layer', teal, Color.ColorFromLayer, Material.MaterialFromLayer, -1));
    objects.add(box(), attributes('by object', teal, Color.ColorFromObject, Material.MaterialFromLayer, -1));
    objects.add(box(), attributes('by layer, own material', teal, Color.ColorFromLayer, Material.MaterialFromObject, gold));
    objects.add(box(), attributes('by material', teal, Color.ColorFromMaterial, Material.MaterialFromObject, gold));
    objects.add(box(), attributes('by material of layer', plumIndex, Color.ColorFromMaterial, Material.MaterialFromLayer, gold));
    objects.add(box(), attributes('by parent, top level', plumIndex, Color.ColorFromParent, Material.MaterialFromLayer, -1));

    // A block whose members take their colour from the reference, from their
    // layer and from themselves, placed by a reference of each colour source.
    const members = [box(), box(), box()];
    const index = doc.instanceDefinitions().add('Block', '', '', '', [0, 0, 0], members, [
      attributes('member by parent', teal, Color.ColorFromParent, Material.MaterialFromParent, -1),
      attributes('member by layer', plumIndex, Color.ColorFromLayer, Material.MaterialFromLayer, -1),
      attributes('member by object', teal, Color.ColorFromObject, Material.MaterialFromLayer, -1)]);
    const id = doc.instanceDefinitions().get(index).id;
    let y = 0;
    function reference(name, a) {
      y += 10;
      a.name = name;
      objects.add(new rh.InstanceReference(id, rh.Transform.translationXYZ(0, y, 0)), a);
    }
    reference('reference by object', attributes('', teal, Color.ColorFromObject, Material.MaterialFromLayer, -1));
    reference('reference by layer', attributes('', plumIndex, Color.ColorFromLayer, Material.MaterialFromLayer, -1));
    reference('reference by material', attributes('', teal, Color.ColorFromMaterial, Material.MaterialFromObject, gold));
    return doc;
  }

  // One block whose two members take their colour from the reference,
  // placed by 100 references of 100 colours.
  function buildLooks() {
    const doc = new rh.File3dm();
    const layers = doc.layers();
    const teal = layers.addLayer('Teal', { r: 0, g: 128, b: 128, a: 255 });
    const member = new rh.ObjectAttributes();
    member.name = 'member by parent';
    member.layerIndex = teal;
    member.colorSource = rh.ObjectColorSource.ColorFromParent;
    const boxes = [0, 2].map((x) => rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([x, 0, 0], [x + 1, 1, 1]))));
    const index = doc.instanceDefinitions().add('Block', '', '', '', [0, 0, 0], boxes, [member, member]);
    const id = doc.instanceDefinitions().get(index).id;
    for (let i = 0; i < 100; ++i) {
      const a = new rh.ObjectAttributes();
      a.name = 'reference ' + i;
      a.layerIndex = teal;
      a.colorSource = rh.ObjectColorSource.ColorFromObject;
      a.objectColor = { r: i, g: 200, b: 50, a: 255 };
      doc.objects().add(new rh.InstanceReference(id, rh.Transform.translationXYZ(0, 2 * i, 0)), a);
    }
    return doc;
  }

  // A shown box, two hidden ones, a block placed twice holding a shown and
  // a hidden member, and a box on a switched-off layer.
  function buildHidden() {
    const doc = new rh.File3dm();
    const layers = doc.layers();
    const on = layers.addLayer('On', { r: 0, g: 0, b: 0, a: 255 });
    const offLayer = new rh.Layer();
    offLayer.name = 'Off';
    offLayer.visible = false;
    layers.add(offLayer);
    const off = layers.count - 1;
    const box = (x) => rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([x, 0, 0], [x + 1, 1, 1])));
    function attributes(name, layer, visible) {
      const a = new rh.ObjectAttributes();
      a.name = name;
      a.layerIndex = layer;
      a.visible = visible;
      return a;
    }
    doc.objects().add(box(0), attributes('shown', on, true));
    doc.objects().add(box(2), attributes('hidden box', on, false));
    doc.objects().add(box(4), attributes('hidden too', on, false));
    doc.objects().add(box(6), attributes('on off layer', off, true));
    const index = doc.instanceDefinitions().add('Block', '', '', '', [0, 0, 0], [box(0), box(2)],
                                                [attributes('shown member', on, true), attributes('hidden member', on, false)]);
    // The definition makes its members visible; one is hidden afterwards.
    for (let i = 0; i < doc.objects().count; i++) {
      const a = doc.objects().get(i).attributes();
      if (a.name === 'hidden member') a.visible = false;
    }
    const id = doc.instanceDefinitions().get(index).id;
    for (const y of [10, 20]) {
      doc.objects().add(new rh.InstanceReference(id, rh.Transform.translationXYZ(0, y, 0)), attributes('reference', on, true));
    }
    return doc;
  }

  // A unit box, a mesh with one vertex 1e14 units off and a box 1e20 units
  // off: in metres both are beyond any model's size (1e13 m); in
  // millimetres the mesh is not, and the box lies 1e6 units off instead.
  function buildFar(unit) {
    const doc = new rh.File3dm();
    doc.settings().modelUnitSystem = unit;
    function attributes(name) {
      const a = new rh.ObjectAttributes();
      a.name = name;
      return a;
    }
    doc.objects().add(rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([0, 0, 0], [1, 1, 1]))), attributes('box'));
    const mesh = new rh.Mesh();
    mesh.vertices().add(0, 0, 5);
    mesh.vertices().add(1, 0, 5);
    mesh.vertices().add(0, 1, 5);
    mesh.vertices().add(1e14, 1, 5);
    mesh.faces().addTriFace(0, 1, 2);
    mesh.faces().addTriFace(1, 3, 2);
    doc.objects().add(mesh, attributes('far mesh'));
    const x = unit === rh.UnitSystem.Meters ? 1e20 : 1e6;
    doc.objects().add(rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([x, 0, 0], [2 * x, 1, 1]))), attributes('far box'));
    return doc;
  }

  // A unit square each, its normals (0, 0, 1) and its texture coordinates
  // (0 or 1, 0.5) but for one value, named after it.
  function buildNormals() {
    const doc = new rh.File3dm();
    doc.settings().modelUnitSystem = rh.UnitSystem.Millimeters;
    function add(name, normal, uv) {
      const mesh = new rh.Mesh();
      for (const [x, y] of [[0, 0], [1, 0], [1, 1], [0, 1]]) mesh.vertices().add(x, y, 0);
      mesh.faces().addQuadFace(0, 1, 2, 3);
      for (let i = 0; i < 4; i++) {
        mesh.normals().add(0, 0, 1);
        mesh.textureCoordinates().add(i % 2, 0.5);
      }
      // set() keeps the value as it is; add() would make it a unit normal.
      if (normal !== undefined) mesh.normals().set(1, [normal, 0, 1]);
      if (uv !== undefined) mesh.textureCoordinates().set(2, [uv, 0.5]);
      const a = new rh.ObjectAttributes();
      a.name = name;
      doc.objects().add(mesh, a);
    }
    add('plain');
    add('nan normal', NaN);
    add('infinite normal', Infinity);
    add('large normal', 1e20);
    add('nan uv', undefined, NaN);
    add('large uv', undefined, 1e7);
    add('far uv', undefined, 1e20);
    return doc;
  }

  // A dart of 10 x 10 mm, its corner (2, 2) turned in, as one quad whose
  // first diagonal runs outside it (area 20 mm2), beside a unit square.
  function buildConcave() {
    const doc = new rh.File3dm();
    doc.settings().modelUnitSystem = rh.UnitSystem.Millimeters;
    const mesh = new rh.Mesh();
    for (const [x, y] of [[10, 0], [2, 2], [0, 10], [0, 0], [20, 0], [21, 0], [21, 1], [20, 1]]) mesh.vertices().add(x, y, 0);
    mesh.faces().addQuadFace(0, 1, 2, 3);
    mesh.faces().addQuadFace(4, 5, 6, 7);
    const a = new rh.ObjectAttributes();
    a.name = 'dart';
    doc.objects().add(mesh, a);
    return doc;
  }

  // Two unit boxes rendered in their own materials: 'glass' (red, 0.66
  // transparent) and 'glaze' (blue, opaque). Each colour's alpha byte is
  // full, as Rhino 5 stores its materials' colours: opennurbs ignores that
  // byte, only the transparency tells how clear a material is.
  function buildMaterials() {
    const doc = new rh.File3dm();
    doc.settings().modelUnitSystem = rh.UnitSystem.Millimeters;
    const materials = doc.materials();
    function material(name, diffuse, transparency) {
      const m = new rh.Material();
      m.name = name;
      m.diffuseColor = diffuse;
      m.specularColor = { r: 40, g: 40, b: 40, a: 0 };
      m.shine = 128;
      m.transparency = transparency;
      materials.add(m);
      return materials.count - 1;
    }
    const glass = material('glass', { r: 135, g: 11, b: 11, a: 0 }, 0.66);
    const glaze = material('glaze', { r: 40, g: 60, b: 200, a: 0 }, 0);
    function add(name, x, index) {
      const a = new rh.ObjectAttributes();
      a.name = name;
      a.materialSource = rh.ObjectMaterialSource.MaterialFromObject;
      a.materialIndex = index;
      a.colorSource = rh.ObjectColorSource.ColorFromMaterial;
      doc.objects().add(rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([x, 0, 0], [x + 1, 1, 1]))), a);
    }
    add('glass box', 0, glass);
    add('glaze box', 2, glaze);
    return doc;
  }

  function write(doc, name, version) {
    const options = new rh.File3dmWriteOptions();
    options.version = version;
    const file = path.join(dir, name);
    fs.writeFileSync(file, doc.toByteArrayOptions(options));
    lines.push('file\t' + file);
  }

  if (process.argv[3] === 'looks') {
    write(buildLooks(), 'rhino3dm_looks.3dm', 7);
  } else if (process.argv[3] === 'far') {
    write(buildFar(rh.UnitSystem.Meters), 'rhino3dm_far_m.3dm', 7);
    write(buildFar(rh.UnitSystem.Millimeters), 'rhino3dm_far_mm.3dm', 7);
  } else if (process.argv[3] === 'concave') {
    write(buildConcave(), 'rhino3dm_concave.3dm', 7);
  } else if (process.argv[3] === 'normals') {
    write(buildNormals(), 'rhino3dm_normals.3dm', 7);
  } else if (process.argv[3] === 'hidden') {
    write(buildHidden(), 'rhino3dm_hidden.3dm', 7);
  } else if (process.argv[3] === 'materials') {
    const doc = buildMaterials();
    for (const version of [2, 3, 4, 5, 6, 7, 8]) {
      write(doc, 'rhino3dm_materials_v' + version + '.3dm', version);
    }
  } else if (process.argv[3] === 'colours') {
    const colours = buildColours();
    for (const version of [4, 5, 6, 7, 8]) {
      write(colours, 'rhino3dm_colours_v' + version + '.3dm', version);
    }
  } else {
    const doc = build(rh.UnitSystem.Millimeters);
    for (const version of [2, 3, 4, 5, 6, 7, 8]) {
      write(doc, 'rhino3dm_v' + version + '.3dm', version);
    }
    write(build(rh.UnitSystem.Inches), 'rhino3dm_inch.3dm', 7);
  }
  console.log(lines.join('\n'));
});
