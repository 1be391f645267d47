// Fuzz target: payload blobs of the native format (mode letter, level digit,
// raw, zlib or Base64 payload) through the storages that read them.
#include <ModelData_Curve.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_CurveSetStorage.hxx>
#include <ModelData_PixMapDataStorage.hxx>
#include <ModelData_ShapeStorage.hxx>
#include <ModelData_StringStorage.hxx>
#include <ModelData_X3DStorage.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>

#include <BRepMesh_IncrementalMesh.hxx>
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

// Hands the same bytes in turn to the string, pixel map, mesh, curve set and shape storages. No
// byte selects a decoder, so one input tests all of them, and a seed made for one storage is also
// malformed data for the others. Each storage is local to its block and carries nothing over to
// the next. The seed writer produces real blobs for these decoders when VELTO_FUZZ_SEEDS is set.
void WriteSeeds (const char* theDir)
{
    // The alphabet repeats every 26 characters over 300, so the text has plenty for a compressor
    // to shorten.
    std::string aText;
    for (int i = 0; i < 300; ++i) {
        aText += static_cast<char> ('a' + i % 26);
    }
    // The numbers 0, 1 and 2 are cast straight to the processing level and also name the files,
    // blob0 to blob2.
    for (int aLevel = 0; aLevel <= 2; ++aLevel) {
        ModelData_StringStorage::StreamType aSource;
        aSource << aText;
        ModelData_StringStorage aStorage (aSource, static_cast<ModelData_DataStorage::ProcessingLevel> (aLevel));
        std::string aBlob;
        aStorage.Store (aBlob);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the next round.
        std::ofstream (std::string (theDir) + "/blob" + std::to_string (aLevel), std::ios::binary) << aBlob;
    }
    TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    // Meshing stores triangles in the faces of aCylinder itself, so the shape given to the
    // storages below has both surfaces and a triangulation.
    BRepMesh_IncrementalMesh (aCylinder, 0.5);
    std::string aBlob;
    // The kit's codec, the kernel's text set, and the kernel's binary set
    // (which only old files hold: the storage does not write it, its driver does).
    for (ModelData_DataStorage::Mode aMode : { ModelData_DataStorage::Codec, ModelData_DataStorage::Text, ModelData_DataStorage::Binary }) {
        // Only the codec mode is paired with compression; the two kernel sets are stored raw.
        ModelData_ShapeStorage aShapes (aMode, aMode == ModelData_DataStorage::Codec ? ModelData_DataStorage::Compressed : ModelData_DataStorage::Raw);
        aShapes.Add (aCylinder);
        aShapes.Store (aBlob);
        // The first character of the blob is its mode letter, which names the file. The modes need
        // different letters, or one seed would replace another.
        std::ofstream (std::string (theDir) + "/shape" + aBlob.substr (0, 1), std::ios::binary) << aBlob;
    }
    // This seed is spelled out as text instead of coming from a storage. It opens with the mode
    // letter T and the level digit 0, followed by the payload.
    std::ofstream (std::string (theDir) + "/curvesT", std::ios::binary)
        << "T0Curves 3\n1 0 0 0 1 0 0 \n2 0 0 0 0 0 1 1 0 -0 -0 1 0 2\n7 0 0 1 2 2\n0 0 0\n1 1 1\n0 2 1 2\n";

    opencascade::handle<velto::internal::X3DRendering_IndexedTriangleSet> aMesh = new velto::internal::X3DRendering_IndexedTriangleSet();
    opencascade::handle<velto::internal::X3DBase_MFVec3d> aPoints = new velto::internal::X3DBase_MFVec3d();
    aPoints->push_back (velto::ModelData_Point (0, 0, 0));
    aPoints->push_back (velto::ModelData_Point (1, 0, 0));
    aPoints->push_back (velto::ModelData_Point (0, 1, 0));
    aMesh->SetCoord (aPoints);
    opencascade::handle<velto::internal::X3DBase_MFInt32> anIndex = new velto::internal::X3DBase_MFInt32();
    // The indices 0, 1 and 2 refer to the three points in the order they were pushed.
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
    // The bytes have no terminating zero, so the size has to go with the pointer in each call. An
    // empty input is passed on with size 0.
    const char* aBlob = reinterpret_cast<const char*> (theData);
    {
        // Declared before the storage that is given it, so it is destroyed after it.
        ModelData_StringStorage::StreamType aTarget;
        ModelData_StringStorage aStorage (aTarget);
        aStorage.Retrieve (aBlob, theSize, 1);
    }
    {
        ModelData_PixMapDataStorage aStorage;
        // The pixel map is queried only after a successful read; a refused blob ends this block.
        if (aStorage.Retrieve (aBlob, theSize, 1)) {
            aStorage.PixMap().PixelDataSize();
        }
    }
    {
        // Both sides of the mesh record's version gate.
        for (int aVersion : { 500, 510 }) {
            // A fresh storage for each version keeps the result for 500 from being mistaken for
            // that of 510.
            ModelData_X3DStorage aStorage;
            // The handle is tested as well as the result, because the next line dereferences it.
            if (aStorage.Retrieve (aBlob, theSize, aVersion) && !aStorage.Get().IsNull()) {
                aStorage.Get()->NumberOfVertices();
            }
        }
    }
    {
        // The 3D and 2D readers get the same bytes, and their results are ignored: reading is the
        // whole test here.
        velto::internal::ModelData_CurveSetStorage<velto::ModelData_Curve> aCurves;
        aCurves.Retrieve (aBlob, theSize, 1);
        velto::internal::ModelData_CurveSetStorage<velto::ModelData_Curve2d> aCurves2d;
        aCurves2d.Retrieve (aBlob, theSize, 1);
    }
    // Shape blobs of every mode: the own codec, and the kernel's text and
    // binary sets, which reach the kernel's readers only through their checks.
    {
        ModelData_ShapeStorage aStorage;
        if (aStorage.Retrieve (aBlob, theSize, 1)) {
            // Asks for the references (1, 0, 0), (2, 1, 0), (3, 2, 0) and (4, 3, 0) however many
            // shapes were read, so a small set is also asked for entries it does not hold.
            for (int i = 1; i <= 4; ++i) {
                aStorage.Shape (ModelData_ShapeStorage::RefType (i, i - 1, 0));
            }
        }
    }
    return 0;
}
