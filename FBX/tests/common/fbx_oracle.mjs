// Independent readings of FBX files for the FBX tests, by two readers
// written without our code: fbx-parser (the raw record tree) and three.js's
// FBXLoader (the scene a renderer builds).
//
//   node fbx_oracle.mjs tree <file>...   a summary of the record tree, in the
//                                     format FBXTest::Summary prints a scene
//   node fbx_oracle.mjs three <file>  meshes, vertices, world box and the
//                                     world matrix of every named object
//   node fbx_oracle.mjs meta <file>   the header's author and comment
//
// The modules come from NODE_PATH (scripts/install-deps.sh installs them);
// a missing module ends the script with status 2 and says so.

import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { pathToFileURL } from 'url';

const modules = (process.env.NODE_PATH || '').split(path.delimiter).find((p) => p && fs.existsSync(path.join(p, 'fbx-parser')));
if (!modules || !fs.existsSync(path.join(modules, 'three'))) {
    console.error('fbx_oracle: fbx-parser or three is not installed (NODE_PATH=' + process.env.NODE_PATH + '); run scripts/install-deps.sh');
    process.exit(2);
}

const [command, ...files] = process.argv.slice(2);
let bytes;

// Names and texts compared byte for byte: hex of their bytes.
function hex(text) {
    return Buffer.from(String(text), 'latin1').toString('hex');
}

function number(value) {
    return Object.is(value, -0) ? '0' : String(Number(value));
}

const child = (node, name) => (node ? node.nodes.find((n) => n.name === name) : undefined);
const children = (node, name) => (node ? node.nodes.filter((n) => n.name === name) : []);

function parseTree() {
    const require = createRequire(path.join(modules, 'fbx-parser', 'package.json'));
    const parser = require(path.join(modules, 'fbx-parser'));
    const isBinary = bytes.subarray(0, 18).toString('latin1') === 'Kaydara FBX Binary';
    return { nodes: isBinary ? parser.parseBinary(new Uint8Array(bytes)) : parser.parseText(bytes.toString('latin1')) };
}

// The header's author and comment.
function metaSummary() {
    const meta = child(child(child(parseTree(), 'FBXHeaderExtension'), 'SceneInfo'), 'MetaData');
    const text = (name) => (child(meta, name) ? hex(child(meta, name).props[0]) : 'none');
    return `author ${text('Author')}\ncomment ${text('Comment')}\n`;
}

