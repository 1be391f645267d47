// dxf-parser as an independent reader of the DXF files the tests write.
//
//   node dxf_parser_oracle.mjs <file>   "<entity type> <count>" per type of
//                                       the drawing's entities
//
// The module comes from NODE_PATH (scripts/install-deps.sh installs it); a
// missing module ends the script with status 2 and says so.

import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';

const modules = (process.env.NODE_PATH || '').split(path.delimiter).find((p) => p && fs.existsSync(path.join(p, 'dxf-parser')));
if (!modules) {
    console.error('dxf_parser_oracle: dxf-parser is not installed (NODE_PATH=' + process.env.NODE_PATH + '); run scripts/install-deps.sh');
    process.exit(2);
}
const require = createRequire(path.join(modules, 'dxf-parser', 'package.json'));
const parserModule = require(path.join(modules, 'dxf-parser'));
const DxfParser = parserModule.default || parserModule.DxfParser || parserModule;

try {
    const drawing = new DxfParser().parseSync(fs.readFileSync(process.argv[2], 'utf8'));
    if (!drawing) {
        throw new Error('no drawing');
    }
    const counts = {};
    for (const entity of drawing.entities) {
        counts[entity.type] = (counts[entity.type] || 0) + 1;
    }
    for (const type of Object.keys(counts).sort()) {
        process.stdout.write(`${type} ${counts[type]}\n`);
    }
} catch (error) {
    console.error('dxf_parser_oracle: dxf-parser failed: ' + (error && error.stack ? error.stack : error));
    process.exit(1);
}
