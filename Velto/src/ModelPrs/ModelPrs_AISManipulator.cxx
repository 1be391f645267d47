/*
 * Draws a three-axis gizmo and uses it to move or turn a sequence of attached objects. Attach
 * keeps the sequence in the base object's owner slot, centres the gizmo on the joint bounding box
 * and activates the requested selection modes. Detection or selection of a part, depending on
 * myIsActivationOnDetection, records the active axis and mode that the drag code reads. A drag
 * runs StartTransform, then Transform for each pointer move, then StopTransform; moves are applied
 * to transformations saved at the start, so they do not pile up. Parts are built along the local
 * X, Y and Z axes, and updateTransformation places them in the scene.
 */
#include <ModelPrs_AISManipulator.hxx>

#include <Base_String.hxx>
#include <ModelPrs_AISManipulatorOwner.hxx>
#include <ModelPrs_BRepFontManager.hxx>
#include <ModelPrs_BRepRepresentationHelper.hxx>
#include <ModelPrs_NamedColor.hxx>

#include <AIS_InteractiveContext.hxx>
#include <BRepBndLib.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Select3D_SensitivePoint.hxx>
#include <Select3D_SensitivePrimitiveArray.hxx>
#include <Select3D_SensitiveSegment.hxx>
#include <SelectMgr_Selection.hxx>
#include <Standard_ProgramError.hxx>
#include <V3d_View.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

#include <cmath>
#include <limits>

// The macro stands outside the namespaces, hence the qualified name. The second argument must be
// the direct base class, because IsKind and DownCast walk this chain.
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::ModelPrs_AISManipulator, AIS_InteractiveObject)

namespace velto {
namespace internal {

namespace {

// Lengths in the gizmo's local frame. The centre's arms reach 150 and the translator starts there,
// so with its length of 70 it ends at 220; the rotator follows at 250. The angle text uses a fixed
// 270 in Axis::Compute and does not follow a change made here.
const double THE_MANIPULATOR_CENTRE_SIZE = 150.0;
const float  THE_MANIPULATOR_TRANSLATOR_LENGTH = 70.f;
const double THE_MANIPULATOR_TEXT_HEIGHT = 25.0;

Quantity_Color ModelPrs_AISManipulator_White()
{
    return ModelPrs_NamedColor::Get (ModelPrs_NamedColor::White);
}

Quantity_Color ModelPrs_AISManipulator_Grey()
{
    return ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Gray);
}

// Index of the first coordinate that is not zero, in the order x, y, z; -1 for none.
int ModelPrs_AISManipulator_FirstNonZero (const gp_XYZ& theXYZ)
{
    // The comparison is exact, so the answer names an axis only for points and directions that lie
    // precisely on one: (1e-17, 1, 0) gives 0, not 1. Callers pass multiples of the unit axes.
    for (int i = 1; i <= 3; ++i) {
        if (theXYZ.Coord (i) != 0.0) {
            return i - 1;
        }
    }
    return -1;
}

bool ModelPrs_AISManipulator_IsFinite (const gp_XYZ& theXYZ)
{
    return std::isfinite (theXYZ.X()) && std::isfinite (theXYZ.Y()) && std::isfinite (theXYZ.Z());
}

// Black is set after SetColor, because for an aspect material SetColor writes reflection colours
// itself. With all three black, lights add nothing through ambient, diffuse or specular
// reflection.
Graphic3d_MaterialAspect ModelPrs_AISManipulator_Material (const Quantity_Color& theColor)
{
    Graphic3d_MaterialAspect aMaterial;
    aMaterial.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    aMaterial.SetColor (theColor);
    const Quantity_Color aBlack (0.0, 0.0, 0.0, Quantity_TOC_RGB);
    aMaterial.SetAmbientColor (aBlack);
    aMaterial.SetDiffuseColor (aBlack);
    aMaterial.SetSpecularColor (aBlack);
    return aMaterial;
}

gp_Pnt ModelPrs_AISManipulator_Scaled (const gp_Dir& theDir, double theFactor)
{
    return gp_Pnt (theDir.XYZ() * theFactor);
}

} // namespace

// ---------------------------------------------------------------------------
// Parts

void ModelPrs_AISManipulator::AxisTranslator::Init()
{
    // Builds one array of three polylines: the shaft, the tip head and the start head. The length
    // is added to the first non-zero coordinate of the start, so the start must lie on the
    // positive half of an axis: (150, 0, 0) with length 70 gives the tip (220, 0, 0). A start at
    // the origin has no axis, and all eight vertices then fall on one point.
    myGeometry.clear();
    Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (8, 3);
    const gp_Pnt& aS = myStart;
    gp_Pnt aT = aS;
    const int anAxis = ModelPrs_AISManipulator_FirstNonZero (aS.XYZ());
    if (anAxis >= 0) {
        aT.SetCoord (anAxis + 1, aS.Coord (anAxis + 1) + myLength);
    }
    // Rows go by axis. Entries 0 and 1 lie behind the tip, 2 and 3 ahead of the start. On X the
    // tip head opens at (200, ±15, 0) and the start head at (170, ±15, 0), so the latter points
    // back to the centre.
    static const double THE_HEADS[3][4][3] = {
        { { -20.0, 15.0, 0.0 }, { -20.0, -15.0, 0.0 }, { 20.0, 15.0, 0.0 }, { 20.0, -15.0, 0.0 } },
        { { 0.0, -20.0, 15.0 }, { 0.0, -20.0, -15.0 }, { 0.0, 20.0, 15.0 }, { 0.0, 20.0, -15.0 } },
        { { 15.0, 0.0, -20.0 }, { -15.0, 0.0, -20.0 }, { 15.0, 0.0, 20.0 }, { -15.0, 0.0, 20.0 } }
    };
    // The tip gets its own lookup, since a length that cancels the start coordinate puts it at the
    // origin. Index -1 then folds the head into a point instead of reading outside the table.
    const int aTipAxis = ModelPrs_AISManipulator_FirstNonZero (aT.XYZ());
    const int aStartAxis = ModelPrs_AISManipulator_FirstNonZero (aS.XYZ());
    auto anOffset = [] (const gp_Pnt& theP, int theAxis, int theHead) {
        if (theAxis < 0) {
            return theP;
        }
        const double* aD = THE_HEADS[theAxis][theHead];
        return gp_Pnt (theP.X() + aD[0], theP.Y() + aD[1], theP.Z() + aD[2]);
    };
    // The bounds must add up to the 8 vertices and 3 bounds reserved above: 2 + 3 + 3. Without
    // them the renderer would join shaft and heads into one line.
    anArray->AddBound (2);
    anArray->AddVertex (aS);
    anArray->AddVertex (aT);
    anArray->AddBound (3);
    anArray->AddVertex (anOffset (aT, aTipAxis, 0));
    anArray->AddVertex (aT);
    anArray->AddVertex (anOffset (aT, aTipAxis, 1));
    anArray->AddBound (3);
    anArray->AddVertex (anOffset (aS, aStartAxis, 2));
    anArray->AddVertex (aS);
    anArray->AddVertex (anOffset (aS, aStartAxis, 3));
    myGeometry.push_back (anArray);
}

void ModelPrs_AISManipulator::AxisRotator::Init()
{
    // Fills the geometry in an order that others index by number: 0 is the triangle, 1 the short
    // arc beside it, 2 the full circle. Axis::Compute relies on these positions, so a new piece
    // belongs at the end.
    myGeometry.clear();
    myGeometry.reserve (3);
    const gp_Pnt& aP = myStart;
    gp_XYZ anE, anF;
    // The two offsets spread the base of the triangle, while its apex stays at the start point and
    // points to the centre. For a start of (0, 250, 0) the base corners are (0, 262, 20) and (0,
    // 262, -20), in the plane of the circle.
    switch (ModelPrs_AISManipulator_FirstNonZero (aP.XYZ())) {
        case 0:  anE = gp_XYZ (12.0, 20.0, 0.0);  anF = gp_XYZ (12.0, -20.0, 0.0); break;
        case 1:  anE = gp_XYZ (0.0, 12.0, 20.0);  anF = gp_XYZ (0.0, 12.0, -20.0); break;
        case 2:  anE = gp_XYZ (20.0, 0.0, 12.0);  anF = gp_XYZ (-20.0, 0.0, 12.0); break;
        default: break;
    }
    Handle(Graphic3d_ArrayOfTriangles) aTriangle = new Graphic3d_ArrayOfTriangles (3);
    aTriangle->AddVertex (aP);
    aTriangle->AddVertex (gp_Pnt (aP.XYZ() + anE));
    aTriangle->AddVertex (gp_Pnt (aP.XYZ() + anF));
    myGeometry.push_back (aTriangle);
    InitCurveGeometry (aP, 10.0);
    // Four radii as length make the curve begin at minus the radius, which closes the circle. With
    // the start at 250 the radius is 245, the length 980 and the first parameter 245 - 490 = -245.
    InitCurveGeometry (aP, (aP.X() + aP.Y() + aP.Z() - 5.0) * 4.0);
}

// Samples a circle about the origin by one coordinate rather than by angle. The radius is the sum
// of the start's coordinates less 5, which holds only when the start lies on a positive axis.
// theArcLength is not a true arc length: half of it is the range covered by the sampled
// coordinate, so 10 at radius 245 covers 240 to 245 on both sides of the axis.
void ModelPrs_AISManipulator::AxisRotator::InitCurveGeometry (const gp_Pnt& theStart, double theArcLength)
{
    const double aRadius = theStart.X() + theStart.Y() + theStart.Z() - 5.0;
    // Room for both passes at steps of 0.1, plus a reserve. A length of 10 gives 201 places for
    // about 100 points, and 980 gives 9901 for about 9800. The lower limit of 2 covers a start at
    // the origin, where the length is -20 and the formula yields -99.
    const int aMax = static_cast<int> (theArcLength) * 10 + 101;
    Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (std::max (aMax, 2));
    const double aT0 = aRadius - theArcLength / 2.0;
    auto aVertex = [&] (double theT, double theSign) {
        // Repeated steps of 0.1 gather rounding error, so theT can slip just past the radius. The
        // clamp then gives 0 where the square root would give NaN.
        const double aW = theSign * std::sqrt (std::max (0.0, aRadius * aRadius - theT * theT));
        // Points beyond the reserved count are dropped, since the array does not grow.
        if (anArray->VertexNumber() >= anArray->VertexNumberAllocated()) {
            return;
        }
        // The plane follows from the axis that holds the start: Y gives the YZ plane, Z the XZ
        // plane and X the XY plane. This is the plane at right angles to the axis the part turns
        // about, as Axis::Compute picks the start one axis further on.
        if (theStart.Y() != 0.0) {
            anArray->AddVertex (gp_Pnt (0.0, theT, aW));
        } else if (theStart.Z() != 0.0) {
            anArray->AddVertex (gp_Pnt (aW, 0.0, theT));
        } else {
            anArray->AddVertex (gp_Pnt (theT, aW, 0.0));
        }
    };
    // The first pass climbs to the radius on the positive side and the second comes back on the
    // negative side. The points therefore follow one another along the curve, and the array needs
    // no bounds.
    for (double aT = aT0; aT < aRadius; aT += 0.1) {
        aVertex (aT, 1.0);
    }
    for (double aT = aRadius; aT >= aT0; aT -= 0.1) {
        aVertex (aT, -1.0);
    }
    myGeometry.push_back (anArray);
}

// Draws three lines through the local origin, each from +mySize to -mySize. The group carries both
// a fill and a line aspect, but only lines are added here.
void ModelPrs_AISManipulator::Centre::Compute (const Handle(Prs3d_Presentation)& thePrs,
                                               const Handle(Prs3d_ShadingAspect)& theAspect)
{
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect (theAspect->Aspect());
    aGroup->SetGroupPrimitivesAspect (new Graphic3d_AspectLine3d (myColor, Aspect_TOL_SOLID, 1.0));
    Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (6, 3);
    const double aS = mySize;
    const gp_Pnt aEnds[6] = { gp_Pnt (aS, 0, 0), gp_Pnt (-aS, 0, 0), gp_Pnt (0, aS, 0),
                              gp_Pnt (0, -aS, 0), gp_Pnt (0, 0, aS), gp_Pnt (0, 0, -aS) };
    for (int i = 0; i < 6; i += 2) {
        anArray->AddBound (2);
        anArray->AddVertex (aEnds[i]);
        anArray->AddVertex (aEnds[i + 1]);
    }
    aGroup->AddPrimitiveArray (anArray);
}

// myReferenceAxis stays the local axis along which the parts are drawn. myPosition starts equal to
// it and later follows the placement through SetPosition, and the drag reads its direction. Both
// parts start enabled and active, with no drag in progress.
ModelPrs_AISManipulator::Axis::Axis (const gp_Ax1& theAxis, const Quantity_Color& theActiveColor,
                                     const Quantity_Color& theNonActiveColor)
    : myReferenceAxis (theAxis),
      myPosition (theAxis),
      myActiveColor (theActiveColor),
      myNonActiveColor (theNonActiveColor),
      myRotatorTrianglePosition (gp::Origin()),
      myTranslationDistance (0.f),
      myRotationAngle (0.f),
      myHasTranslation (true),
      myHasRotation (true),
      myIsTranslatorActive (true),
      myIsRotatorActive (true),
      myStartRotation (false),
      myStartTranslation (false),
      myTranslator (50.f, gp::Origin()),
      myRotator (gp::Origin())
{}

// The highlight presentations are structures of their own and do not inherit the gizmo's
// transformation, so it has to be handed to them. They are null until Compute has drawn the part
// for the first time.
void ModelPrs_AISManipulator::Axis::Transform (const Handle(TopLoc_Datum3D)& theTrsf)
{
    if (!myTranslatorHighlightPrs.IsNull()) {
        myTranslatorHighlightPrs->SetTransformation (theTrsf);
    }
    if (!myRotatorHighlightPrs.IsNull()) {
        myRotatorHighlightPrs->SetTransformation (theTrsf);
    }
}

void ModelPrs_AISManipulator::Axis::SetTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers)
{
    if (!myTranslatorHighlightPrs.IsNull()) {
        myTranslatorHighlightPrs->SetTransformPersistence (thePers);
    }
    if (!myRotatorHighlightPrs.IsNull()) {
        myRotatorHighlightPrs->SetTransformPersistence (thePers);
    }
}

