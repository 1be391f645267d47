// The peer of the IFC read benchmark, single-threaded, in a process of its
// own: web-ifc's OpenModel and then either every mesh (StreamAllMeshes with
// GetGeometry and its vertex and index arrays of each placed geometry) or
// the spatial structure with the products' properties
// (properties.getSpatialStructure(id, true)). Prints the seconds of the whole
// and the processor seconds over the same span, then the count of placed
// geometries or of structure nodes.
//
//   NODE_PATH=$VELTO_NPM_CACHE/IFC/node_modules node webifc_read.js mesh|structure FILE

'use strict';

const W = require('web-ifc');

(async () => {
    const aMode = process.argv[2];
    const anApi = new W.IfcAPI();
    await anApi.Init(undefined, true);
    const aData = new Uint8Array(require('fs').readFileSync(process.argv[3]));
    const aCpu = process.cpuUsage();
    const aStart = process.hrtime.bigint();
    const aModel = anApi.OpenModel(aData);
    if (aModel < 0) {
        throw new Error('OpenModel failed');
    }
    let aCount = 0;
    if (aMode === 'mesh') {
        anApi.StreamAllMeshes(aModel, (theMesh) => {
            for (let g = 0; g < theMesh.geometries.size(); ++g) {
                const aPlaced = theMesh.geometries.get(g);
                const aGeometry = anApi.GetGeometry(aModel, aPlaced.geometryExpressID);
                anApi.GetVertexArray(aGeometry.GetVertexData(), aGeometry.GetVertexDataSize());
                anApi.GetIndexArray(aGeometry.GetIndexData(), aGeometry.GetIndexDataSize());
                ++aCount;
            }
        });
    } else {
        const aWalk = (theNode) => {
            ++aCount;
            for (const aChild of theNode.children || []) {
                aWalk(aChild);
            }
        };
        aWalk(await anApi.properties.getSpatialStructure(aModel, true));
    }
    const aSeconds = Number(process.hrtime.bigint() - aStart) / 1e9;
    const aUsed = process.cpuUsage(aCpu);
    process.stdout.write(aSeconds + ' ' + (aUsed.user + aUsed.system) / 1e6 + ' ' + aCount + '\n');
    process.exit(0);
})().catch((e) => {
    process.stderr.write('webifc_read: ' + e.message + '\n');
    process.exit(1);
});
