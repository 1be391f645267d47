// Runs the Khronos glTF validator on one .gltf or .glb file (its buffer files
// are read from beside it) and prints its errors; exit code 0 when there are
// none, 1 when there are, 2 when the validator cannot run.
'use strict';
const fs = require('fs');
const path = require('path');

function loadValidator() {
    const places = ['gltf-validator', '/usr/lib/node_modules/gltf-validator', '/usr/local/lib/node_modules/gltf-validator'];
    for (const place of places) {
        try {
            return require(place);
        } catch (e) {
        }
    }
    return null;
}

const validator = loadValidator();
if (!validator) {
    console.log('no validator');
    process.exit(2);
}
const file = process.argv[2];
const bytes = new Uint8Array(fs.readFileSync(file));
validator.validateBytes(bytes, {
    uri: path.basename(file),
    maxIssues: 50,
    externalResourceFunction: (uri) => new Promise((resolve, reject) => {
        fs.readFile(path.join(path.dirname(file), decodeURIComponent(uri)), (error, data) => {
            if (error) {
                reject(error.toString());
            } else {
                resolve(new Uint8Array(data));
            }
        });
    })
}).then((report) => {
    for (const message of report.issues.messages) {
        if (message.severity === 0) {
            console.log(message.code + ' ' + message.message + ' ' + (message.pointer || ''));
        }
    }
    console.log('errors: ' + report.issues.numErrors);
    process.exit(report.issues.numErrors === 0 ? 0 : 1);
}).catch((error) => {
    console.log('validator failed: ' + error);
    process.exit(2);
});
