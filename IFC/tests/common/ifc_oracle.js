// The IFC tests' independent reader: web-ifc, the open-source IFC reader,
// asked what it makes of the IFC2x3 and IFC4 schemas and of a file.
//
//   node ifc_oracle.js keys [IFC4] NAME...
//                                     per entity type one line: the name and
//                                     its attribute keys in record order, in
//                                     the IFC2x3 schema or the one named
//   node ifc_oracle.js lines FILE     per record one line: the instance
//                                     number, the argument count, and the
//                                     kind of each argument (web-ifc's type
//                                     codes, "null" for an unset one,
//                                     "L" and the element kinds joined by
//                                     "." for a list)
//   node ifc_oracle.js records FILE   the same, with the schema web-ifc finds
//                                     on a first line ("schema IFC4") and the
//                                     class it reads each record as after
//                                     the instance number
//   node ifc_oracle.js meshes FILE    per product with geometry one line: its
//                                     instance number, the volume its meshes
//                                     enclose and their box (min x y z, max
//                                     x y z), in metres and in the file's
//                                     axes (web-ifc's Y-up turned back)
//   node ifc_oracle.js structure FILE per product of the spatial structure one
//                                     line "P", its type, its number of
//                                     children, its world placement matrix
//                                     (16 numbers, column-major, file
//                                     units, or "-" without placement) and
//                                     the names from the project down,
//                                     joined by " / "; then per meshed
//                                     product one line "M", the product's
//                                     name, its box in file units, Z up
//                                     (xmin ymin zmin xmax ymax zmax), its
//                                     mesh volume and 1 when every mesh is
//                                     closed
//   node ifc_oracle.js products FILE  per meshed product one line of fields
//                                     joined by tabs: "M", its instance
//                                     number, its box in metres, Z up (six
//                                     numbers joined by spaces), its mesh
//                                     volume, 1 when every mesh is closed,
//                                     its world placement (16 numbers,
//                                     column-major, file units, or "-"),
//                                     its colours ("r g b a" joined by ";")
//                                     and then its spatial path from the
//                                     project down to itself, one field
//                                     per product: its number, a space
//                                     and its name
//   node ifc_oracle.js colours FILE   per placed geometry of a meshed product
//                                     one line "C", the colour web-ifc
//                                     shows it in (red green blue alpha,
//                                     0 to 1) and the product's name
//   node ifc_oracle.js figures FILE   one JSON object, for the corpus check:
//     {"schema": "IFC2X3",
//      "products": [{"id": n, "type": "IFCWALL", "guid": "...", "name": "...",
//                    "volume": v, "area": a, "box": [xmin, ..., zmax],
//                    "colours": ["r g b a", ...]}],       (each meshed product,
//                                     metres, Z up, as "products" gives them)
//      "spatial": [{"id": n, "type": "IFCBUILDINGSTOREY", "name": "..."}],
//      "quantities": [{"product": n, "set": "BaseQuantities", "name": "NetVolume",
//                      "kind": "volume"|"area", "value": v, "unit": f or null}],
//      "units": {"LENGTHUNIT": f, "AREAUNIT": f, "VOLUMEUNIT": f},
//      "layers": ["...", ...], "white": b}
//                                     a quantity's unit and the project's
//                                     units as millimetres (squared, cubed)
//                                     per unit, null for one not known;
//                                     "layers": the names of the presentation
//                                     layer assignments; "white": whether the
//                                     file holds a white IfcColourRgb (web-ifc
//                                     shows an item without style in white)
//
// lines, records, structure and products take several files too: each
// file's lines then follow a line "F", a tab and the file's path.
//
// Exits with 2 and a message on standard error when web-ifc is missing, so
// that the tests fail rather than pass without it.

'use strict';

let W;
try {
    W = require('web-ifc');
} catch (e) {
    process.stderr.write('ifc_oracle: web-ifc is not installed (scripts/install-deps.sh installs it into '
                         + '$VELTO_NPM_CACHE/IFC; NODE_PATH must name its node_modules): ' + e.message + '\n');
    process.exit(2);
}

function kind(theArgument) {
    if (theArgument === null || theArgument === undefined) {
        return 'null';
    }
    if (Array.isArray(theArgument)) {
        return 'L' + theArgument.map(kind).join('.');
    }
    return String(theArgument.type);
}

