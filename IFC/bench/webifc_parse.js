// The peer of the IFC parse benchmark: web-ifc's OpenModel on the bytes of a
// file, single-threaded, as the benchmark runs it in a process of its own.
// Prints the seconds of OpenModel alone and the processor seconds over the
// same span.
//
//   NODE_PATH=$VELTO_NPM_CACHE/IFC/node_modules node webifc_parse.js FILE

'use strict';

const W = require('web-ifc');

(async () => {
    const anApi = new W.IfcAPI();
    await anApi.Init(undefined, true);
    const aData = new Uint8Array(require('fs').readFileSync(process.argv[2]));
    const aCpu = process.cpuUsage();
    const aStart = process.hrtime.bigint();
    const aModel = anApi.OpenModel(aData);
    const aSeconds = Number(process.hrtime.bigint() - aStart) / 1e9;
    const aUsed = process.cpuUsage(aCpu);
    if (aModel < 0) {
        process.stderr.write('webifc_parse: OpenModel failed\n');
        process.exit(1);
    }
    process.stdout.write(aSeconds + ' ' + (aUsed.user + aUsed.system) / 1e6 + '\n');
    process.exit(0);
})().catch((e) => {
    process.stderr.write('webifc_parse: ' + e.message + '\n');
    process.exit(1);
});
