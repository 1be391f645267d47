// Prints the signed volume that rhino3dm (an independent 3dm reader) finds
// enclosed by the meshes of a 3dm file (mesh objects and the render meshes
// of B-rep faces), positive when their faces look outward, and the volume of
// their box: "<volume> <box>". Exit status 2 when rhino3dm is not installed.
let factory;
try {
  factory = require('rhino3dm');
} catch (e) {
  console.error('rhino3dm is not installed: ' + e.message);
  process.exit(2);
}
const fs = require('fs');

factory().then((rh) => {
  const doc = rh.File3dm.fromByteArray(new Uint8Array(fs.readFileSync(process.argv[2])));
  if (!doc) { console.error('unread'); process.exit(1); }
  let volume = 0;
  const min = [Infinity, Infinity, Infinity], max = [-Infinity, -Infinity, -Infinity];
  const tetra = (a, b, c) => (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                             + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6;
  const add = (mesh) => {
    const v = mesh.vertices(), f = mesh.faces();
    for (let i = 0; i < v.count; i++) {
      const p = v.get(i);
      for (let k = 0; k < 3; k++) { min[k] = Math.min(min[k], p[k]); max[k] = Math.max(max[k], p[k]); }
    }
    for (let i = 0; i < f.count; i++) {
      const q = f.get(i);
      volume += tetra(v.get(q[0]), v.get(q[1]), v.get(q[2]));
      if (q[3] !== q[2]) { volume += tetra(v.get(q[0]), v.get(q[2]), v.get(q[3])); }
    }
  };
  const objects = doc.objects();
  for (let i = 0; i < objects.count; i++) {
    const g = objects.get(i).geometry();
    if (g.objectType.value === rh.ObjectType.Mesh.value) {
      add(g);
    } else if (g.objectType.value === rh.ObjectType.Brep.value) {
      const faces = g.faces();
      for (let j = 0; j < faces.count; j++) {
        const m = faces.get(j).getMesh(rh.MeshType.Any);
        if (m) { add(m); }
      }
    }
  }
  console.log(volume + ' ' + (max[0] - min[0]) * (max[1] - min[1]) * (max[2] - min[2]));
});