function keys(theNames) {
    let aSchema = W.IFC2X3;
    if (theNames.length > 0 && theNames[0] === 'IFC4') {
        aSchema = W.IFC4;
        theNames = theNames.slice(1);
    }
    const anOut = [];
    for (const aName of theNames) {
        const aClass = aSchema[aName];
        if (typeof aClass !== 'function') {
            anOut.push(aName + ' ?');
            continue;
        }
        const anObject = new aClass(...new Array(64).fill(null));
        const aKeys = Object.keys(anObject).filter((k) => k !== 'expressID' && k !== 'type');
        anOut.push([aName].concat(aKeys).join(' '));
    }
    process.stdout.write(anOut.join('\n') + '\n');
}

async function lines(thePath, theWithClasses) {
    const anApi = new W.IfcAPI();
    await anApi.Init(undefined, true);
    const aData = require('fs').readFileSync(thePath);
    const aModel = anApi.OpenModel(new Uint8Array(aData));
    const anIds = [];
    const aText = aData.toString('latin1');
    const aPattern = /^#(\d+)\s*=/gm;
    let aMatch;
    while ((aMatch = aPattern.exec(aText)) !== null) {
        anIds.push(Number(aMatch[1]));
    }
    const anOut = theWithClasses ? ['schema ' + anApi.GetModelSchema(aModel)] : [];
    for (const anId of anIds) {
        const aLine = anApi.GetRawLineData(aModel, anId);
        const anArguments = aLine && aLine.arguments ? aLine.arguments : [];
        const aClass = theWithClasses ? [anApi.GetNameFromTypeCode(anApi.GetLineType(aModel, anId))] : [];
        anOut.push([anId].concat(aClass, [anArguments.length], anArguments.map(kind)).join(' '));
    }
    anApi.CloseModel(aModel);
    process.stdout.write(anOut.join('\n') + '\n');
}

// Part 21 text as it reads: \\X2\\ runs of UTF-16 code units, \\X\\hh and
// doubled apostrophes.
function decode(theText) {
    if (typeof theText !== 'string') {
        return '';
    }
    return theText.replace(/\\X2\\((?:[0-9A-Fa-f]{4})*)\\X0\\/g, (m, h) => {
        let r = '';
        for (let i = 0; i < h.length; i += 4) {
            r += String.fromCharCode(parseInt(h.substr(i, 4), 16));
        }
        return r;
    }).replace(/\\X\\([0-9A-Fa-f]{2})/g, (m, h) => String.fromCharCode(parseInt(h, 16))).replace(/''/g, "'");
}

// What a streamed mesh of a product holds: its box in metres, Z up (web-ifc's
// Y up turned back), the volume its triangles enclose, their area (square
// metres), 1 when every edge
// of every geometry has two triangles, and the colour of each geometry.
function measure(theApi, theModel, theMesh) {
    const aBox = [Infinity, Infinity, Infinity, -Infinity, -Infinity, -Infinity];
    let aVolume = 0;
    let anArea = 0;
    let isClosed = 1;
    const aColours = [];
    for (let g = 0; g < theMesh.geometries.size(); ++g) {
        const aPlaced = theMesh.geometries.get(g);
        const c = aPlaced.color;
        aColours.push([c.x, c.y, c.z, c.w].join(' '));
        const aGeometry = theApi.GetGeometry(theModel, aPlaced.geometryExpressID);
        const aVertices = theApi.GetVertexArray(aGeometry.GetVertexData(), aGeometry.GetVertexDataSize());
        const anIndices = theApi.GetIndexArray(aGeometry.GetIndexData(), aGeometry.GetIndexDataSize());
        const T = aPlaced.flatTransformation;
        const aPoints = [];
        for (let i = 0; i + 5 < aVertices.length; i += 6) {
            const x = aVertices[i], y = aVertices[i + 1], z = aVertices[i + 2];
            const X = T[0] * x + T[4] * y + T[8] * z + T[12];
            const Y = T[1] * x + T[5] * y + T[9] * z + T[13];
            const Z = T[2] * x + T[6] * y + T[10] * z + T[14];
            aPoints.push([X, -Z, Y]);
        }
        for (const p of aPoints) {
            for (let k = 0; k < 3; ++k) {
                aBox[k] = Math.min(aBox[k], p[k]);
                aBox[k + 3] = Math.max(aBox[k + 3], p[k]);
            }
        }
        const anEdges = new Map();
        const aKey = (p) => p.map((v) => Math.round(v * 1e5)).join(',');
        for (let t = 0; t + 2 < anIndices.length; t += 3) {
            const a = aPoints[anIndices[t]], b = aPoints[anIndices[t + 1]], d = aPoints[anIndices[t + 2]];
            aVolume += (a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0]) + a[2] * (b[0] * d[1] - b[1] * d[0])) / 6;
            const u = [b[0] - a[0], b[1] - a[1], b[2] - a[2]], v = [d[0] - a[0], d[1] - a[1], d[2] - a[2]];
            anArea += Math.hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]) / 2;
            const k = [aKey(a), aKey(b), aKey(d)];
            for (let e = 0; e < 3; ++e) {
                const aPair = [k[e], k[(e + 1) % 3]].sort().join('|');
                anEdges.set(aPair, (anEdges.get(aPair) || 0) + 1);
            }
        }
        for (const n of anEdges.values()) {
            if (n !== 2) {
                isClosed = 0;
            }
        }
        aGeometry.delete();
    }
    return { box: aBox, volume: Math.abs(aVolume), area: anArea, closed: isClosed, colours: aColours };
}

