/*
 * Displays an axis of fixed length, built either from a line or from a placement. Both
 * constructors put the length, colours and styles into the drawer's aspects and record in
 * myIsXYZAxis which form was asked for. Compute later reads the length and styles back from the
 * drawer and branches on that flag to draw a bare segment or a labelled arrow.
 */
#include <ModelPrs_AISAxis.hxx>

#include <ModelData_Line.hxx>
#include <ModelPrs_NamedColor.hxx>

#include <DsgPrs_XYZAxisPresentation.hxx>
#include <Geom_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DatumAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <StdPrs_Curve.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_AISAxis, AIS_InteractiveObject)

ModelPrs_AISAxis::ModelPrs_AISAxis (const ModelData_Line& theLine, double theLength)
: AIS_InteractiveObject (PrsMgr_TOP_AllView), myAxis (theLine.Location(), theLine.Direction()), myIsXYZAxis (false)
{
    Handle (Prs3d_DatumAspect) aDatum = new Prs3d_DatumAspect();
    // The three lengths are set alike, so Compute can read the Z part for both forms of the axis.
    aDatum->SetAxisLength (theLength, theLength, theLength);
    myDrawer->SetDatumAspect (aDatum);
    myDrawer->SetLineAspect (new Prs3d_LineAspect (ModelPrs_NamedColor::Get (123), Aspect_TOL_DOTDASH, 1.0));
}

ModelPrs_AISAxis::ModelPrs_AISAxis (const ModelData_Axis1Placement& theAxis, double theLength)
: AIS_InteractiveObject (PrsMgr_TOP_AllView), myAxis (theAxis), myIsXYZAxis (true)
{
    const Quantity_Color aColor = ModelPrs_NamedColor::Get (123);
    Handle (Prs3d_DatumAspect) aDatum = new Prs3d_DatumAspect();
    aDatum->SetAxisLength (theLength, theLength, theLength);
    aDatum->SetDrawDatumAxes (Prs3d_DA_ZAxis);
    aDatum->LineAspect (Prs3d_DP_ZAxis)->SetColor (aColor);
    myDrawer->SetDatumAspect (aDatum);

    Handle (Prs3d_TextAspect) aText = new Prs3d_TextAspect();
    aText->SetColor (ModelPrs_NamedColor::Get (516));
    aText->SetFont ("UZQuickOccFont");
    myDrawer->SetTextAspect (aText);

    Handle (Prs3d_ArrowAspect) anArrow = new Prs3d_ArrowAspect();
    anArrow->SetColor (aColor);
    myDrawer->SetArrowAspect (anArrow);
}

void ModelPrs_AISAxis::Compute (const Handle (PrsMgr_PresentationManager) &,
                                const Handle (Prs3d_Presentation) & thePrs,
                                const Standard_Integer)
{
    thePrs->Clear();
    // An infinite presentation is left out of the view's bounds, so a long axis does not affect
    // fitting the view to the model.
    thePrs->SetInfiniteState (true);
    thePrs->SetDisplayPriority (5);
    const double  aLength    = myDrawer->DatumAspect()->AxisLength (Prs3d_DP_ZAxis);
    const gp_Pnt& aLocation  = myAxis.Location();
    const gp_Dir& aDirection = myAxis.Direction();
    if (!myIsXYZAxis) {
        Handle (Geom_Line) aLine = new Geom_Line (aLocation, aDirection);
        GeomAdaptor_Curve  aCurve (aLine);
        // A Geom_Line is parametrised by distance from its location, so the range 0 to aLength
        // gives a segment of that length starting there.
        StdPrs_Curve::Add (thePrs, aCurve, 0.0, aLength, myDrawer, true);
        return;
    }
    // The direction has unit length: from (1, 0, 0) along Z with length 5 the arrow ends at (1, 0,
    // 5).
    const gp_Pnt aLast = aLocation.Translated (gp_Vec (aDirection) * aLength);
    DsgPrs_XYZAxisPresentation::Add (thePrs, myDrawer->DatumAspect()->LineAspect (Prs3d_DP_ZAxis), myDrawer->ArrowAspect(),
                                     myDrawer->TextAspect(), aDirection, aLength, "Z", aLocation, aLast);
}

} // namespace internal
} // namespace velto
