// Fuzz target: the own binary B-rep codec reading untrusted streams, whole
// sets and single geometry records. A set that reads must also write again.
#include <ModelData_BinShapeSet.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using velto::internal::ModelData_BinShapeSet;

// With VELTO_FUZZ_SEEDS=<dir> the target writes valid streams there first,
// so a run can start from real data: the first byte selects the reader.
void WriteSeeds (const char* theDir)
{
    // The torus tube has radius 1 and is centred 5 from the axis. The cylinder stands at x = 5
    // with radius 0.5 and runs from z = -3 to 3, so it drills right through the tube and leaves
    // faces bounded by intersection curves.
    TopoDS_Shape aCut = BRepAlgoAPI_Cut (BRepPrimAPI_MakeTorus (5., 1.).Shape(),
                                         BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5, 0, -3), gp::DZ()), 0.5, 6.).Shape()).Shape();
    // Adds triangulations to the faces, giving the seed mesh records besides exact geometry.
    BRepMesh_IncrementalMesh (aCut, 0.5);
    const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Shape();
    int aSeed = 0;
    // The cut becomes set0 and the single edge set1, a large and a very small starting point.
    for (const TopoDS_Shape& aShape : { aCut, anEdge }) {
        ModelData_BinShapeSet aSet;
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (1, 2, 3));
        // The location is a power of an elementary move, not a plain one: (1, 2, 3) applied twice
        // shifts the shape by (2, 4, 6).
        aSet.Add (aShape.Located (TopLoc_Location (aMove).Powered (2)));
        std::ofstream aFile (std::string (theDir) + "/set" + std::to_string (aSeed++), std::ios::binary);
        // The selector byte must come before the set. Zero leads to the whole-set reader in the
        // entry point.
        aFile.put ('\0');
        aSet.Write (aFile);
    }
}

// Reads up to 16 records of one geometry kind back to back, stopping at the first refusal or when
// the stream is no longer good. Each record gets a new pointer, so none is read into an earlier
// object.
template <typename T>
void ReadRecords (std::istream& theStream)
{
    for (int i = 0; i < 16 && theStream.good(); ++i) {
        boost::intrusive_ptr<T> anObject;
        if (!ModelData_BinShapeSet::Read (theStream, anObject)) {
            break;
        }
    }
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
    // Without this test there would be no selector byte to read, and theSize - 1 would wrap round
    // to a huge length.
    if (theSize < 1) {
        return 0;
    }
    std::istringstream aStream (std::string (reinterpret_cast<const char*> (theData + 1), theSize - 1));
    // Remainders 1 to 5 choose single records; 0, 6 and 7 fall through to the whole set. A first
    // byte of 11, for example, reads surfaces.
    switch (theData[0] % 8) {
    case 1: ReadRecords<Geom_Curve> (aStream); return 0;
    case 2: ReadRecords<Geom2d_Curve> (aStream); return 0;
    case 3: ReadRecords<Geom_Surface> (aStream); return 0;
    case 4: ReadRecords<Poly_Triangulation> (aStream); return 0;
    case 5: ReadRecords<Poly_PolygonOnTriangulation> (aStream); return 0;
    default: break;
    }
    ModelData_BinShapeSet aSet;
    if (!aSet.Read (aStream)) {
        return 0;
    }
    // Shapes are numbered from 1. Mapping the subshapes of each one follows the links between the
    // shapes that were read.
    for (int i = 1; i <= aSet.NbShapes(); ++i) {
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (aSet.Shape (i), aMap);
    }
    // The text is thrown away and not compared with the input; only the writing itself is tested.
    std::ostringstream anOut;
    aSet.Write (anOut);
    return 0;
}