function treeSummary() {
    const root = parseTree();
    const objectsNode = child(root, 'Objects');
    const connections = children(child(root, 'Connections'), 'C');

    // Templates by name, for properties an object lacks.
    const templates = {};
    for (const type of children(child(root, 'Definitions'), 'ObjectType')) {
        for (const t of children(type, 'PropertyTemplate')) {
            templates[t.props[0]] = child(t, 'Properties70');
        }
    }
    const property = (block, name) => {
        const p = children(block, 'P').find((q) => q.props[0] === name);
        return p ? p.props.slice(4) : undefined;
    };
    const splitName = (value) => {
        const i = value.indexOf('::');
        return i < 0 ? value : value.substring(i + 2);
    };

    const kinds = {};
    const lines = [];
    const modelIds = new Set();
    for (const o of objectsNode ? objectsNode.nodes : []) {
        kinds[String(o.props[0])] = o;
        if (o.name === 'Model') modelIds.add(String(o.props[0]));
    }
    const parentOf = {};
    const attributes = {};
    const materials = {};
    const nodesOfGeometry = {};
    for (const c of connections) {
        const [type, from, to] = [c.props[0], String(c.props[1]), String(c.props[2])];
        if (type !== 'OO' || !kinds[from]) continue;
        const fromKind = kinds[from].name;
        const toKind = to === '0' ? 'Model' : kinds[to] ? kinds[to].name : undefined;
        if (fromKind === 'Model' && toKind === 'Model' && parentOf[from] === undefined) parentOf[from] = to;
        if ((fromKind === 'Geometry' || fromKind === 'NodeAttribute') && toKind === 'Model' && to !== '0') {
            (attributes[to] = attributes[to] || []).push(from);
            (nodesOfGeometry[from] = nodesOfGeometry[from] || []).push(to);
        }
        if (fromKind === 'Material' && toKind === 'Model' && to !== '0') (materials[to] = materials[to] || []).push(from);
    }
    for (const [id, o] of Object.entries(kinds)) {
        const name = hex(splitName(o.props[1]));
        if (o.name === 'Model') {
            lines.push(`node ${id} ${name} ${o.props[2]} parent=${parentOf[id] ?? 'none'} attributes=${(attributes[id] || []).join(',')} materials=${(materials[id] || []).join(',')}`);
        } else if (o.name === 'Geometry' && o.props[2] === 'Mesh') {
            const vertices = child(o, 'Vertices');
            const corners = child(o, 'PolygonVertexIndex');
            const edges = child(o, 'Edges');
            const list = corners ? corners.props[0] : [];
            const polygons = list.filter((v) => v < 0).length + (list.length && list[list.length - 1] >= 0 ? 1 : 0);
            lines.push(`mesh ${id} ${name} points=${vertices ? vertices.props[0].length / 3 : 0} polygons=${polygons} corners=${list.length} edges=${edges ? edges.props[0].length : 0}`);
            const element = (kind) => {
                const all = children(o, kind);
                return all.find((e) => e.props[0] === 0) || all[0];
            };
            const mapping = (e) => {
                const m = child(e, 'MappingInformationType').props[0];
                return m === 'ByVertex' || m === 'ByControlPoint' ? 'ByVertice' : m;
            };
            const reference = (e) => child(e, 'ReferenceInformationType').props[0];
            const length = (e, name, width) => (child(e, name) ? child(e, name).props[0].length / width : 0);
            const normals = element('LayerElementNormal');
            if (normals) lines.push(`mesh ${id} normal ${mapping(normals)} ${reference(normals)} direct=${length(normals, 'Normals', 3)} index=${length(normals, 'NormalsIndex', 1)}`);
            const uvs = element('LayerElementUV');
            if (uvs) lines.push(`mesh ${id} uv ${hex(child(uvs, 'Name').props[0])} ${mapping(uvs)} ${reference(uvs)} direct=${length(uvs, 'UV', 2)} index=${length(uvs, 'UVIndex', 1)}`);
            const mats = element('LayerElementMaterial');
            if (mats) {
                const owner = (nodesOfGeometry[id] || [])[0];
                lines.push(`mesh ${id} material ${mapping(mats)} ${reference(mats)} direct=${owner ? (materials[owner] || []).length : 0} index=${length(mats, 'Materials', 1)}`);
            }
        } else if (o.name === 'Material') {
            const model = (child(o, 'ShadingModel') ? child(o, 'ShadingModel').props[0] : 'unknown').toLowerCase();
            const own = property(child(o, 'Properties70'), 'DiffuseColor');
            const templateName = model === 'phong' ? 'FbxSurfacePhong' : model === 'lambert' ? 'FbxSurfaceLambert' : 'FbxSurfaceMaterial';
            const inherited = property(templates[templateName], 'DiffuseColor');
            const diffuse = own || inherited || (model === 'phong' || model === 'lambert' ? [0.8, 0.8, 0.8] : undefined);
            lines.push(`material ${id} ${name} ${model} diffuse=${diffuse ? diffuse.map(number).join(',') : 'none'}`);
        }
    }
    lines.sort();
    return lines.join('\n') + '\n';
}

async function threeSummary() {
    const THREE = await import(pathToFileURL(path.join(modules, 'three', 'build', 'three.module.js')));
    const { FBXLoader } = await import(pathToFileURL(path.join(modules, 'three', 'examples', 'jsm', 'loaders', 'FBXLoader.js')));
    // No DOM here: cameras ask for a window's size, and textures are not
    // fetched (the loader only gets a texture object).
    globalThis.window = globalThis.window || { innerWidth: 640, innerHeight: 480 };
    THREE.TextureLoader.prototype.load = function (url) {
        const texture = new THREE.Texture();
        texture.name = String(url);
        return texture;
    };
    console.warn = () => {};
    const buffer = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    const scene = new FBXLoader().parse(buffer, '');
    scene.updateMatrixWorld(true);
    let meshes = 0;
    let vertices = 0;
    const lines = [];
    scene.traverse((o) => {
        if (o.isMesh) {
            meshes += 1;
            vertices += o.geometry.attributes.position.count;
        }
        if (o.name) lines.push(`matrix ${Buffer.from(o.name, 'utf8').toString('hex')} ${o.matrixWorld.elements.map((v) => v.toPrecision(12)).join(' ')}`);
    });
    const box = new THREE.Box3().setFromObject(scene);
    return `meshes ${meshes}\nvertices ${vertices}\nbox ${[box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z].map((v) => v.toPrecision(9)).join(' ')}\n${lines.join('\n')}\n`;
}

// Several files: each output follows a line "=== <file>".
for (const file of files) {
    try {
        bytes = fs.readFileSync(file);
        if (files.length > 1) process.stdout.write(`=== ${file}\n`);
        if (command === 'tree') {
            process.stdout.write(treeSummary());
        } else if (command === 'meta') {
            process.stdout.write(metaSummary());
        } else if (command === 'three') {
            process.stdout.write(await threeSummary());
        } else {
            console.error('fbx_oracle: unknown command ' + command);
            process.exit(2);
        }
    } catch (error) {
        console.error('fbx_oracle: ' + file + ': ' + (error && error.stack ? error.stack : error));
        process.exit(1);
    }
}
