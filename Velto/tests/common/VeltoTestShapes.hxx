#ifndef _VeltoTestShapes_HeaderFile
#define _VeltoTestShapes_HeaderFile

// Kernel shapes that tests of several libraries build alike.

#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Face.hxx>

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

} // namespace VeltoTest

#endif
