#ifndef _VeltoTestShapes_HeaderFile
#define _VeltoTestShapes_HeaderFile

// Kernel shapes that tests of several libraries build or read alike.

#include <Velto/tests/common/VeltoTest.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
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

//! A prism of 24 planar faces on a base of 22 sides, as the kernel makes it:
//! a solid of one shell.
inline TopoDS_Shape PrismOf24Faces()
{
    BRepBuilderAPI_MakePolygon aBase;
    for (int i = 0; i < 22; ++i) {
        aBase.Add (gp_Pnt (10. * std::cos (2. * M_PI * i / 22.), 10. * std::sin (2. * M_PI * i / 22.), 0.));
    }
    aBase.Close();
    return BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (aBase.Wire()).Face(), gp_Vec (0., 0., 5.)).Shape();
}

//! A new shell of the theCount first faces of theShell.
inline TopoDS_Shape ShellOfFaces (const TopoDS_Shape& theShell, int theCount)
{
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (TopoDS_Iterator aFace (theShell); aFace.More() && theCount > 0; aFace.Next(), --theCount) {
        aBuilder.Add (aShell, aFace.Value());
    }
    return aShell;
}

//! The solid of theShells, in their order.
inline TopoDS_Shape SolidOfShells (std::initializer_list<TopoDS_Shape> theShells)
{
    BRep_Builder aBuilder;
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    for (const TopoDS_Shape& aShell : theShells) {
        aBuilder.Add (aSolid, aShell);
    }
    return aSolid;
}

} // namespace VeltoTest

#endif