void ModelPrs_AISManipulator::Axis::Compute (const Handle(PrsMgr_PresentationManager)& thePM,
                                             const Handle(Prs3d_Presentation)& thePrs,
                                             const Handle(Prs3d_Drawer)& theDrawer)
{
    // Draws each enabled part twice: into a new group of thePrs and into a highlight presentation
    // that is shown while the part is hovered. The start flags decide whether the part also gets
    // its value text.
    const gp_Dir& aDir = myReferenceAxis.Direction();
    if (myHasTranslation) {
        myTranslatorGroup = thePrs->NewGroup();
        myTranslatorGroup->SetGroupPrimitivesAspect (theDrawer->ShadingAspect()->Aspect());
        Handle(Graphic3d_AspectLine3d) aLine = new Graphic3d_AspectLine3d (
            myIsTranslatorActive ? myActiveColor : myNonActiveColor, Aspect_TOL_SOLID, myStartTranslation ? 3.0 : 2.0);
        myTranslatorGroup->SetPrimitivesAspect (aLine);
        // Length and start must be set before Init, which reads both. ComputeSelection asks for
        // the same length afterwards, so the sensitive segment matches what is drawn here.
        myTranslator.SetLength (THE_MANIPULATOR_TRANSLATOR_LENGTH);
        myTranslator.SetStartPosition (ModelPrs_AISManipulator_Scaled (aDir, THE_MANIPULATOR_CENTRE_SIZE));
        myTranslator.Init();
        for (const Handle(Graphic3d_ArrayOfPrimitives)& anArray : myTranslator.Geometry()) {
            myTranslatorGroup->AddPrimitiveArray (anArray);
        }
        // The highlight presentation is created once and then emptied and refilled, so handles to
        // it taken elsewhere stay valid across redraws.
        if (myTranslatorHighlightPrs.IsNull()) {
            myTranslatorHighlightPrs = new Prs3d_Presentation (thePM->StructureManager());
        } else {
            myTranslatorHighlightPrs->Clear();
        }
        myTranslatorHighlightPrs->CurrentGroup()->SetGroupPrimitivesAspect (aLine);
        for (const Handle(Graphic3d_ArrayOfPrimitives)& anArray : myTranslator.Geometry()) {
            myTranslatorHighlightPrs->CurrentGroup()->AddPrimitiveArray (anArray);
        }
        if (myStartTranslation) {
            ModelPrs_AISLabel::LabelData aLabel;
            // Shown cut to tenths; a value that is not finite shows nothing.
            const float aTenths = std::trunc (myTranslationDistance * 10.f) / 10.f;
            if (std::isfinite (aTenths)) {
                // The sign is dropped: -12.37 is cut to -12.3 and shown as 12.3. When the text
                // stays empty, computeText draws nothing.
                aLabel.Text = TCollection_ExtendedString (static_cast<Standard_Real> (std::abs (aTenths)));
            }
            const double aL = myTranslator.Length();
            // Half way along the translator, 70 * 0.5 + 150 = 185 on the axis. The switch then
            // moves the text 20 units to the side and picks a plane that contains the axis.
            gp_Pnt aPos = ModelPrs_AISManipulator_Scaled (aDir, aL * 0.5 + THE_MANIPULATOR_CENTRE_SIZE);
            gp_Pln aPlane;
            switch (ModelPrs_AISManipulator_FirstNonZero (aDir.XYZ())) {
                case 0: aPos.SetY (-20.0); aPlane = gp_Pln (myReferenceAxis.Location(), gp_Dir (0, 0, -1)); break;
                case 1: aPos.SetZ (-20.0); aPlane = gp_Pln (myReferenceAxis.Location(), gp_Dir (-1, 0, 0)); break;
                case 2: aPos.SetX (-20.0); aPlane = gp_Pln (myReferenceAxis.Location(), gp_Dir (0, -1, 0)); break;
                default: break;
            }
            aLabel.Position = aPos;
            aLabel.Direction = aDir;
            aLabel.Height = static_cast<float> (THE_MANIPULATOR_TEXT_HEIGHT);
            aLabel.Color = theDrawer->TextAspect()->Aspect()->Color();
            computeText (thePrs, theDrawer, aLabel, aPlane);
        }
    }

    if (myHasRotation) {
        myRotatorGroup = thePrs->NewGroup();
        const Quantity_Color aColor = myIsRotatorActive ? myActiveColor : myNonActiveColor;
        // The fill aspect is copied because the drawer's own is shared by the centre and all three
        // axes. Colouring the shared one would change their parts too.
        Handle(Graphic3d_AspectFillArea3d) aFill = new Graphic3d_AspectFillArea3d (*theDrawer->ShadingAspect()->Aspect());
        Graphic3d_MaterialAspect aFront = aFill->FrontMaterial();
        aFront.SetColor (aColor);
        aFill->SetFrontMaterial (aFront);
        Graphic3d_MaterialAspect aBack = aFill->BackMaterial();
        aBack.SetColor (aColor);
        aFill->SetBackMaterial (aBack);
        aFill->SetInteriorColor (aColor);
        aFill->SetBackInteriorColor (aColor);
        myRotatorGroup->SetGroupPrimitivesAspect (aFill);

        // The rotator of an axis sits on the next axis in turn: X on Y, Y on Z, Z on X. This keeps
        // it inside the plane it turns in. Zero tolerances are enough, since the reference axes
        // are the exact gp::OX, OY and OZ; another axis would keep Z.
        gp_Dir aP (0.0, 0.0, 1.0);
        if (myReferenceAxis.IsCoaxial (gp::OX(), 0.0, 0.0)) {
            aP = gp::DY();
        } else if (myReferenceAxis.IsCoaxial (gp::OY(), 0.0, 0.0)) {
            aP = gp::DZ();
        } else if (myReferenceAxis.IsCoaxial (gp::OZ(), 0.0, 0.0)) {
            aP = gp::DX();
        }
        const double aL = myTranslator.Length();
        // With a translator length of 70 the start is at 250. The sensitive point at 256 lies in
        // the middle of the triangle, which spans 250 to 262. myTranslator.Length() is read even
        // when the translator is not drawn.
        myRotator.SetStartPosition (ModelPrs_AISManipulator_Scaled (aP, aL + THE_MANIPULATOR_CENTRE_SIZE + 30.0));
        myRotator.Init();
        myRotatorTrianglePosition = ModelPrs_AISManipulator_Scaled (aP, aL + THE_MANIPULATOR_CENTRE_SIZE + 36.0);
        myRotatorGroup->AddPrimitiveArray (myRotator.Geometry()[0]);

        if (myRotatorHighlightPrs.IsNull()) {
            myRotatorHighlightPrs = new Prs3d_Presentation (thePM->StructureManager());
        } else {
            myRotatorHighlightPrs->Clear();
        }
        const Handle(Graphic3d_Group)& aHighlight = myRotatorHighlightPrs->CurrentGroup();
        aHighlight->SetGroupPrimitivesAspect (aFill);
        aHighlight->AddPrimitiveArray (myRotator.Geometry()[0]);
        Handle(Graphic3d_AspectLine3d) aLine = new Graphic3d_AspectLine3d (aColor, Aspect_TOL_SOLID, 2.0);
        aHighlight->SetPrimitivesAspect (aLine);
        // The short arc is a resting cue and is left out of both presentations during a turn. The
        // full circle goes into the highlight alone, so it appears only when the part is
        // highlighted.
        if (!myStartRotation) {
            myRotatorGroup->SetPrimitivesAspect (aLine);
            myRotatorGroup->AddPrimitiveArray (myRotator.Geometry()[1]);
            aHighlight->AddPrimitiveArray (myRotator.Geometry()[1]);
        }
        aHighlight->AddPrimitiveArray (myRotator.Geometry()[2]);

        if (myStartRotation) {
            ModelPrs_AISLabel::LabelData aLabel;
            const float anAngle = std::trunc (myRotationAngle);
            // The limit keeps the value inside the int range, because casting a larger float is
            // undefined behaviour. The fraction is cut towards zero and the sign is kept: -12.7
            // shows as -12.
            if (std::isfinite (anAngle) && std::abs (anAngle) < 2147483520.f) {
                aLabel.Text = TCollection_ExtendedString (static_cast<Standard_Integer> (anAngle));
            }
            aLabel.Position = ModelPrs_AISManipulator_Scaled (aP, 270.0);
            gp_Pln aPlane;
            switch (ModelPrs_AISManipulator_FirstNonZero (aP.XYZ())) {
                case 0: aLabel.Direction = gp_Dir (0, 1, 0); aPlane = gp_Pln (gp::Origin(), gp_Dir (0, 0, -1)); break;
                case 1: aLabel.Direction = gp_Dir (0, 0, 1); aPlane = gp_Pln (gp::Origin(), gp_Dir (-1, 0, 0)); break;
                default: aLabel.Direction = gp_Dir (1, 0, 0); aPlane = gp_Pln (gp::Origin(), gp_Dir (0, -1, 0)); break;
            }
            aLabel.Height = static_cast<float> (THE_MANIPULATOR_TEXT_HEIGHT);
            aLabel.Color = theDrawer->TextAspect()->Aspect()->Color();
            computeText (thePrs, theDrawer, aLabel, aPlane);
        }
    }
}