async function structure(thePath) {
    const anApi = new W.IfcAPI();
    await anApi.Init(undefined, true);
    const aModel = anApi.OpenModel(new Uint8Array(require('fs').readFileSync(thePath)));
    const aTree = await anApi.properties.getSpatialStructure(aModel, false);
    const anOut = [];
    const aName = (theId) => {
        const aLine = anApi.GetLine(aModel, theId, false);
        return aLine && aLine.Name ? decode(aLine.Name.value) : '';
    };
    const aWalk = (theNode, thePath) => {
        const aLine = anApi.GetLine(aModel, theNode.expressID, false);
        const aPath = thePath.concat([aName(theNode.expressID)]);
        if (thePath.length > 0) {
            let aMatrix = '-';
            if (aLine && aLine.ObjectPlacement && aLine.ObjectPlacement.value) {
                aMatrix = Array.from(anApi.GetWorldTransformMatrix(aModel, aLine.ObjectPlacement.value)).join(' ');
            }
            anOut.push('P ' + theNode.type + ' ' + (theNode.children || []).length + ' ' + aMatrix + ' ' + aPath.join(' / '));
        }
        for (const aChild of theNode.children || []) {
            aWalk(aChild, aPath);
        }
    };
    aWalk(aTree, []);
    anApi.StreamAllMeshes(aModel, (theMesh) => {
        const m = measure(anApi, aModel, theMesh);
        anOut.push('M ' + m.box.join(' ') + ' ' + m.volume + ' ' + m.closed + ' ' + aName(theMesh.expressID));
    });
    anApi.CloseModel(aModel);
    process.stdout.write(anOut.join('\n') + '\n');
}

async function products(thePath) {
    const anApi = new W.IfcAPI();
    await anApi.Init(undefined, true);
    const aModel = anApi.OpenModel(new Uint8Array(require('fs').readFileSync(thePath)));
    const aName = (theId) => {
        const aLine = anApi.GetLine(aModel, theId, false);
        return aLine && aLine.Name ? decode(aLine.Name.value) : '';
    };
    const aPaths = new Map();
    const aWalk = (theNode, thePath) => {
        const aPath = thePath.concat([theNode.expressID + ' ' + aName(theNode.expressID)]);
        aPaths.set(theNode.expressID, aPath);
        for (const aChild of theNode.children || []) {
            aWalk(aChild, aPath);
        }
    };
    aWalk(await anApi.properties.getSpatialStructure(aModel, false), []);
    const anOut = [];
    anApi.StreamAllMeshes(aModel, (theMesh) => {
        const m = measure(anApi, aModel, theMesh);
        const aLine = anApi.GetLine(aModel, theMesh.expressID, false);
        let aMatrix = '-';
        if (aLine && aLine.ObjectPlacement && aLine.ObjectPlacement.value) {
            aMatrix = Array.from(anApi.GetWorldTransformMatrix(aModel, aLine.ObjectPlacement.value)).join(' ');
        }
        const aPath = aPaths.get(theMesh.expressID) || [theMesh.expressID + ' ' + aName(theMesh.expressID)];
        anOut.push(['M', theMesh.expressID, m.box.join(' '), m.volume, m.closed, aMatrix, m.colours.join(';')].concat(aPath).join('\t'));
    });
    anApi.CloseModel(aModel);
    process.stdout.write(anOut.join('\n') + '\n');
}

