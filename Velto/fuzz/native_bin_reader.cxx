// Fuzz target: whole native binary files through ModelData_Model::Open,
// then every lazy payload (shape data, vertex-set geometry, property items).
#include <ModelData_Assembly.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PropertyTable.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace velto;

// Writes each input to a file, opens it as a model and walks the element tree from its roots,
// asking for properties and for the contents of each representation. Opening alone would not reach
// data that is decoded on demand, so the walk is what exercises it. If VELTO_FUZZ_SEEDS names a
// folder, the initializer first saves valid binary models there, built to contain the kinds of
// element the walk tells apart.
void NativeBinReader_WriteSeeds (const std::string& theDir)
{
    ModelData_Model aModel (Base_UTF16String ("seed"));
    ModelData_Assembly anAssembly (Base_UTF16String ("top"));
    ModelData_Part aBox (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()), Base_UTF16String ("box"));
    const ModelData_Point aPoints[4] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (1, 1, 0),
                                         ModelData_Point (0, 1, 0) };
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from point 0 to point 2 and cover the
    // unit square.
    const int aTriangles[6] = { 0, 1, 2, 0, 2, 3 };
    ModelData_IndexedTriangleSet aTris ((ModelData_BaseObject::initialized()));
    aTris.AddCoordinates (aPoints, 4, aTriangles, 6);
    ModelData_PolyLineSet aLines ((ModelData_BaseObject::initialized()));
    // Uses only the first three of the four points, giving two segments.
    aLines.AddPolyLine (aPoints, 3);
    ModelData_PolyRepresentation aPoly (aTris);
    aPoly.Add (aLines);
    ModelData_Part aMesh (aPoly, Base_UTF16String ("mesh"));
    ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
    aTable.Add (Base_UTF16String ("mass"), 2.5);
    aTable.Add (Base_UTF16String ("name"), Base_UTF16String ("x"));
    aBox.AddProperties (aTable);
    // The two parts hang under one assembly, so a walk over this seed passes through the assembly,
    // instance and part branches, with a B-rep in one part and triangles and lines in the other.
    anAssembly.AddInstance (aBox, Base_UTF16String ("i1"));
    anAssembly.AddInstance (aMesh, Base_UTF16String ("i2"));
    aModel.AddRoot (anAssembly);
    aModel.Save (Base_UTF16String ((theDir + "/model.vlt").c_str()), ModelData_Model::Binary);
    aModel.Save (Base_UTF16String ((theDir + "/empty.vlt").c_str()), ModelData_Model::Binary);
}

//! Touches every lazy payload the way a viewer would.
void NativeBinReader_Visit (const ModelData_SceneGraphElement& theElement, int theDepth)
{
    // Roots start at depth 0, so elements down to depth 16 are visited. The limit ends the
    // recursion when references nest deeply or lead back to themselves. Visited elements are not
    // remembered: a part used by two instances is walked twice.
    if (theElement.IsNull() || theDepth > 16) {
        return;
    }
    const ModelData_PropertyTable aTable = theElement.Properties();
    double aValue = 0.;
    if (!aTable.IsNull()) {
        // The name matches the property in the seed, so mutated seeds often still find it. The
        // value itself is not used.
        aTable.FindProperty (Base_UTF16String ("mass"), aValue, true);
    }
    if (theElement.TypeId() == ModelData_Instance::GetTypeId()) {
        // The casts rely on the exact type identifier tested just before; a new branch needs the
        // same test first.
        NativeBinReader_Visit (static_cast<const ModelData_Instance&> (theElement).Reference(), theDepth + 1);
    } else if (theElement.TypeId() == ModelData_Part::GetTypeId()) {
        ModelData_Part::RepresentationIterator aReps (static_cast<const ModelData_Part&> (theElement));
        while (aReps.HasNext()) {
            const ModelData_Representation& aRep = aReps.Next();
            if (aRep.TypeId() == ModelData_BRepRepresentation::GetTypeId()) {
                // The size is dropped; the call to Get is what matters, as it asks for the bodies.
                static_cast<const ModelData_BRepRepresentation&> (aRep).Get().Size();
            } else if (aRep.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
                static_cast<const ModelData_PolyRepresentation&> (aRep).Get().Size();
            }
        }
    } else {
        // Whatever is neither an instance nor a part, such as an assembly, is treated as a
        // container.
        ModelData_Model::ElementIterator aChildren (theElement);
        while (aChildren.HasNext()) {
            NativeBinReader_Visit (aChildren.Next(), theDepth + 1);
        }
    }
}

std::string NativeBinReader_Path()
{
    // The process number keeps parallel fuzzing jobs from overwriting each other's file.
    return "/tmp/velto-fuzz-native-bin-" + std::to_string (::getpid()) + ".vlt";
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // An unset variable gives null and skips the seeds. The folder must already exist, since
    // nothing here creates it.
    if (const char* aDir = std::getenv ("VELTO_FUZZ_SEEDS")) {
        NativeBinReader_WriteSeeds (aDir);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    // Files that start like XML go to the XML reader, which is not the
    // subject here.
    if (theSize >= 5 && std::memcmp (theData, "<?xml", 5) == 0) {
        return 0;
    }
    static const std::string aPath = NativeBinReader_Path();
    {
        // The inner block closes the stream before Open reads the file; otherwise the last bytes
        // could still sit in the buffer. Truncation removes the tail of a longer earlier input.
        std::ofstream aFile (aPath, std::ios::binary | std::ios::trunc);
        aFile.write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
    }
    ModelData_Model aModel;
    if (aModel.Open (Base_UTF16String (aPath.c_str()))) {
        ModelData_Model::ElementIterator aRoots (aModel);
        while (aRoots.HasNext()) {
            NativeBinReader_Visit (aRoots.Next(), 0);
        }
    }
    return 0;
}