void ModelPrs_AISManipulator::Axis::computeText (const Handle(Prs3d_Presentation)& thePrs,
                                                 const Handle(Prs3d_Drawer)& theDrawer,
                                                 ModelPrs_AISLabel::LabelData& theLabel, const gp_Pln& thePlane)
{
    // The labels are replaced even for an empty text, so the shapes of the previous value are
    // dropped. The order is fixed: SetLabelData clears, PrecomputeText builds the shape and
    // Compute3dText places it.
    LabelVector aLabels (1, theLabel);
    SetLabelData (aLabels);
    if (theLabel.Text.IsEmpty()) {
        return;
    }
    const Handle(Prs3d_ShadingAspect)& aShading = theDrawer->ShadingAspect();
    // The text borrows the shading aspect of the drawer, which the other parts also use. Its
    // colour is therefore saved and put back after drawing; only the front colour is saved, and it
    // is restored to both sides.
    const Quantity_Color aSaved = aShading->Color (Aspect_TOFM_FRONT_SIDE);
    aShading->SetColor (theLabel.Color, Aspect_TOFM_BOTH_SIDE);
    PrecomputeText (theDrawer);
    ModelPrs_AISLabel::LabelData aMoved = theLabel;
    // A quarter of the height back against the reading direction: 6.25 units for a height of 25.
    // The copy leaves the caller's label as it was.
    aMoved.Position.Translate (gp_Vec (theLabel.Direction) * (-0.25 * theLabel.Height));
    Compute3dText (thePrs, aMoved, theDrawer, thePlane);
    aShading->SetColor (aSaved, Aspect_TOFM_BOTH_SIDE);
}

// Shapes and sizes belong to the labels, so both are cleared together with them. PrecomputeText
// only appends, while Compute3dText reads the first entry; without the clearing an old value would
// stay on screen.
void ModelPrs_AISManipulator::Axis::SetLabelData (const LabelVector& theLabels)
{
    myLabels = theLabels;
    myTextShapes.clear();
    myTextSizes.clear();
    myTextShapes.reserve (myLabels.size());
    myTextSizes.reserve (myLabels.size());
}