async function colours(thePath) {
    const anApi = new W.IfcAPI();
    await anApi.Init(undefined, true);
    const aModel = anApi.OpenModel(new Uint8Array(require('fs').readFileSync(thePath)));
    const anOut = [];
    anApi.StreamAllMeshes(aModel, (theMesh) => {
        const aLine = anApi.GetLine(aModel, theMesh.expressID, false);
        const aName = aLine && aLine.Name ? decode(aLine.Name.value) : '';
        for (let g = 0; g < theMesh.geometries.size(); ++g) {
            const c = theMesh.geometries.get(g).color;
            anOut.push('C ' + [c.x, c.y, c.z, c.w].join(' ') + ' ' + aName);
        }
    });
    anApi.CloseModel(aModel);
    process.stdout.write(anOut.join('\n') + '\n');
}

async function meshes(thePath) {
    const anApi = new W.IfcAPI();
    await anApi.Init(undefined, true);
    const aModel = anApi.OpenModel(new Uint8Array(require('fs').readFileSync(thePath)));
    const aProducts = new Map();
    anApi.StreamAllMeshes(aModel, (theMesh) => {
        const aProduct = aProducts.get(theMesh.expressID)
                      || { volume: 0, min: [Infinity, Infinity, Infinity], max: [-Infinity, -Infinity, -Infinity] };
        aProducts.set(theMesh.expressID, aProduct);
        for (let g = 0; g < theMesh.geometries.size(); ++g) {
            const aPlaced = theMesh.geometries.get(g);
            const aGeometry = anApi.GetGeometry(aModel, aPlaced.geometryExpressID);
            const aVertices = anApi.GetVertexArray(aGeometry.GetVertexData(), aGeometry.GetVertexDataSize());
            const anIndices = anApi.GetIndexArray(aGeometry.GetIndexData(), aGeometry.GetIndexDataSize());
            const m = aPlaced.flatTransformation;
            // Column-major placement, then web-ifc's (x, z, -y) turned back.
            const aPoint = (i) => {
                const x = aVertices[6 * i], y = aVertices[6 * i + 1], z = aVertices[6 * i + 2];
                const X = m[0] * x + m[4] * y + m[8] * z + m[12];
                const Y = m[1] * x + m[5] * y + m[9] * z + m[13];
                const Z = m[2] * x + m[6] * y + m[10] * z + m[14];
                return [X, -Z, Y];
            };
            for (let t = 0; t + 2 < anIndices.length; t += 3) {
                const a = aPoint(anIndices[t]), b = aPoint(anIndices[t + 1]), c = aPoint(anIndices[t + 2]);
                aProduct.volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                                    + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6;
                for (const p of [a, b, c]) {
                    for (let k = 0; k < 3; ++k) {
                        aProduct.min[k] = Math.min(aProduct.min[k], p[k]);
                        aProduct.max[k] = Math.max(aProduct.max[k], p[k]);
                    }
                }
            }
            aGeometry.delete();
        }
    });
    const anOut = [];
    for (const [anId, aProduct] of aProducts) {
        anOut.push([anId, aProduct.volume].concat(aProduct.min, aProduct.max).join(' '));
    }
    anApi.CloseModel(aModel);
    process.stdout.write(anOut.join('\n') + '\n');
}

function value(theAttribute) {
    return theAttribute && typeof theAttribute === 'object' && 'value' in theAttribute ? theAttribute.value : theAttribute;
}

const PREFIXES = {EXA: 1e18, PETA: 1e15, TERA: 1e12, GIGA: 1e9, MEGA: 1e6, KILO: 1e3, HECTO: 1e2, DECA: 1e1,
                  DECI: 1e-1, CENTI: 1e-2, MILLI: 1e-3, MICRO: 1e-6, NANO: 1e-9, PICO: 1e-12};
const POWERS = {METRE: 1, SQUARE_METRE: 2, CUBIC_METRE: 3};

