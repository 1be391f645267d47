// Fuzz target: payload blobs of the native format (mode letter, level digit,
// raw, zlib or Base64 payload) through the storages that read them.
#include <ModelData_PixMapDataStorage.hxx>
#include <ModelData_ShapeStorage.hxx>
#include <ModelData_StringStorage.hxx>
#include <ModelData_X3DStorage.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>

#include <BRepPrimAPI_MakeCylinder.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using velto::internal::ModelData_DataStorage;
using velto::internal::ModelData_PixMapDataStorage;
using velto::internal::ModelData_ShapeStorage;
using velto::internal::ModelData_StringStorage;
using velto::internal::ModelData_X3DStorage;

void WriteSeeds (const char* theDir)
{
    std::string aText;
    for (int i = 0; i < 300; ++i) {
        aText += static_cast<char> ('a' + i % 26);
    }
    for (int aLevel = 0; aLevel <= 2; ++aLevel) {
        ModelData_StringStorage::StreamType aSource;
        aSource << aText;
        ModelData_StringStorage aStorage (aSource, static_cast<ModelData_DataStorage::ProcessingLevel> (aLevel));
        std::string aBlob;
        aStorage.Store (aBlob);
        std::ofstream (std::string (theDir) + "/blob" + std::to_string (aLevel), std::ios::binary) << aBlob;
    }
    ModelData_ShapeStorage aShapes (ModelData_DataStorage::Codec, ModelData_DataStorage::Compressed);
    aShapes.Add (BRepPrimAPI_MakeCylinder (1., 2.).Shape());
    std::string aBlob;
    aShapes.Store (aBlob);
    std::ofstream (std::string (theDir) + "/shape", std::ios::binary) << aBlob;

    opencascade::handle<velto::internal::X3DRendering_IndexedTriangleSet> aMesh = new velto::internal::X3DRendering_IndexedTriangleSet();
    opencascade::handle<velto::internal::X3DBase_MFVec3d> aPoints = new velto::internal::X3DBase_MFVec3d();
    aPoints->push_back (velto::ModelData_Point (0, 0, 0));
    aPoints->push_back (velto::ModelData_Point (1, 0, 0));
    aPoints->push_back (velto::ModelData_Point (0, 1, 0));
    aMesh->SetCoord (aPoints);
    opencascade::handle<velto::internal::X3DBase_MFInt32> anIndex = new velto::internal::X3DBase_MFInt32();
    for (int i = 0; i < 3; ++i) {
        anIndex->push_back (i);
    }
    aMesh->SetIndex (anIndex);
    ModelData_X3DStorage aMeshStorage (aMesh, ModelData_DataStorage::Raw, true);
    aMeshStorage.Store (aBlob);
    std::ofstream (std::string (theDir) + "/mesh", std::ios::binary) << aBlob;
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    if (const char* aDir = std::getenv ("VELTO_FUZZ_SEEDS")) {
        WriteSeeds (aDir);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    const char* aBlob = reinterpret_cast<const char*> (theData);
    {
        ModelData_StringStorage::StreamType aTarget;
        ModelData_StringStorage aStorage (aTarget);
        aStorage.Retrieve (aBlob, theSize, 1);
    }
    {
        ModelData_PixMapDataStorage aStorage;
        if (aStorage.Retrieve (aBlob, theSize, 1)) {
            aStorage.PixMap().PixelDataSize();
        }
    }
    {
        // Both sides of the mesh record's version gate.
        for (int aVersion : { 500, 510 }) {
            ModelData_X3DStorage aStorage;
            if (aStorage.Retrieve (aBlob, theSize, aVersion) && !aStorage.Get().IsNull()) {
                aStorage.Get()->NumberOfVertices();
            }
        }
    }
    // Shape blobs of the own codec; the kernel's own text and binary sets
    // ("T", "B") are the kernel's readers and not fuzzed here.
    if (theSize >= 1 && aBlob[0] == 'C') {
        ModelData_ShapeStorage aStorage;
        if (aStorage.Retrieve (aBlob, theSize, 1)) {
            for (int i = 1; i <= 4; ++i) {
                aStorage.Shape (ModelData_ShapeStorage::RefType (i, i - 1, 0));
            }
        }
    }
    return 0;
}
