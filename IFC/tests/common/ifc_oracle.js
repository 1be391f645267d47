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

const aCommand = process.argv[2];
if (aCommand === 'keys') {
    keys(process.argv.slice(3));
} else if ((aCommand === 'lines' || aCommand === 'records') && process.argv.length === 4) {
    lines(process.argv[3], aCommand === 'records').catch((e) => {
        process.stderr.write('ifc_oracle: ' + e.message + '\n');
        process.exit(1);
    });
} else {
    process.stderr.write('usage: node ifc_oracle.js keys [IFC4] NAME... | lines FILE | records FILE\n');
    process.exit(1);
}