// Millimetres (squared, cubed) per unit of an IfcSIUnit or an
// IfcConversionBasedUnit, null when it is neither or not of length.
function unitScale(theApi, theModel, theId, theDepth) {
    if (!theId || theDepth > 4) {
        return null;
    }
    const aLine = theApi.GetLine(theModel, theId, false);
    if (!aLine) {
        return null;
    }
    const aName = value(aLine.Name);
    if (aLine.type === W.IFCSIUNIT) {
        const aPower = POWERS[aName];
        if (!aPower) {
            return null;
        }
        const aPrefix = aLine.Prefix ? PREFIXES[value(aLine.Prefix)] || 1 : 1;
        return Math.pow(aPrefix * 1000, aPower);
    }
    if (aLine.type === W.IFCCONVERSIONBASEDUNIT && aLine.ConversionFactor) {
        const aFactor = theApi.GetLine(theModel, value(aLine.ConversionFactor), false);
        if (!aFactor) {
            return null;
        }
        const aBase = unitScale(theApi, theModel, value(aFactor.UnitComponent), theDepth + 1);
        const aNumber = value(aFactor.ValueComponent);
        return aBase === null || typeof aNumber !== 'number' ? null : aNumber * aBase;
    }
    return null;
}

function projectUnits(theApi, theModel) {
    const aUnits = {};
    const anAssignments = theApi.GetLineIDsWithType(theModel, W.IFCUNITASSIGNMENT);
    for (let i = 0; i < anAssignments.size(); ++i) {
        const anAssignment = theApi.GetLine(theModel, anAssignments.get(i), false);
        for (const aUnit of anAssignment.Units || []) {
            const aLine = theApi.GetLine(theModel, value(aUnit), false);
            const aType = aLine && aLine.UnitType ? value(aLine.UnitType) : null;
            if (aType === 'LENGTHUNIT' || aType === 'AREAUNIT' || aType === 'VOLUMEUNIT') {
                aUnits[aType] = unitScale(theApi, theModel, value(aUnit), 0);
            }
        }
    }
    return aUnits;
}

function quantities(theApi, theModel) {
    const anOut = [];
    const aRelations = theApi.GetLineIDsWithType(theModel, W.IFCRELDEFINESBYPROPERTIES);
    for (let i = 0; i < aRelations.size(); ++i) {
        const aRelation = theApi.GetLine(theModel, aRelations.get(i), false);
        const aSetId = value(aRelation.RelatingPropertyDefinition);
        if (!aSetId || theApi.GetLineType(theModel, aSetId) !== W.IFCELEMENTQUANTITY) {
            continue;
        }
        const aSet = theApi.GetLine(theModel, aSetId, false);
        for (const aQuantity of aSet.Quantities || []) {
            const q = theApi.GetLine(theModel, value(aQuantity), false);
            if (!q || (q.type !== W.IFCQUANTITYVOLUME && q.type !== W.IFCQUANTITYAREA)) {
                continue;
            }
            const isVolume = q.type === W.IFCQUANTITYVOLUME;
            const aNumber = value(isVolume ? q.VolumeValue : q.AreaValue);
            for (const aProduct of aRelation.RelatedObjects || []) {
                anOut.push({product: value(aProduct), set: decode(value(aSet.Name)), name: decode(value(q.Name)),
                            kind: isVolume ? 'volume' : 'area', value: aNumber,
                            unit: q.Unit ? unitScale(theApi, theModel, value(q.Unit), 0) : null});
            }
        }
    }
    return anOut;
}

function spatial(theApi, theModel, theTree) {
    const anOut = [];
    const aWalk = (theNode) => {
        const aLine = theApi.GetLine(theModel, theNode.expressID, false);
        anOut.push({id: theNode.expressID, type: theNode.type, name: aLine ? decode(value(aLine.Name)) : ''});
        for (const aChild of theNode.children || []) {
            if (aChild.children && aChild.children.length > 0 || /^IFC(PROJECT|SITE|BUILDING|BUILDINGSTOREY|SPACE)$/.test(aChild.type)) {
                aWalk(aChild);
            }
        }
    };
    aWalk(theTree);
    return anOut;
}