// Prepares the first label only. A label that is not 3D sets the text aspect and adds no shape,
// and Compute3dText then draws nothing for it.
void ModelPrs_AISManipulator::Axis::PrecomputeText (const Handle(Prs3d_Drawer)& theDrawer)
{
    if (myLabels.empty()) {
        return;
    }
    const ModelPrs_AISLabel::LabelData& aLabel = myLabels.front();
    const Handle(Prs3d_DimensionAspect)& anAspect = theDrawer->DimensionAspect();
    anAspect->MakeText3d (aLabel.Is3d);
    anAspect->TextAspect()->SetColor (aLabel.Color);
    if (!aLabel.Is3d) {
        anAspect->TextAspect()->SetHeight (16.0);
        return;
    }
    if (aLabel.Height > 0.f) {
        anAspect->TextAspect()->SetHeight (aLabel.Height);
    }
    const Handle(ModelPrs_BRepFont) aFont = ModelPrs_BRepFontManager::Instance().GetOrCreate (Font_FontAspect_Regular);
    const Base_String aUtf8 (aLabel.Text);
    myTextShapes.push_back (ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Perform (
        aFont, std::string (aUtf8.Data(), aUtf8.Length()), gp_Ax3 (gp::XOY()), Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM));
    // The width is nominal, the number of characters times the advance of a space, not the
    // measured extent of the glyphs. Compute3dText takes the real centre from the bounding box
    // instead.
    const float aWidth = static_cast<float> (aLabel.Text.Length()) * aFont->SpaceAdvance();
    const float aHeight = aFont->Ascender() + aFont->Descender();
    myTextSizes.emplace_back (static_cast<double> (aWidth), static_cast<double> (aHeight));
    // The glyphs bring their own triangulation, so the drawer must not mesh them again. The
    // setting stays off for this drawer afterwards.
    theDrawer->SetAutoTriangulation (false);
}

void ModelPrs_AISManipulator::Axis::Compute3dText (const Handle(Prs3d_Presentation)& thePrs,
                                                   const ModelPrs_AISLabel::LabelData& theLabel,
                                                   const Handle(Prs3d_Drawer)& theDrawer, const gp_Pln& thePlane)
{
    // The text gets its own group, so its flipping options do not touch the lines and triangles
    // drawn before. The group is opened even when there is no shape to draw.
    thePrs->NewGroup();
    if (myTextShapes.empty() || myTextSizes.empty()) {
        return;
    }
    const TopoDS_Shape& aShape = myTextShapes.front();
    const double aW = myTextSizes.front().first;
    const double aH = myTextSizes.front().second;
    const double aK = 0.1 * theLabel.Height;
    // Offsets in font units, still unscaled. A nominal width of 40 and a height of 25 give -20 -
    // 2.5 = -22.5, which is where the centre of the glyphs will land in the text frame.
    const double aDx = -aW / 2.0 - aK;
    const double aDy = -aH / 2.0 - aK;
    Bnd_Box aBox;
    BRepBndLib::AddClose (aShape, aBox);
    double aCx = 0.0, aCy = 0.0;
    if (!aBox.IsVoid()) {
        double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
        aBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
        aCx = (aXmin + aXmax) / 2.0;
        aCy = (aYmin + aYmax) / 2.0;
    }
    const double aScale = ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Scale (theLabel.Height);

    const gp_Dir aNormal = thePlane.Axis().Direction();
    // The X axis of the frame is the reversed reading direction, which must not be parallel to the
    // plane's normal, or gp_Ax3 raises an exception.
    const gp_Ax3 aFrame (theLabel.Position, aNormal, theLabel.Direction.Reversed());
    gp_Trsf aScaleTrsf;
    aScaleTrsf.SetScale (gp::Origin(), aScale);
    gp_Trsf aShift;
    // The shift is applied after the scaling, so it has to be multiplied by the scale itself.
    // Subtracting the box centre first makes the text centred whatever the origin of its glyphs.
    aShift.SetTranslation (gp_Vec ((aDx - aCx) * aScale, (aDy - aCy) * aScale, 0.0));
    gp_Trsf aPlace;
    aPlace.SetTransformation (aFrame, gp_Ax3 (gp::XOY()));
    // The product applies from right to left: scale, shift, move into the text frame, then the
    // label's own transformation. Another order would also scale or turn the shift.
    const gp_Trsf aTotal = theLabel.Transformation * aPlace * aShift * aScaleTrsf;
    // Scaled locations are refused unless asked; glyphs draw from triangulation.
    const TopoDS_Shape aPlaced = aShape.Moved (TopLoc_Location (aTotal), false);

    // This is the point where the centre of the text ends up. Flipping about it lets the text turn
    // to face the viewer without leaving its place.
    const gp_Pnt aFlip = gp_Pnt (aDx * aScale, aDy * aScale, 0.0).Transformed (theLabel.Transformation * aPlace);
    const gp_Ax2 aFlipPlane (aFlip, aNormal.Transformed (theLabel.Transformation),
                             theLabel.Direction.Reversed().Transformed (theLabel.Transformation));
    thePrs->CurrentGroup()->SetFlippingOptions (Standard_True, aFlipPlane);
    ModelPrs_BRepRepresentationHelper::AddPresentation (aPlaced, theDrawer, thePrs, 1);
    thePrs->CurrentGroup()->SetFlippingOptions (Standard_False, gp_Ax2());
}

// ---------------------------------------------------------------------------
// The object

ModelPrs_AISManipulator::ModelPrs_AISManipulator()
    : AIS_InteractiveObject (PrsMgr_TOP_AllView),
      myAxes { Axis (gp::OX(), ModelPrs_AISManipulator_White(), ModelPrs_AISManipulator_Grey()),
               Axis (gp::OY(), ModelPrs_AISManipulator_White(), ModelPrs_AISManipulator_Grey()),
               Axis (gp::OZ(), ModelPrs_AISManipulator_White(), ModelPrs_AISManipulator_Grey()) },
      myCentre (ModelPrs_AISManipulator_Grey(), THE_MANIPULATOR_CENTRE_SIZE),
      myPosition (gp::XOY()),
      myActiveAxisIndex (-1),
      myActiveMode (ModelPrs_MM_None),
      myIsActivationOnDetection (false),
      myIsZoomPersistentMode (true),
      myHasStartedTransformation (false),
      myStartPosition (gp::XOY()),
      myStartPick (gp::Origin()),
      myPrevState (0.0)
{
    // An infinite object is left out when a view is fitted to the scene. Display mode 1 is the
    // only mode that Compute draws, so the default has to be set here.
    SetInfiniteState (true);
    SetMutable (true);
    SetDisplayMode (1);
    InitDrawer (ModelPrs_AISManipulator_White(), ModelPrs_AISManipulator_Grey(), ModelPrs_AISManipulator_White());
    InitAxes (ModelPrs_AISManipulator_White(), ModelPrs_AISManipulator_Grey());
    InitCentre (ModelPrs_AISManipulator_Grey());
    SetZLayer (Graphic3d_ZLayerId_Topmost);
}

