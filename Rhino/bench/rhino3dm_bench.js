// The large 3dm file of the read and write benchmarks, and the peer's side
// of both, each run in a process of its own (for its peak memory):
//
//   node rhino3dm_bench.js generate FILE    a version-7 file of a mesh of
//                                           2,000,000 triangles (a 1000 x 1000
//                                           grid) and 5,000 boxes
//                                           as B-reps, written by rhino3dm
//   node rhino3dm_bench.js read FILE        times File3dm.fromByteArray
//   node rhino3dm_bench.js write FILE OUT   reads FILE, then times writing the
//                                           same content as version 7
//                                           (toByteArrayOptions) and saves it
//
// Prints one line: the mode, seconds, and the object count or bytes. Needs
// rhino3dm on NODE_PATH ($VELTO_NPM_CACHE/Rhino/node_modules, installed by
// scripts/install-deps.sh). The generated file is never committed.

'use strict';

const fs = require('fs');

require('rhino3dm')().then((rh) => {
  const [aMode, aFile, anOut] = process.argv.slice(2);
  const aSeconds = (theStart) => Number(process.hrtime.bigint() - theStart) / 1e9;
  const aWriteOptions = () => {
    const anOptions = new rh.File3dmWriteOptions();
    anOptions.version = 7;
    return anOptions;
  };

  if (aMode === 'generate') {
    const aDoc = new rh.File3dm();
    const aMesh = new rh.Mesh();
    const n = 1000;
    for (let j = 0; j <= n; ++j) {
      for (let i = 0; i <= n; ++i) {
        aMesh.vertices().add(i * 0.1, j * 0.1, Math.sin(i * 0.05) * Math.cos(j * 0.05));
      }
    }
    for (let j = 0; j < n; ++j) {
      for (let i = 0; i < n; ++i) {
        const a = j * (n + 1) + i;
        aMesh.faces().addTriFace(a, a + 1, a + n + 2);
        aMesh.faces().addTriFace(a, a + n + 2, a + n + 1);
      }
    }
    aDoc.objects().add(aMesh, null);
    for (let k = 0; k < 5000; ++k) {
      const x = 200 + (k % 100) * 3, y = Math.floor(k / 100) * 3;
      aDoc.objects().add(rh.Brep.createFromBox(new rh.Box(new rh.BoundingBox([x, y, 0], [x + 1, y + 2, 1 + (k % 7)]))), null);
    }
    const aBytes = aDoc.toByteArrayOptions(aWriteOptions());
    fs.writeFileSync(aFile, aBytes);
    console.log('generate\t' + aBytes.length);
    return;
  }

  const aData = new Uint8Array(fs.readFileSync(aFile));
  if (aMode === 'read') {
    const aStart = process.hrtime.bigint();
    const aDoc = rh.File3dm.fromByteArray(aData);
    const t = aSeconds(aStart);
    console.log('read\t' + t.toFixed(3) + '\t' + (aDoc ? aDoc.objects().count : -1));
  } else if (aMode === 'write') {
    const aDoc = rh.File3dm.fromByteArray(aData);
    const aStart = process.hrtime.bigint();
    const aBytes = aDoc.toByteArrayOptions(aWriteOptions());
    const t = aSeconds(aStart);
    fs.writeFileSync(anOut, aBytes);
    console.log('write\t' + t.toFixed(3) + '\t' + aBytes.length);
  } else {
    console.error('usage: rhino3dm_bench.js generate|read|write FILE [OUT]');
    process.exit(2);
  }
});