// What the corpus check compares: one JSON object, see "figures" above.
async function figures(thePath) {
    const anApi = new W.IfcAPI();
    await anApi.Init(undefined, true);
    const aModel = anApi.OpenModel(new Uint8Array(require('fs').readFileSync(thePath)));
    const aProducts = [];
    anApi.StreamAllMeshes(aModel, (theMesh) => {
        const m = measure(anApi, aModel, theMesh);
        const aLine = anApi.GetLine(aModel, theMesh.expressID, false);
        aProducts.push({id: theMesh.expressID, type: anApi.GetNameFromTypeCode(anApi.GetLineType(aModel, theMesh.expressID)),
                        guid: aLine ? decode(value(aLine.GlobalId)) : '', name: aLine ? decode(value(aLine.Name)) : '',
                        volume: m.volume, area: m.area, box: m.box, colours: m.colours});
    });
    let aSpatial = [];
    try {
        aSpatial = spatial(anApi, aModel, await anApi.properties.getSpatialStructure(aModel, false));
    } catch (e) {
        // A file without a project still has its products.
    }
    const aLayers = [];
    for (const aType of [W.IFCPRESENTATIONLAYERASSIGNMENT, W.IFCPRESENTATIONLAYERWITHSTYLE]) {
        const anIds = aType === undefined ? null : anApi.GetLineIDsWithType(aModel, aType);
        for (let i = 0; anIds && i < anIds.size(); ++i) {
            aLayers.push(decode(value(anApi.GetLine(aModel, anIds.get(i), false).Name)));
        }
    }
    let isWhite = false;
    const aColours = anApi.GetLineIDsWithType(aModel, W.IFCCOLOURRGB);
    for (let i = 0; i < aColours.size(); ++i) {
        const c = anApi.GetLine(aModel, aColours.get(i), false);
        isWhite = isWhite || (value(c.Red) === 1 && value(c.Green) === 1 && value(c.Blue) === 1);
    }
    const anOut = {schema: anApi.GetModelSchema(aModel), products: aProducts, spatial: aSpatial,
                   quantities: quantities(anApi, aModel), units: projectUnits(anApi, aModel), layers: aLayers,
                   white: isWhite};
    anApi.CloseModel(aModel);
    process.stdout.write(JSON.stringify(anOut) + '\n');
}

// Several files, one after the other in this one process: each file's
// lines follow a line "F", a tab and its path.
async function eachFile(theCommand, thePaths) {
    for (const aPath of thePaths) {
        if (thePaths.length > 1) {
            process.stdout.write('F\t' + aPath + '\n');
        }
        await theCommand(aPath);
    }
}

const aCommand = process.argv[2];
if (aCommand === 'keys') {
    keys(process.argv.slice(3));
} else if ((aCommand === 'lines' || aCommand === 'records') && process.argv.length >= 4) {
    eachFile((thePath) => lines(thePath, aCommand === 'records'), process.argv.slice(3)).catch((e) => {
        process.stderr.write('ifc_oracle: ' + e.message + '\n');
        process.exit(1);
    });
} else if (aCommand === 'meshes' && process.argv.length === 4) {
    meshes(process.argv[3]).catch((e) => {
        process.stderr.write('ifc_oracle: ' + e.message + '\n');
        process.exit(1);
    });
} else if (aCommand === 'products' && process.argv.length >= 4) {
    eachFile(products, process.argv.slice(3)).catch((e) => {
        process.stderr.write('ifc_oracle: ' + e.message + '\n');
        process.exit(1);
    });
} else if (aCommand === 'colours' && process.argv.length === 4) {
    colours(process.argv[3]).catch((e) => {
        process.stderr.write('ifc_oracle: ' + e.message + '\n');
        process.exit(1);
    });
} else if (aCommand === 'figures' && process.argv.length === 4) {
    figures(process.argv[3]).catch((e) => {
        process.stderr.write('ifc_oracle: ' + e.message + '\n');
        process.exit(1);
    });
} else if (aCommand === 'structure' && process.argv.length >= 4) {
    eachFile(structure, process.argv.slice(3)).catch((e) => {
        process.stderr.write('ifc_oracle: ' + e.message + '\n');
        process.exit(1);
    });
} else {
    process.stderr.write('usage: node ifc_oracle.js keys [IFC4] NAME... | lines FILE... | records FILE... | meshes FILE | products FILE... | colours FILE | figures FILE | structure FILE...\n');
    process.exit(1);
}