// The non-active colour is not used here; the axes and the centre hold it. Each aspect is created
// when the drawer has none of its own, since a drawer without one answers with the aspect of the
// drawer it is linked to, and changing that would recolour other objects.
void ModelPrs_AISManipulator::InitDrawer (const Quantity_Color& theActive, const Quantity_Color&,
                                          const Quantity_Color& theText)
{
    const Graphic3d_MaterialAspect aMaterial = ModelPrs_AISManipulator_Material (theActive);
    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    const Handle(Prs3d_ShadingAspect)& aShading = myDrawer->ShadingAspect();
    aShading->SetColor (theActive, Aspect_TOFM_BOTH_SIDE);
    aShading->Aspect()->SetInteriorStyle (Aspect_IS_SOLID);
    aShading->Aspect()->SetInteriorColor (theActive);
    aShading->Aspect()->SetBackInteriorColor (theActive);
    aShading->SetMaterial (aMaterial, Aspect_TOFM_BOTH_SIDE);

    if (!myDrawer->HasOwnLineAspect()) {
        myDrawer->SetLineAspect (new Prs3d_LineAspect (theActive, Aspect_TOL_SOLID, 2.0));
    }
    myDrawer->LineAspect()->SetColor (theActive);

    if (!myDrawer->HasOwnTextAspect()) {
        myDrawer->SetTextAspect (new Prs3d_TextAspect());
    }
    myDrawer->TextAspect()->SetColor (theText);

    // The value texts set flags on the dimension aspect: it must be the
    // object's own, never one shared through the context's drawer.
    if (!myDrawer->HasOwnDimensionAspect()) {
        myDrawer->SetDimensionAspect (new Prs3d_DimensionAspect());
    }

    // Hovered parts take their look from this second drawer. HilightOwnerWithColor and
    // HilightSelected read its shading aspect directly, so it must exist before the first
    // detection.
    if (myDynHilightDrawer.IsNull()) {
        SetDynamicHilightAttributes (new Prs3d_Drawer());
    }
    myDynHilightDrawer->SetColor (theActive);
    if (!myDynHilightDrawer->HasOwnShadingAspect()) {
        myDynHilightDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    const Handle(Prs3d_ShadingAspect)& aHover = myDynHilightDrawer->ShadingAspect();
    aHover->Aspect()->SetInteriorStyle (Aspect_IS_SOLID);
    aHover->Aspect()->SetInteriorColor (theActive);
    aHover->Aspect()->SetBackInteriorColor (theActive);
    aHover->SetMaterial (aMaterial, Aspect_TOFM_BOTH_SIDE);
    myDynHilightDrawer->SetZLayer (Graphic3d_ZLayerId_Top);
    myDynHilightDrawer->SetMethod (Aspect_TOHM_COLOR);
}

void ModelPrs_AISManipulator::InitAxes (const Quantity_Color& theActive, const Quantity_Color& theNonActive)
{
    myAxes[0] = Axis (gp::OX(), theActive, theNonActive);
    myAxes[1] = Axis (gp::OY(), theActive, theNonActive);
    myAxes[2] = Axis (gp::OZ(), theActive, theNonActive);
}

void ModelPrs_AISManipulator::InitCentre (const Quantity_Color& theColor)
{
    myCentre = Centre (theColor, THE_MANIPULATOR_CENTRE_SIZE);
}

// Existing axes are recoloured rather than rebuilt, which keeps their switches, highlight
// presentations and values. The new colours become visible with the next recomputation.
void ModelPrs_AISManipulator::SetColor (const Quantity_Color& theActive, const Quantity_Color& theNonActive,
                                        const Quantity_Color& theText)
{
    InitDrawer (theActive, theNonActive, theText);
    for (Axis& anAxis : myAxes) {
        anAxis.SetActiveColor (theActive);
        anAxis.SetNonActiveColor (theNonActive);
    }
    myCentre.myColor = theNonActive;
    SetToUpdate();
}

// Maps 0, 1 and 2 to the X, Y and main direction of the placement. Any other index raises an
// exception, so callers check myActiveAxisIndex first, which is -1 when nothing is active.
gp_Ax1 ModelPrs_AISManipulator::PlacementAxis (const gp_Ax2& thePlacement, int theIndex)
{
    switch (theIndex) {
        case 0: return gp_Ax1 (thePlacement.Location(), thePlacement.XDirection());
        case 1: return gp_Ax1 (thePlacement.Location(), thePlacement.YDirection());
        case 2: return gp_Ax1 (thePlacement.Location(), thePlacement.Direction());
        default: throw Standard_ProgramError ("ModelPrs_AISManipulator - Invalid axis index");
    }
}

// Y needs no test, as it follows from the other two directions in a right-handed gp_Ax2. The
// location may differ by 1e-7 and each direction by 1e-12 radians.
bool ModelPrs_AISManipulator::IsSamePlacement (const gp_Ax2& theNew, const gp_Ax2& theOld)
{
    return theNew.Location().IsEqual (theOld.Location(), 1e-7) && theNew.Direction().Angle (theOld.Direction()) <= 1e-12
           && theNew.XDirection().Angle (theOld.XDirection()) <= 1e-12;
}

// Gives the transformation that carries the local axes onto the placement. With zoom persistence
// the location is left out, because the anchor point of the persistence already supplies it;
// adding it here would count it twice.
gp_Trsf ModelPrs_AISManipulator::PlacementTransformation (const gp_Ax2& thePlacement, bool theIsZoomPersistent)
{
    gp_Trsf aTrsf;
    if (theIsZoomPersistent) {
        aTrsf.SetTransformation (gp_Ax3 (gp_Ax2 (gp::Origin(), thePlacement.Direction(), thePlacement.XDirection())),
                                 gp_Ax3 (gp::XOY()));
    } else {
        aTrsf.SetTransformation (gp_Ax3 (thePlacement), gp_Ax3 (gp::XOY()));
    }
    return aTrsf;
}

// Any distance above zero counts as a move, without tolerance. A NaN distance compares false and
// so counts as no move.
bool ModelPrs_AISManipulator::IsZoomPersistentAt (const Handle(Graphic3d_TransformPers)& thePers, const gp_Pnt& theAnchor)
{
    return !thePers.IsNull() && thePers->Mode() == Graphic3d_TMF_ZoomPers && !(thePers->AnchorPoint().Distance (theAnchor) > 0.0);
}

void ModelPrs_AISManipulator::SetPosition (const gp_Ax2& thePosition)
{
    if (IsSamePlacement (thePosition, myPosition)) {
        return;
    }
    // The axes must follow before the transformation is updated, since the drag takes its
    // direction from them. Small changes that pass as the same placement are dropped and
    // myPosition keeps its old value.
    myPosition = thePosition;
    for (int i = 0; i < 3; ++i) {
        myAxes[i].SetPosition (PlacementAxis (myPosition, i));
    }
    updateTransformation();
}

void ModelPrs_AISManipulator::updateTransformation()
{
    // The base method is called by its qualified name, because the override in this class ignores
    // what it is given. The same datum goes to the highlight presentations, which keeps them on
    // top of the drawn parts.
    Handle(TopLoc_Datum3D) aDatum = new TopLoc_Datum3D (PlacementTransformation (myPosition, myIsZoomPersistentMode));
    AIS_InteractiveObject::setLocalTransformation (aDatum);
    for (Axis& anAxis : myAxes) {
        anAxis.Transform (aDatum);
    }
    // A new persistence object is made only when the anchor has moved or the mode was just
    // switched on. Otherwise the current one is kept.
    if (myIsZoomPersistentMode && !IsZoomPersistentAt (TransformPersistence(), myPosition.Location())) {
        setTransformPersistence (new Graphic3d_TransformPers (Graphic3d_TMF_ZoomPers, myPosition.Location()));
    }
}

void ModelPrs_AISManipulator::setLocalTransformation (const Handle(TopLoc_Datum3D)&)
{
    // The manipulator places itself; transformations from outside are ignored.
}

void ModelPrs_AISManipulator::SetTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers)
{
    // With zoom persistence on, the gizmo manages its own anchor and a request from outside is
    // ignored. The private variant below sets the value in either case.
    if (!myIsZoomPersistentMode) {
        setTransformPersistence (thePers);
    }
}

void ModelPrs_AISManipulator::setTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers)
{
    AIS_InteractiveObject::SetTransformPersistence (thePers);
    for (Axis& anAxis : myAxes) {
        anAxis.SetTransformPersistence (thePers);
    }
}

void ModelPrs_AISManipulator::SetZoomPersistence (bool theOn)
{
    if (myIsZoomPersistentMode != theOn) {
        SetToUpdate();
    }
    // The flag must be set before updateTransformation reads it. Switching off clears the
    // persistence explicitly, because updateTransformation can add one but does not remove it.
    myIsZoomPersistentMode = theOn;
    if (!theOn) {
        setTransformPersistence (Handle(Graphic3d_TransformPers)());
    }
    updateTransformation();
}

void ModelPrs_AISManipulator::attachToBox (const Bnd_Box& theBox)
{
    // A void box leaves the placement alone. Otherwise the gizmo moves to the middle of the box
    // and its directions return to the global axes, whatever they were before.
    if (theBox.IsVoid()) {
        return;
    }
    double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    theBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    gp_Ax2 aPosition = gp::XOY();
    aPosition.SetLocation (gp_Pnt ((aXmin + aXmax) / 2.0, (aYmin + aYmax) / 2.0, (aZmin + aZmax) / 2.0));
    SetPosition (aPosition);
}

Handle(ModelPrs_AISManipulatorObjectSequence) ModelPrs_AISManipulator::Objects() const
{
    // The owner slot of the base class holds the attached sequence. The cast gives a null handle
    // when nothing is attached, so callers test for it.
    return Handle(ModelPrs_AISManipulatorObjectSequence)::DownCast (GetOwner());
}

Handle(AIS_InteractiveObject) ModelPrs_AISManipulator::Object (int theIndex) const
{
    const Handle(ModelPrs_AISManipulatorObjectSequence) anObjects = Objects();
    // Indices start at 1, as in the kernel's sequences; one outside the range gives a null handle.
    if (anObjects.IsNull() || theIndex < 1 || theIndex > anObjects->Length()) {
        return Handle(AIS_InteractiveObject)();
    }
    return anObjects->Value (theIndex);
}

gp_Trsf ModelPrs_AISManipulator::StartTransformation() const
{
    // The list is filled by ObjectTransformation and is not emptied by StopTransform. Before the
    // first drag the result is the identity; after a drag it is still the start of that drag.
    return myStartTrsfs.IsEmpty() ? gp_Trsf() : myStartTrsfs.First();
}

gp_Trsf ModelPrs_AISManipulator::StartTransformation (int theIndex) const
{
    if (theIndex < 1 || theIndex > myStartTrsfs.Length()) {
        return gp_Trsf();
    }
    return myStartTrsfs.Value (theIndex);
}

