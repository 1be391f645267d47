#ifndef _VeltoTestShapes_HeaderFile
#define _VeltoTestShapes_HeaderFile

// Kernel shapes that tests of several libraries build or read alike.

#include <Velto/tests/common/VeltoTest.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Face.hxx>

#include <cstdlib>
#include <string>

namespace VeltoTest {

//! A face that has a one-triangle mesh and no surface: all that a mesh
//! format brings.
inline TopoDS_Face MeshOnlyFace()
{
    BRep_Builder aBuilder;
    TopoDS_Face  aFace;
    aBuilder.MakeFace (aFace);
    Handle (Poly_Triangulation) aMesh = new Poly_Triangulation (3, 1, false);
    aMesh->SetNode (1, gp_Pnt (0., 0., 0.));
    aMesh->SetNode (2, gp_Pnt (1., 0., 0.));
    aMesh->SetNode (3, gp_Pnt (0., 1., 0.));
    aMesh->SetTriangle (1, Poly_Triangle (1, 2, 3));
    aBuilder.UpdateFace (aFace, aMesh);
    return aFace;
}

//! A kernel B-rep kept among the tests of the tree whose tests run (the
//! folder the test environment names, else Velto/tests), under its data
//! folder: FixtureShape ("Algo/solid.brep"). Null when it does not read.
inline TopoDS_Shape FixtureShape (const std::string& theRelative)
{
    const char*       aDir  = std::getenv ("VELTO_TESTS_DIR");
    const std::string aPath = std::string (aDir && *aDir ? aDir : "Velto/tests") + "/data/" + theRelative;
    TopoDS_Shape      aShape;
    BRep_Builder      aBuilder;
    BRepTools::Read (aShape, aPath.c_str(), aBuilder);
    return aShape;
}

//! A shared test file (a kernel B-rep or a STEP file) read by the kernel's
//! own readers; null when it is missing or does not read.
inline TopoDS_Shape ReadKernelShape (const std::string& theRelative)
{
    const std::string aPath = DataPath (theRelative);
    TopoDS_Shape      aShape;
    if (theRelative.size() > 5 && theRelative.compare (theRelative.size() - 5, 5, ".brep") == 0) {
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, aPath.c_str(), aBuilder);
        return aShape;
    }
    STEPControl_Reader aReader;
    if (aReader.ReadFile (aPath.c_str()) == IFSelect_RetDone) {
        aReader.TransferRoots();
        aShape = aReader.OneShape();
    }
    return aShape;
}

} // namespace VeltoTest

#endif
