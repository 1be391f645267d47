/*
 * Draws a rectangle between two corner points as a screen overlay. The constructor sets the
 * default styles and pins the object to the view's corner; the setters store new corners or
 * colours and mark the presentation as out of date, and Compute rebuilds outline and fill from
 * them when the kernel next updates the object.
 */
#include <ModelPrs_OCCRubberBandInteractiveObject.hxx>

#include <ModelPrs_NamedColor.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_Presentation.hxx>

#include <algorithm>
#include <cfloat>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCRubberBandInteractiveObject, AIS_InteractiveObject)

namespace {
// Clamps to the range of float, since converting a larger double is undefined: 1e39 becomes
// FLT_MAX, about 3.4e38. A NaN also ends as FLT_MAX, because min keeps its first argument when the
// comparison fails.
float ModelPrs_BandCoord (double theValue)
{
    return static_cast<float> (std::max<double> (-FLT_MAX, std::min<double> (FLT_MAX, theValue)));
}
} // namespace

ModelPrs_OCCRubberBandInteractiveObject::ModelPrs_OCCRubberBandInteractiveObject()
    : AIS_InteractiveObject (PrsMgr_TOP_AllView), myOutline (true), myFill (true)
{
    const Quantity_Color aColor = ModelPrs_NamedColor::Get (ModelPrs_NamedColor::LightBlue);
    Handle(Prs3d_ShadingAspect) aShading = new Prs3d_ShadingAspect();
    // The material goes first: setting it replaces the whole material, and with it any
    // transparency and colour set before.
    aShading->SetMaterial (Graphic3d_NOM_PLASTIC);
    aShading->Aspect()->SetAlphaMode (Graphic3d_AlphaMode_Blend, 0.5f);
    aShading->SetTransparency (0.9);
    aShading->SetColor (aColor);
    myDrawer->SetShadingAspect (aShading);
    myDrawer->SetLineAspect (new Prs3d_LineAspect (aColor, Aspect_TOL_SOLID, 1.0));
    SetTransformPersistence (new Graphic3d_TransformPers (Graphic3d_TMF_2d, Aspect_TOTP_LEFT_LOWER, Graphic3d_Vec2i (0, 0)));
    SetZLayer (Graphic3d_ZLayerId_TopOSD);
    SetDisplayMode (1);
}

ModelPrs_OCCRubberBandInteractiveObject::~ModelPrs_OCCRubberBandInteractiveObject() = default;

void ModelPrs_OCCRubberBandInteractiveObject::SetGeometry (const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond)
{
    myFirst  = theFirst;
    mySecond = theSecond;
    SetToUpdate();
}

void ModelPrs_OCCRubberBandInteractiveObject::SetBorderStyle (const ModelData_Color& theColor, float theWidth)
{
    myDrawer->LineAspect()->SetColor (Quantity_Color (theColor.R(), theColor.G(), theColor.B(), Quantity_TOC_sRGB));
    myDrawer->LineAspect()->SetWidth (theWidth);
    SetToUpdate();
}

void ModelPrs_OCCRubberBandInteractiveObject::SetFillAreaStyle (const ModelData_Color& theColor)
{
    myDrawer->ShadingAspect()->SetColor (Quantity_Color (theColor.R(), theColor.G(), theColor.B(), Quantity_TOC_sRGB));
    myDrawer->ShadingAspect()->SetTransparency (theColor.A());
    SetToUpdate();
}

void ModelPrs_OCCRubberBandInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)&,
                                                       const Handle(Prs3d_Presentation)& thePrs,
                                                       const Standard_Integer)
{
    // The mode is not looked at, so the same parts are built for each one. Corners (10, 20) and
    // (110, 70) give C1 (10, 20), C2 (110, 20), C3 (110, 70) and C4 (10, 70); the two may be given
    // in either order.
    const float  aX1 = ModelPrs_BandCoord (myFirst.X()), aY1 = ModelPrs_BandCoord (myFirst.Y());
    const float  aX2 = ModelPrs_BandCoord (mySecond.X()), aY2 = ModelPrs_BandCoord (mySecond.Y());
    const gp_Pnt aC1 (aX1, aY1, 0.), aC2 (aX2, aY1, 0.), aC3 (aX2, aY2, 0.), aC4 (aX1, aY2, 0.);
    if (myOutline) {
        Handle(Graphic3d_Group)            aGroup = thePrs->NewGroup();
        Handle(Graphic3d_ArrayOfPolylines) aLines = new Graphic3d_ArrayOfPolylines (4, 0, 8);
        aLines->AddVertex (aC1);
        aLines->AddVertex (aC2);
        aLines->AddVertex (aC3);
        aLines->AddVertex (aC4);
        // Pairs of vertex numbers counted from 1, one pair for each side; the last pair closes the
        // rectangle.
        for (int anEdge : {1, 2, 2, 3, 3, 4, 4, 1}) {
            aLines->AddEdge (anEdge);
        }
        aGroup->SetGroupPrimitivesAspect (myDrawer->LineAspect()->Aspect());
        aGroup->AddPrimitiveArray (aLines);
    }
    if (myFill) {
        Handle(Graphic3d_Group)            aGroup     = thePrs->NewGroup();
        Handle(Graphic3d_ArrayOfTriangles) aTriangles = new Graphic3d_ArrayOfTriangles (8);
        // Two triangles that share the diagonal C1-C3; six of the eight vertices reserved are
        // used.
        for (const gp_Pnt& aPnt : {aC1, aC2, aC3, aC1, aC3, aC4}) {
            aTriangles->AddVertex (aPnt);
        }
        aGroup->SetGroupPrimitivesAspect (myDrawer->ShadingAspect()->Aspect());
        aGroup->AddPrimitiveArray (aTriangles);
    }
}

} // namespace internal
} // namespace velto