void ModelPrs_AISManipulator::Attach (const Handle(ModelPrs_AISManipulatorObjectSequence)& theObjects, int theModes)
{
    if (theObjects.IsNull() || theObjects->IsEmpty()) {
        return;
    }
    // The owner is set first, because EnableMode below does nothing unless IsAttached holds. A
    // null or empty sequence returns earlier and keeps the previous attachment.
    SetOwner (theObjects);
    Bnd_Box aBox;
    for (NCollection_Sequence<Handle(AIS_InteractiveObject)>::Iterator anIt (*theObjects); anIt.More(); anIt.Next()) {
        if (anIt.Value().IsNull()) {
            continue;
        }
        Bnd_Box anObjectBox;
        anIt.Value()->BoundingBox (anObjectBox);
        aBox.Add (anObjectBox);
    }
    attachToBox (aBox);

    const Handle(AIS_InteractiveObject)& aFirst = theObjects->First();
    // The gizmo is shown in the context of the first object, so that object should already be
    // displayed. Without a context it is still placed, but not displayed or loaded here.
    const Handle(AIS_InteractiveContext) aContext = aFirst.IsNull() ? Handle(AIS_InteractiveContext)() : aFirst->GetContext();
    if (!aContext.IsNull()) {
        if (aContext->IsDisplayed (this)) {
            aContext->Update (this, false);
            aContext->RecomputeSelectionOnly (this);
        } else {
            aContext->Display (this, false);
        }
        // Mode -1 loads the object without activating a selection mode; EnableMode does that
        // below. EnableMode also needs the context, so it has to come after the display.
        aContext->Load (this, -1);
    }

    // theModes is a bit mask: 1 for translation, 2 for rotation, 3 for both. A missing bit
    // switches the three parts off. A present bit only activates the selection mode; it does not
    // bring back a part that was switched off earlier, which takes SetPart.
    if ((theModes & 2) != 0) {
        EnableMode (ModelPrs_MM_Rotation);
    } else {
        for (int i = 0; i < 3; ++i) {
            SetPart (i, ModelPrs_MM_Rotation, false);
        }
    }
    if ((theModes & 1) != 0) {
        EnableMode (ModelPrs_MM_Translation);
    } else {
        for (int i = 0; i < 3; ++i) {
            SetPart (i, ModelPrs_MM_Translation, false);
        }
    }
}

void ModelPrs_AISManipulator::Attach (const Handle(AIS_InteractiveObject)& theObject, int theModes)
{
    // A manipulator cannot be attached to another one through this overload. The sequence
    // overload, which does the work, makes no such check.
    if (theObject.IsNull() || theObject->IsKind (STANDARD_TYPE (ModelPrs_AISManipulator))) {
        return;
    }
    Handle(ModelPrs_AISManipulatorObjectSequence) aSequence = new ModelPrs_AISManipulatorObjectSequence();
    aSequence->Append (theObject);
    Attach (aSequence, theModes);
}

void ModelPrs_AISManipulator::Detach()
{
    // The active state is reset while the objects are still known. The context is then taken from
    // the first object, so the owner slot may only be cleared at the end; Object() would find
    // nothing after that.
    DeactivateCurrentMode();
    if (!IsAttached()) {
        return;
    }
    const Handle(AIS_InteractiveObject) aFirst = Object();
    if (!aFirst.IsNull() && !aFirst->GetContext().IsNull()) {
        aFirst->GetContext()->Remove (this, false);
    }
    SetOwner (Handle(Standard_Transient)());
}

void ModelPrs_AISManipulator::redisplay()
{
    if (HasInteractiveContext()) {
        // Rebuilds the presentation without updating the viewer; the caller refreshes the view
        // when it is ready.
        GetContext()->Redisplay (this, false, false);
    }
}

void ModelPrs_AISManipulator::SetPart (int theAxisIndex, ModelPrs_AISManipulatorMode theMode, bool theOn)
{
    if (theAxisIndex < 0 || theAxisIndex > 2) {
        return;
    }
    if (theMode == ModelPrs_MM_Translation) {
        myAxes[theAxisIndex].SetTranslation (theOn);
    } else if (theMode == ModelPrs_MM_Rotation) {
        myAxes[theAxisIndex].SetRotation (theOn);
    }
    redisplay();
}

void ModelPrs_AISManipulator::EnableMode (ModelPrs_AISManipulatorMode theMode)
{
    if (IsAttached() && HasInteractiveContext()) {
        // This concurrency lets several local modes be active side by side, so enabling
        // translation after rotation keeps both.
        GetContext()->SetSelectionModeActive (this, static_cast<int> (theMode), true,
                                              AIS_SelectionModesConcurrency_GlobalOrLocal, false);
    }
}

void ModelPrs_AISManipulator::SetTranslationDistance (float theDistance, int theAxisIndex)
{
    if (theAxisIndex < 0 || theAxisIndex > 2) {
        return;
    }
    // Stores the figure to show, which appears only while the translator's start flag is set.
    // ObjectTransformation and Transform do not set it, so the caller passes it during the drag;
    // StopTransform puts it back to 0.
    myAxes[theAxisIndex].SetTranslationDistance (theDistance);
    redisplay();
}

void ModelPrs_AISManipulator::SetRotationAngle (float theAngle, int theAxisIndex)
{
    if (theAxisIndex < 0 || theAxisIndex > 2) {
        return;
    }
    myAxes[theAxisIndex].SetRotationAngle (theAngle);
    redisplay();
}

// ---------------------------------------------------------------------------
// Presentation and selection

void ModelPrs_AISManipulator::Compute (const Handle(PrsMgr_PresentationManager)& thePM,
                                       const Handle(Prs3d_Presentation)& thePrs, const Standard_Integer theMode)
{
    if (theMode != 1) {
        return;
    }
    thePrs->SetInfiniteState (true);
    thePrs->SetMutable (true);
    myCentre.Compute (thePrs, myDrawer->ShadingAspect());
    // Axis::Compute may create highlight presentations, so the persistence is passed on after it.
    // updateTransformation comes last for the same reason: it gives the new presentations their
    // placement.
    for (Axis& anAxis : myAxes) {
        anAxis.Compute (thePM, thePrs, myDrawer);
        anAxis.SetTransformPersistence (TransformPersistence());
    }
    updateTransformation();
}

void ModelPrs_AISManipulator::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                const Standard_Integer theMode)
{
    // Each sensitive gets an owner that names the axis and the mode, and the highlighting code
    // reads the active part from it. The geometry is in the local frame, like the drawn parts.
    if (theMode == ModelPrs_MM_Translation) {
        for (int i = 0; i < 3; ++i) {
            const Axis& anAxis = myAxes[i];
            Handle(ModelPrs_AISManipulatorOwner) anOwner = new ModelPrs_AISManipulatorOwner (this, i, ModelPrs_MM_Translation, 9);
            const gp_Dir& aDir = anAxis.ReferenceAxis().Direction();
            Handle(Select3D_SensitiveSegment) aSegment = new Select3D_SensitiveSegment (
                anOwner, ModelPrs_AISManipulator_Scaled (aDir, THE_MANIPULATOR_CENTRE_SIZE),
                ModelPrs_AISManipulator_Scaled (aDir, anAxis.TranslatorLength() + THE_MANIPULATOR_CENTRE_SIZE));
            // A line is thin to hit, so the tolerance is widened to 15 pixels. The segment covers
            // the translator only, from 150 outwards, and leaves the arms of the centre
            // unpickable.
            aSegment->SetSensitivityFactor (15);
            theSelection->Add (aSegment);
        }
    } else if (theMode == ModelPrs_MM_Rotation) {
        for (int i = 0; i < 3; ++i) {
            const Axis& anAxis = myAxes[i];
            Handle(ModelPrs_AISManipulatorOwner) anOwner = new ModelPrs_AISManipulatorOwner (this, i, ModelPrs_MM_Rotation, 9);
            Handle(Select3D_SensitivePoint) aPoint = new Select3D_SensitivePoint (anOwner, anAxis.RotatorTrianglePosition());
            aPoint->SetSensitivityFactor (15);
            theSelection->Add (aPoint);
            if (anAxis.Rotator().Geometry().empty()) {
                continue; // never drawn yet: the point alone
            }
            const Handle(Graphic3d_ArrayOfPrimitives)& aTriangle = anAxis.RotatorTriangleGeometry();
            Handle(Select3D_SensitivePrimitiveArray) anArray = new Select3D_SensitivePrimitiveArray (anOwner);
            anArray->InitTriangulation (aTriangle->Attributes(), aTriangle->Indices(), TopLoc_Location());
            theSelection->Add (anArray);
        }
    }
}

Handle(Graphic3d_Group) ModelPrs_AISManipulator::getGroup (int theIndex, ModelPrs_AISManipulatorMode theMode) const
{
    return AxisGroup (myAxes, theIndex, theMode);
}

Handle(Prs3d_Presentation) ModelPrs_AISManipulator::getHighlightPresentation (const Handle(SelectMgr_EntityOwner)& theOwner) const
{
    // Returns null for owners that are not parts of a manipulator and for an index outside 0 to 2.
    // A part not drawn yet also gives null, since its presentation does not exist.
    const Handle(ModelPrs_AISManipulatorOwner) anOwner = Handle(ModelPrs_AISManipulatorOwner)::DownCast (theOwner);
    if (anOwner.IsNull() || anOwner->Index() < 0 || anOwner->Index() > 2) {
        return Handle(Prs3d_Presentation)();
    }
    if (anOwner->Mode() == ModelPrs_MM_Translation) {
        return myAxes[anOwner->Index()].TranslatorHighlightPrs();
    }
    if (anOwner->Mode() == ModelPrs_MM_Rotation) {
        return myAxes[anOwner->Index()].RotatorHighlightPrs();
    }
    return Handle(Prs3d_Presentation)();
}

