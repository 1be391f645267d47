/*
 * Collects the triangles of a shape's meshed faces into one flat-shaded array and adds it to the
 * presentation's current group. AddShaded walks the faces twice, first to size the array and then
 * to fill it, so both walks have to accept the same faces.
 */
#include <ModelPrs_BRepShadedText.hxx>

#include <BRep_Tool.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Group.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

namespace velto {
namespace internal {

void ModelPrs_BRepShadedText::AddShaded (const TopoDS_Shape& theShape, const Handle(Prs3d_Drawer)& theDrawer,
                                         const Handle(Prs3d_Presentation)& thePrs)
{
    int aNbTriangles = 0;
    for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        TopLoc_Location aLoc;
        const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (TopoDS::Face (anIt.Current()), aLoc);
        aNbTriangles += aTri.IsNull() ? 0 : aTri->NbTriangles();
    }
    // Returns before the group is touched, so a shape without triangles leaves its aspect
    // unchanged.
    if (aNbTriangles == 0) {
        return;
    }

    // The array has a fixed capacity and no indices: 4 triangles need 12 vertices. Corners are not
    // shared, since each triangle carries its own normal.
    Handle(Graphic3d_ArrayOfTriangles) anArray =
        new Graphic3d_ArrayOfTriangles (3 * aNbTriangles, 0, Graphic3d_ArrayFlags_VertexNormal);
    for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anIt.Current());
        TopLoc_Location aLoc;
        const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (aFace, aLoc);
        if (aTri.IsNull()) {
            continue;
        }
        const gp_Trsf aTrsf = aLoc.Transformation();
        const bool isReversed = aFace.Orientation() == TopAbs_REVERSED;
        for (int i = 1; i <= aTri->NbTriangles(); ++i) {
            int aN1 = 0, aN2 = 0, aN3 = 0;
            aTri->Triangle (i).Get (aN1, aN2, aN3);
            // Swapping two corners turns the winding: (0,0,0), (1,0,0), (0,1,0) has the normal +Z,
            // and -Z after the swap.
            if (isReversed) {
                std::swap (aN2, aN3);
            }
            // Nodes are stored in the face's local coordinates and are placed before the normal is
            // taken.
            const gp_Pnt aP1 = aTri->Node (aN1).Transformed (aTrsf);
            const gp_Pnt aP2 = aTri->Node (aN2).Transformed (aTrsf);
            const gp_Pnt aP3 = aTri->Node (aN3).Transformed (aTrsf);
            gp_Vec aNormal = gp_Vec (aP1, aP2).Crossed (gp_Vec (aP1, aP3));
            // gp_Dir raises on a zero-length vector, so a degenerate triangle gets the Z direction
            // instead.
            const gp_Dir aDir = aNormal.Magnitude() > gp::Resolution() ? gp_Dir (aNormal) : gp::DZ();
            anArray->AddVertex (aP1, aDir);
            anArray->AddVertex (aP2, aDir);
            anArray->AddVertex (aP3, aDir);
        }
    }
    const Handle(Graphic3d_Group)& aGroup = thePrs->CurrentGroup();
    aGroup->SetGroupPrimitivesAspect (theDrawer->ShadingAspect()->Aspect());
    aGroup->AddPrimitiveArray (anArray);
}

} // namespace internal
} // namespace velto
