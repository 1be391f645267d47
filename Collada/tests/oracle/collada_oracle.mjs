// three.js's ColladaLoader as an independent reader of the Collada files
// the tests write: it builds the scene a renderer would show.
//
//   node collada_oracle.mjs <file>   "triangles <n>" and "box <min xyz> <max xyz>"
//                                    in metres, Y up, as the loader places them
//
// The modules come from NODE_PATH (scripts/install-deps.sh installs them);
// a missing module ends the script with status 2 and says so.

import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { pathToFileURL } from 'url';

const modules = (process.env.NODE_PATH || '').split(path.delimiter).find((p) => p && fs.existsSync(path.join(p, 'three')));
if (!modules || !fs.existsSync(path.join(modules, '@xmldom', 'xmldom'))) {
    console.error('collada_oracle: three or @xmldom/xmldom is not installed (NODE_PATH=' + process.env.NODE_PATH + '); run scripts/install-deps.sh');
    process.exit(2);
}

// Node has no DOM: the loader parses with xmldom's DOMParser, and textures
// are not fetched (the loader only gets a texture object).
const require = createRequire(path.join(modules, '@xmldom', 'xmldom', 'package.json'));
globalThis.DOMParser = require(path.join(modules, '@xmldom', 'xmldom')).DOMParser;
const THREE = await import(pathToFileURL(path.join(modules, 'three', 'build', 'three.module.js')));
const { ColladaLoader } = await import(pathToFileURL(path.join(modules, 'three', 'examples', 'jsm', 'loaders', 'ColladaLoader.js')));
for (const loader of [THREE.TextureLoader, THREE.DataTextureLoader]) {
    loader.prototype.load = function (url) {
        const texture = new THREE.Texture();
        texture.name = String(url);
        return texture;
    };
}
console.log = console.info = console.debug = console.warn = () => {};

try {
    const file = process.argv[2];
    const collada = new ColladaLoader().parse(fs.readFileSync(file, 'utf8'), path.dirname(file) + '/');
    if (!collada || !collada.scene) {
        throw new Error('no scene');
    }
    const scene = collada.scene;
    scene.updateMatrixWorld(true);
    let triangles = 0;
    scene.traverse((o) => {
        if (o.isMesh) {
            const g = o.geometry;
            triangles += (g.index ? g.index.count : g.attributes.position.count) / 3;
        }
    });
    const box = new THREE.Box3().setFromObject(scene);
    process.stdout.write(`triangles ${triangles}\nbox ${[box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z].map((v) => v.toPrecision(9)).join(' ')}\n`);
} catch (error) {
    console.error('collada_oracle: ColladaLoader failed: ' + (error && error.stack ? error.stack : error));
    process.exit(1);
}