void ModelPrs_AISManipulator::engage (bool)
{
    // All parts turn to the non-active colour and the part in use is marked as started, which
    // makes Axis::Compute add its value text. The argument is not read. The active index and mode
    // must be set before the call.
    for (Axis& anAxis : myAxes) {
        anAxis.SetTranslatorActive (false);
        anAxis.SetRotatorActive (false);
    }
    if (myActiveAxisIndex >= 0 && myActiveAxisIndex <= 2) {
        if (myActiveMode == ModelPrs_MM_Rotation) {
            myAxes[myActiveAxisIndex].SetStartRotation (true);
        } else if (myActiveMode == ModelPrs_MM_Translation) {
            myAxes[myActiveAxisIndex].SetStartTranslation (true);
        }
    }
    redisplay();
}

void ModelPrs_AISManipulator::endEngagement()
{
    // The start flags are cleared first, as DeactivateCurrentMode resets the index and mode that
    // say which axis to clear.
    if (myActiveAxisIndex >= 0 && myActiveAxisIndex <= 2) {
        if (myActiveMode == ModelPrs_MM_Rotation) {
            myAxes[myActiveAxisIndex].SetStartRotation (false);
        } else if (myActiveMode == ModelPrs_MM_Translation) {
            myAxes[myActiveAxisIndex].SetStartTranslation (false);
        }
    }
    DeactivateCurrentMode();
    for (Axis& anAxis : myAxes) {
        anAxis.SetRotatorActive (true);
        anAxis.SetTranslatorActive (true);
    }
    if (HasInteractiveContext()) {
        // Only the presentation is rebuilt; the selection stays as it is.
        GetContext()->RecomputePrsOnly (this, false, false);
    }
}

void ModelPrs_AISManipulator::HilightOwnerWithColor (const Handle(PrsMgr_PresentationManager)& thePM,
                                                     const Handle(Prs3d_Drawer)& theStyle,
                                                     const Handle(SelectMgr_EntityOwner)& theOwner)
{
    const Handle(ModelPrs_AISManipulatorOwner) anOwner = Handle(ModelPrs_AISManipulatorOwner)::DownCast (theOwner);
    const Handle(Prs3d_Presentation) aPrs = getHighlightPresentation (theOwner);
    // A presentation that is not null proves that the cast above succeeded, so the owner can be
    // used without a test of its own.
    if (aPrs.IsNull() || anOwner->Mode() == ModelPrs_MM_None) {
        return;
    }
    aPrs->Highlight (theStyle);
    for (Graphic3d_SequenceOfGroup::Iterator anIt (aPrs->Groups()); anIt.More(); anIt.Next()) {
        const Handle(Graphic3d_Group)& aGroup = anIt.Value();
        // Groups without aspects are passed over; the others get the hover look in place of the
        // aspects set by Axis::Compute.
        if (!aGroup.IsNull() && !aGroup->Aspects().IsNull()) {
            aGroup->SetGroupPrimitivesAspect (myDynHilightDrawer->ShadingAspect()->Aspect());
        }
    }
    aPrs->SetZLayer (Graphic3d_ZLayerId_Topmost);
    thePM->AddToImmediateList (aPrs);

    // With activation on detection, hovering alone makes a part active. The previous one is
    // released first, which also ends its started state. Without that option the index and mode
    // wait for HilightSelected.
    if (myIsActivationOnDetection) {
        if (HasActiveMode()) {
            DeactivateCurrentMode();
        }
        myActiveAxisIndex = anOwner->Index();
        myActiveMode = anOwner->Mode();
    }
    engage (false);
}

void ModelPrs_AISManipulator::ClearDynamicHighlight (const Handle(PrsMgr_PresentationManager)& thePM)
{
    // The hover drawing lives in the immediate layer and is always cleared. The engagement ends
    // here only when detection started it; otherwise ClearSelected ends it.
    thePM->ClearImmediateDraw();
    if (myIsActivationOnDetection) {
        endEngagement();
    }
}

void ModelPrs_AISManipulator::ClearSelected()
{
    if (!myIsActivationOnDetection) {
        endEngagement();
    }
}

void ModelPrs_AISManipulator::HilightSelected (const Handle(PrsMgr_PresentationManager)& thePM,
                                               const SelectMgr_SequenceOfOwner& theOwners)
{
    if (theOwners.IsEmpty() || myIsActivationOnDetection) {
        return;
    }
    const Handle(ModelPrs_AISManipulatorOwner) anOwner = Handle(ModelPrs_AISManipulatorOwner)::DownCast (theOwners.First());
    // An owner that is not a part means the object was selected as a whole, so all of it is
    // coloured and no axis becomes active.
    if (anOwner.IsNull()) {
        thePM->Color (this, myDynHilightDrawer, 0, Handle(PrsMgr_PresentableObject)(), Graphic3d_ZLayerId_Topmost);
        return;
    }
    const Handle(Graphic3d_Group) aGroup = getGroup (anOwner->Index(), anOwner->Mode());
    if (aGroup.IsNull()) {
        return;
    }
    aGroup->SetGroupPrimitivesAspect (myDynHilightDrawer->ShadingAspect()->Aspect());
    myActiveAxisIndex = anOwner->Index();
    myActiveMode = anOwner->Mode();
    engage (true);
}

void ModelPrs_AISManipulator::DeactivateCurrentMode()
{
    // A selected part had the aspect of its group replaced by HilightSelected, so it is put back
    // here. Hovering draws in a separate presentation and has nothing to undo. When there is no
    // group, the method returns with index, mode and started flag unchanged.
    if (!myIsActivationOnDetection) {
        const Handle(Graphic3d_Group) aGroup = getGroup (myActiveAxisIndex, myActiveMode);
        if (aGroup.IsNull()) {
            return;
        }
        aGroup->SetGroupPrimitivesAspect (myDrawer->ShadingAspect()->Aspect());
    }
    myActiveAxisIndex = -1;
    myActiveMode = ModelPrs_MM_None;
    myHasStartedTransformation = false;
}

// ---------------------------------------------------------------------------
// Drag

void ModelPrs_AISManipulator::StartTransform (int theX, int theY, const Handle(V3d_View)& theView)
{
    if (myHasStartedTransformation) {
        return;
    }
    if (myActiveAxisIndex >= 0 && myActiveAxisIndex <= 2) {
        if (myActiveMode == ModelPrs_MM_Rotation) {
            myAxes[myActiveAxisIndex].SetStartRotation (true);
        } else if (myActiveMode == ModelPrs_MM_Translation) {
            myAxes[myActiveAxisIndex].SetStartTranslation (true);
        }
    }
    // The first call of ObjectTransformation takes the snapshot and the first pick and leaves this
    // identity unchanged. If the pick fails, the drag is not marked as started and a later call
    // tries again.
    gp_Trsf anIdentity;
    ObjectTransformation (theX, theY, theView, anIdentity);
}

