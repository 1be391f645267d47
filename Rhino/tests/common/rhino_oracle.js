// Reports what rhino3dm (an independent 3dm reader) sees in 3dm files, one
// JSON line per file. Exit status 2 when rhino3dm is not installed.
let factory;
try {
  factory = require('rhino3dm');
} catch (e) {
  console.error('rhino3dm is not installed: ' + e.message);
  process.exit(2);
}
const fs = require('fs');

function color(c) { return c ? [c.r, c.g, c.b, c.a].join(',') : '-'; }

// Line format, one record per line, words separated by tabs:
//   file <path> / unread
//   version <archiveVersion> <unit>
//   layer <name> <r,g,b,a> <visible 0|1> <render material index>
//   material <transparency> <shine, 0 to 255> <diffuse r,g,b,a>
//   definitions <count>
//   block <name> <blocks of the member references , separated> <other members>   (one per definition)
//   reference <translation x,y,z> <block name>
//   object <type> <valid 0|1> <layer> <colour source> <r,g,b,a> <box 6 numbers , separated> <vertices> <faces> <name>
//     (a cloud or polyline: points, 0; a NURBS curve: control points, degree)
//   look <draw colour r,g,b,a> <material source> <material index> <block member 0|1> <hidden 0|1>   (after each object line)
//     (hidden: the object's own visibility off or its mode hidden; its layer's is apart)
//     (the draw colour is rhino3dm's own resolution of the colour source)
//   normals <count>            (after a mesh's object line)
//   vertexdata <texture points> <colours> <first colour r,g,b or ->   (after a mesh's or cloud's)
//   brep <faces> <edges> <solid 0|1> <faces with a render mesh>   (after a B-rep's)
factory().then((rh) => {
  const lines = [];
  for (const file of process.argv.slice(2)) {
    lines.push('file\t' + file);
    const doc = rh.File3dm.fromByteArray(new Uint8Array(fs.readFileSync(file)));
    if (!doc) { lines.push('unread'); continue; }
    lines.push('version\t' + doc.archiveVersion + '\t' + doc.settings().modelUnitSystem.value);
    const layers = doc.layers();
    for (let i = 0; i < layers.count; i++) {
      const l = layers.get(i);
      lines.push('layer\t' + l.name + '\t' + color(l.color) + '\t' + (l.visible ? 1 : 0) + '\t' + l.renderMaterialIndex);
    }
    const materials = doc.materials();
    for (let i = 0; i < materials.count; i++) {
      const m = materials.get(i);
      lines.push('material\t' + m.transparency + '\t' + m.shine + '\t' + color(m.diffuseColor));
    }
    lines.push('definitions\t' + doc.instanceDefinitions().count);
    const objects = doc.objects();
    // Definitions by id, and the objects by id, to tell what a block holds.
    const defs = doc.instanceDefinitions();
    const defNames = {};
    for (let i = 0; i < defs.count; i++) defNames[defs.get(i).id] = defs.get(i).name;
    const byId = {};
    for (let i = 0; i < objects.count; i++) byId[objects.get(i).attributes().id] = objects.get(i).geometry();
    for (let i = 0; i < defs.count; i++) {
      const blocks = [];
      let others = 0;
      for (const id of defs.get(i).getObjectIds()) {
        const g = byId[id];
        if (g && g.xform && g.parentIdefId) blocks.push(defNames[g.parentIdefId] || '?');
        else others++;
      }
      lines.push(['block', defs.get(i).name, blocks.join(','), others].join('\t'));
    }
    for (let i = 0; i < objects.count; i++) {
      const o = objects.get(i);
      const g = o.geometry();
      const a = o.attributes();
      const b = g.getBoundingBox();
      if (g.xform && g.parentIdefId) {
        const x = g.xform;
        lines.push('reference\t' + [x.m03, x.m13, x.m23].join(',') + '\t' + (defNames[g.parentIdefId] || '?'));
      }
      // Meshes: vertices and faces; clouds and polylines: points, 0; NURBS
      // curves: control points and the degree.
      const mesh = g.vertices ? [g.vertices().count, g.faces().count]
        : g.objectType.value === 2 ? [g.count, 0]
        : g.pointCount !== undefined ? [g.pointCount, 0]
        : g.points && g.degree !== undefined ? [g.points().count, g.degree] : [0, 0];
      lines.push(['object', g.objectType.value, g.isValid ? 1 : 0, a.layerIndex, a.colorSource.value,
                  color(a.objectColor), [b.min[0], b.min[1], b.min[2], b.max[0], b.max[1], b.max[2]].join(','),
                  mesh[0], mesh[1], a.name].join('\t'));
      lines.push(['look', color(a.drawColor(doc)), a.materialSource.value, a.materialIndex,
                  a.isInstanceDefinitionObject ? 1 : 0, !a.visible || a.mode.value === 1 ? 1 : 0].join('\t'));
      if (g.normals) {
        lines.push('normals\t' + g.normals().count);
        const c = g.vertexColors();
        const first = c.count > 0 ? c.get(0) : null;
        lines.push(['vertexdata', g.textureCoordinates().count, c.count,
                    first ? [first.r, first.g, first.b].join(',') : '-'].join('\t'));
      }
      if (g.objectType.value === 2) {
        const c = g.containsColors ? g.getColors() : [];
        lines.push(['vertexdata', 0, c.length, c.length > 0 ? [c[0].r, c[0].g, c[0].b].join(',') : '-'].join('\t'));
      }
      if (g.objectType.value === 16) {
        const faces = g.faces();
        let meshes = 0;
        for (let k = 0; k < faces.count; k++) {
          if (faces.get(k).getMesh(rh.MeshType.Render)) meshes++;
        }
        lines.push(['brep', faces.count, g.edges().count, g.isSolid ? 1 : 0, meshes].join('\t'));
      }
    }
  }
  console.log(lines.join('\n'));
});