bool ModelPrs_AISManipulator::ObjectTransformation (int theX, int theY, const Handle(V3d_View)& theView, gp_Trsf& theTrsf)
{
    // Until a valid pick has started the drag, each call takes the snapshot anew, so it always
    // shows the state just before the start.
    if (!myHasStartedTransformation) {
        myStartTrsfs.Clear();
        const Handle(ModelPrs_AISManipulatorObjectSequence) anObjects = Objects();
        if (!anObjects.IsNull()) {
            for (NCollection_Sequence<Handle(AIS_InteractiveObject)>::Iterator anIt (*anObjects); anIt.More(); anIt.Next()) {
                // A null object gets an identity entry. Object and start transformation therefore
                // keep the same index, which the paired iterators in Transform and StopTransform
                // rely on.
                myStartTrsfs.Append (anIt.Value().IsNull() ? gp_Trsf() : anIt.Value()->LocalTransformation());
            }
        }
        myStartPosition = myPosition;
    }
    if (theView.IsNull() || myActiveAxisIndex < 0 || myActiveAxisIndex > 2) {
        return false;
    }

    double aX = 0.0, aY = 0.0, aZ = 0.0, aVx = 0.0, aVy = 0.0, aVz = 0.0;
    // Gives the eye ray through the pixel: a point and the direction of projection. Both drag
    // modes intersect this ray with their own line or plane.
    theView->ConvertWithProj (theX, theY, aX, aY, aZ, aVx, aVy, aVz);
    const gp_XYZ aPickDir (aVx, aVy, aVz);
    // A camera that gives no finite pick line moves nothing.
    if (!ModelPrs_AISManipulator_IsFinite (gp_XYZ (aX, aY, aZ)) || !ModelPrs_AISManipulator_IsFinite (aPickDir)
        || aPickDir.Modulus() <= gp::Resolution()) {
        return false;
    }
    const gp_Lin aPickLine (gp_Pnt (aX, aY, aZ), gp_Dir (aPickDir));

    if (myActiveMode == ModelPrs_MM_Translation) {
        const gp_Lin anAxisLine (myStartPick, myAxes[myActiveAxisIndex].Position().Direction());
        GeomAPI_ExtremaCurveCurve anExtrema (new Geom_Line (aPickLine), new Geom_Line (anAxisLine));
        if (anExtrema.NbExtrema() < 1) {
            return false; // looking along the axis: no unique point
        }
        gp_Pnt aOnPick, aNew;
        // The points come in the order of the curves, so the second one lies on the axis line.
        // Both start and current point are taken there, which limits the move to the axis.
        anExtrema.NearestPoints (aOnPick, aNew);
        if (!ModelPrs_AISManipulator_IsFinite (aNew.XYZ())) {
            return false;
        }
        // The first valid pick is only stored. The result is true although theTrsf has not
        // changed, so the caller sees a zero move.
        if (!myHasStartedTransformation) {
            myStartPick = aNew;
            myHasStartedTransformation = true;
            return true;
        }
        if (aNew.Distance (myStartPick) < 1e-7) {
            return false;
        }
        gp_Trsf aMove;
        // Measured from the start pick, not from the last pointer position. If the start was at 10
        // and the pointer is now at 25, the move is 15, however many calls lay between.
        aMove.SetTranslation (myStartPick, aNew);
        theTrsf *= aMove;
        return true;
    }

    if (myActiveMode == ModelPrs_MM_Rotation) {
        // Centre and axis come from the placement at the start. They stay fixed during the turn
        // even when the gizmo follows its objects.
        const gp_Pnt aCentre = myStartPosition.Location();
        const gp_Ax1 anAxis = PlacementAxis (myStartPosition, myActiveAxisIndex);
        GeomAPI_IntCS anInter (new Geom_Line (aPickLine), new Geom_Plane (aCentre, anAxis.Direction()));
        // A ray parallel to the plane of rotation meets it nowhere, and the turn then keeps its
        // last state.
        if (!anInter.IsDone() || anInter.NbPoints() < 1) {
            return false;
        }
        const gp_Pnt aNew = anInter.Point (1);
        if (!ModelPrs_AISManipulator_IsFinite (aNew.XYZ())) {
            return false;
        }
        if (!myHasStartedTransformation) {
            myStartPick = aNew;
            myHasStartedTransformation = true;
            myPrevState = 0.0;
            return true;
        }
        // No direction can be built from the centre to itself, so a pointer exactly there is
        // refused. The same goes for one still on the start point.
        if (aNew.Distance (myStartPick) < 1e-7 || aNew.Distance (aCentre) <= gp::Resolution()) {
            return false;
        }
        // A start pick on the centre has no direction either. The next axis stands in for it, as
        // it lies in the plane of rotation: Y for X, and for index 2 the remainder (2 + 1) % 3
        // gives X.
        const gp_Dir aStartDir = aCentre.Distance (myStartPick) > 1e-7
                                     ? gp_Dir (gp_Vec (aCentre, myStartPick))
                                     : PlacementAxis (myStartPosition, (myActiveAxisIndex + 1) % 3).Direction();
        const gp_Dir aCurrentDir (gp_Vec (aCentre, aNew));
        double anAngle = aStartDir.AngleWithRef (aCurrentDir, anAxis.Direction());
        if (anAngle * myPrevState < 0.0 && std::abs (anAngle) < M_PI / 2.0) {
            const double aSign = myPrevState > 0.0 ? -1.0 : 1.0;
            anAngle = aSign * (2.0 * M_PI - anAngle);
        }
        if (!std::isfinite (anAngle) || std::abs (anAngle) < 1e-7) {
            return false;
        }
        gp_Trsf aTurn;
        aTurn.SetRotation (anAxis, anAngle);
        theTrsf *= aTurn;
        // Kept in radians for GetTrsfWithRoundedValues, which builds the rotation that is really
        // applied from it.
        myPrevState = anAngle;
        return true;
    }
    return false;
}

bool ModelPrs_AISManipulator::GetTrsfWithRoundedValues (gp_Trsf& theTrsf)
{
    // Translations pass unrounded. For a rotation theTrsf is replaced, not extended, by one of
    // whole degrees cut towards zero: 12.9 becomes 12 and -12.9 becomes -12. The cut angle is also
    // stored back in myPrevState.
    if (myActiveMode != ModelPrs_MM_Rotation) {
        return true;
    }
    // The kernel's rounding raises on values that are not finite; such an
    // angle turns nothing.
    const double aDegrees = myPrevState * 180.0 / M_PI;
    if (!std::isfinite (aDegrees) || myActiveAxisIndex < 0 || myActiveAxisIndex > 2) {
        return false;
    }
    myPrevState = std::trunc (aDegrees) * M_PI / 180.0;
    theTrsf.SetRotation (PlacementAxis (myStartPosition, myActiveAxisIndex), myPrevState);
    return true;
}

void ModelPrs_AISManipulator::Transform (const gp_Trsf& theTrsf)
{
    if (!IsAttached() || !myHasStartedTransformation) {
        return;
    }
    const Handle(ModelPrs_AISManipulatorObjectSequence) anObjects = Objects();
    if (!anObjects.IsNull()) {
        NCollection_Sequence<gp_Trsf>::Iterator aStart (myStartTrsfs);
        for (NCollection_Sequence<Handle(AIS_InteractiveObject)>::Iterator anIt (*anObjects);
             anIt.More() && aStart.More(); anIt.Next(), aStart.Next()) {
            if (!anIt.Value().IsNull()) {
                // The start transformation acts first and the drag after it, in the frame of the
                // scene. Using the saved value rather than the current one keeps repeated calls
                // from adding up.
                anIt.Value()->SetLocalTransformation (theTrsf * aStart.Value());
            }
        }
    }
    if ((myActiveMode == ModelPrs_MM_Translation && myBehaviorOnTransform.FollowTranslation)
        || (myActiveMode == ModelPrs_MM_Rotation && myBehaviorOnTransform.FollowRotation)) {
        // The gizmo's own placement is likewise computed from the start. With the matching follow
        // option off, it stays where it was while the objects move.
        SetPosition (gp_Ax2 (myStartPosition.Location().Transformed (theTrsf),
                             myStartPosition.Direction().Transformed (theTrsf),
                             myStartPosition.XDirection().Transformed (theTrsf)));
    }
}

gp_Trsf ModelPrs_AISManipulator::Transform (int theX, int theY, const Handle(V3d_View)& theView)
{
    gp_Trsf aTrsf;
    // A refused step returns the identity and leaves the objects where the last good step put
    // them. Rounding comes before the transformation is applied, so the caller receives exactly
    // what the objects got.
    if (ObjectTransformation (theX, theY, theView, aTrsf)) {
        if (!GetTrsfWithRoundedValues (aTrsf)) {
            return gp_Trsf();
        }
        Transform (aTrsf);
    }
    return aTrsf;
}

void ModelPrs_AISManipulator::StopTransform (bool theToApply)
{
    if (!IsAttached() || !myHasStartedTransformation) {
        return;
    }
    // Only the drag ends here: the active axis and mode stay, so another drag of the same part can
    // follow. No redisplay is made, and the value text goes with the next recomputation.
    myHasStartedTransformation = false;
    if (myActiveAxisIndex >= 0 && myActiveAxisIndex <= 2) {
        Axis& anAxis = myAxes[myActiveAxisIndex];
        anAxis.SetStartRotation (false);
        anAxis.SetStartTranslation (false);
        if (myActiveMode == ModelPrs_MM_Rotation) {
            anAxis.SetRotationAngle (0.f);
        } else if (myActiveMode == ModelPrs_MM_Translation) {
            anAxis.SetTranslationDistance (0.f);
        }
    }
    // With true the objects keep the transformations already applied, so nothing remains to be
    // done. With false each object returns to its snapshot and the gizmo to its start placement.
    if (theToApply) {
        return;
    }
    const Handle(ModelPrs_AISManipulatorObjectSequence) anObjects = Objects();
    if (!anObjects.IsNull()) {
        NCollection_Sequence<gp_Trsf>::Iterator aStart (myStartTrsfs);
        for (NCollection_Sequence<Handle(AIS_InteractiveObject)>::Iterator anIt (*anObjects);
             anIt.More() && aStart.More(); anIt.Next(), aStart.Next()) {
            if (!anIt.Value().IsNull()) {
                anIt.Value()->SetLocalTransformation (aStart.Value());
            }
        }
    }
    SetPosition (myStartPosition);
}

} // namespace internal
} // namespace velto
