/*
 * Draws the ruler of a manipulator drag and works out the signed distance or the turned angle.
 * StartTransform leaves one part of one axis on and records the starting placement. Transform then
 * places the ruler relative to that start, stores the move in the active axis and redisplays. The
 * redisplay leads to Compute, where the axis builds its line or sector and sets the measured
 * value, so a value is current only after that step. StopTransform erases the ruler and zeroes the
 * values.
 */
#include <ModelPrs_AISManipulatorRuler.hxx>

#include <ModelPrs_NamedColor.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::ModelPrs_AISManipulatorRuler, AIS_InteractiveObject)

namespace velto {
namespace internal {

namespace {

const double THE_RULER_RADIUS = 245.0;

// Clamps to the finite float range, since converting a larger double is undefined: 1e50 becomes
// the largest float. So does a NaN, because std::min returns its first argument when the
// comparison fails.
float ModelPrs_AISManipulatorRuler_Float (double theValue)
{
    const double aMax = static_cast<double> (std::numeric_limits<float>::max());
    return static_cast<float> (std::max (-aMax, std::min (aMax, theValue)));
}

Graphic3d_Vec3 ModelPrs_AISManipulatorRuler_Vec (const gp_XYZ& theXYZ)
{
    return Graphic3d_Vec3 (ModelPrs_AISManipulatorRuler_Float (theXYZ.X()),
                           ModelPrs_AISManipulatorRuler_Float (theXYZ.Y()),
                           ModelPrs_AISManipulatorRuler_Float (theXYZ.Z()));
}

} // namespace

// myStart serves as a direction here: Axis::Compute stores the axis's unit vector in it first. A
// distance of -12 on X gives a line from (-12, 0, 0) to the origin and ticks at -12, -7 and -2.
void ModelPrs_AISManipulatorRuler::AxisTranslator::Init()
{
    myGeometry.clear();
    const gp_XYZ aDir = myStart.XYZ();
    const double aD = myDistance;
    Handle(Graphic3d_ArrayOfPolylines) aLine = new Graphic3d_ArrayOfPolylines (2);
    aLine->AddVertex (ModelPrs_AISManipulatorRuler_Vec (aDir * aD));
    aLine->AddVertex (Graphic3d_Vec3 (0.f, 0.f, 0.f));
    myGeometry.push_back (aLine);
    // Zero needs no ticks and a non-finite distance gives no usable count; the line is kept in
    // both cases.
    if (aD == 0.0 || !std::isfinite (aD)) {
        return;
    }
    // Ticks every 5 units from the drag's start towards the current place.
    const double aCount = std::min (std::floor (std::abs (aD) / 5.0), 100000.0);
    // Stepping against the sign of the distance leads towards the origin, and the floor above
    // keeps the last tick from passing it. The cap bounds the number of arrays on a very long
    // drag.
    const double aStep = aD > 0.0 ? -5.0 : 5.0;
    for (int i = 0; i <= static_cast<int> (aCount); ++i) {
        const gp_XYZ aCentre = aDir * (aD + aStep * i);
        gp_XYZ anOffset (0.0, 0.0, 0.0);
        // The tick reaches 1 unit to both sides along the next axis in the X, Y, Z cycle, which is
        // perpendicular to a direction on a main axis.
        if (aDir.X() != 0.0) {
            anOffset.SetY (1.0);
        } else if (aDir.Y() != 0.0) {
            anOffset.SetZ (1.0);
        } else if (aDir.Z() != 0.0) {
            anOffset.SetX (1.0);
        }
        Handle(Graphic3d_ArrayOfPolylines) aTick = new Graphic3d_ArrayOfPolylines (2);
        aTick->AddVertex (ModelPrs_AISManipulatorRuler_Vec (aCentre + anOffset));
        aTick->AddVertex (ModelPrs_AISManipulatorRuler_Vec (aCentre - anOffset));
        myGeometry.push_back (aTick);
    }
}

void ModelPrs_AISManipulatorRuler::AxisRotator::Init()
{
    myGeometry.clear();
    // Room for the centre and 9900 rim points. Nearly a full turn crosses the 490 unit diameter
    // twice in steps of 0.1, about 9802 points; a larger radius or finer step needs more room.
    Handle(Graphic3d_ArrayOfTriangleFans) aFan = new Graphic3d_ArrayOfTriangleFans (9901);
    aFan->AddVertex (Graphic3d_Vec3 (0.f, 0.f, 0.f));
    // A copy, because InitSegmentGeometry overwrites its argument with the last rim point.
    gp_Pnt aStart = myStart;
    InitSegmentGeometry (aStart, THE_RULER_RADIUS, aFan);
    myGeometry.push_back (aFan);
}

// Adds the rim from theStart back to the zero point aQ and sets myAngle. An angle between two
// vectors ends at 180 degrees, so myStartFlag and myPrevSide carry over between calls to tell a
// turn of 200 from one of 160. Calls must follow the drag in order, with a reset before a new one.
void ModelPrs_AISManipulatorRuler::AxisRotator::InitSegmentGeometry (gp_Pnt& theStart, double theRadius,
                                                                      Handle(Graphic3d_ArrayOfTriangleFans)& theFan)
{
    // aU and aV are the zero-based indices of the plane's coordinates in cyclic order, and aQ lies
    // on the positive U axis. An unknown plane name is treated as XY.
    int aU = 0, aV = 1;
    gp_Pnt aQ (theRadius, 0.0, 0.0);
    if (myPlane == "YZ") {
        aU = 1; aV = 2; aQ = gp_Pnt (0.0, theRadius, 0.0);
    } else if (myPlane == "ZX") {
        aU = 2; aV = 0; aQ = gp_Pnt (0.0, 0.0, theRadius);
    }
    auto aTo3d = [&] (double theUValue, double theVValue) {
        gp_XYZ aPoint (0.0, 0.0, 0.0);
        aPoint.SetCoord (aU + 1, theUValue);
        aPoint.SetCoord (aV + 1, theVValue);
        return aPoint;
    };

    double anU = theStart.XYZ().Coord (aU + 1);
    const double aVValue = theStart.XYZ().Coord (aV + 1);
    const bool aFlag = myStartFlag;
    const double aPrev = myPrevSide;

    float anAngle = 0.f;
    // gp_Vec::Angle raises an exception for a null vector, so a start at the origin keeps angle 0.
    if (theStart.XYZ().Modulus() > gp::Resolution()) {
        anAngle = ModelPrs_AISManipulatorRuler_Float (
            std::min (180.0, gp_Vec (theStart.XYZ()).Angle (gp_Vec (aQ.XYZ())) * 180.0 / M_PI));
    }
    // A previous side opposite to the one the turn began on means more than half a turn: with the
    // flag true and that side negative, 160 becomes 200. After a reset the previous side is 0 and
    // the angle stays as measured.
    if (anAngle != 0.f && ((!aFlag && aPrev > 0.0) || (aFlag && aPrev < 0.0))) {
        anAngle = 360.f - anAngle;
    }
    myAngle = anAngle;

    // Near aQ a change of sign in V passes the zero angle, so the turn begins anew on the other
    // side. Where U is negative the same change is the half turn and must leave the flag alone.
    if (anU >= 0.0) {
        if (aPrev >= 0.0 && aVValue <= 0.0) {
            myStartFlag = false;
        } else if (aPrev <= 0.0 && aVValue >= 0.0) {
            myStartFlag = true;
        }
    }

    // Rounding can leave U just outside the circle, where anUp would add no point.
    anU = std::max (-theRadius, std::min (theRadius, anU));
    auto anAdd = [&] (double theT, double theSign) {
        if (theFan->VertexNumber() >= theFan->VertexNumberAllocated()) {
            return;
        }
        // Height of the rim from the circle equation; the max keeps rounding from putting a
        // negative value under the root.
        const double aW = theSign * std::sqrt (std::max (0.0, theRadius * theRadius - theT * theT));
        const gp_XYZ aPoint = aTo3d (theT, aW);
        theFan->AddVertex (ModelPrs_AISManipulatorRuler_Vec (aPoint));
        theStart.SetXYZ (aPoint);
    };
    auto anUp = [&] (double theFrom, double theSign) {
        for (double aT = theFrom; aT <= theRadius; aT += 0.1) {
            anAdd (aT, theSign);
        }
    };
    auto aDown = [&] (double theFrom, double theSign) {
        for (double aT = theFrom; aT >= -theRadius; aT -= 0.1) {
            anAdd (aT, theSign);
        }
    };
    // The flag names the half circle that leads back to aQ. A start on that half needs one pass,
    // otherwise the other half is walked first. At 200 degrees with the flag true, aDown covers
    // 200 to 180 on the negative half and anUp covers 180 to 0 on the positive one.
    if (!myStartFlag) {
        if (aVValue <= 0.0) {
            anUp (anU, -1.0);
        } else {
            aDown (anU, 1.0);
            anUp (-theRadius, -1.0);
        }
    } else {
        if (aVValue > 0.0) {
            anUp (anU, 1.0);
        } else {
            aDown (anU, -1.0);
            anUp (-theRadius, 1.0);
        }
    }
    myPrevSide = aVValue;
}

ModelPrs_AISManipulatorRuler::Axis::Axis (const gp_Ax1& theAxis)
    : myReferenceAxis (theAxis),
      myPosition (theAxis),
      myTranslationVector (0.0, 0.0, 0.0),
      myHasTranslation (true),
      myHasRotation (true),
      myTranslator (0.f, gp::Origin()),
      myRotator (gp::Origin(), "XY")
{}

void ModelPrs_AISManipulatorRuler::Axis::Compute (const Handle(Prs3d_Presentation)& thePrs,
                                                  const Handle(Prs3d_Drawer)& theDrawer)
{
    if (myHasTranslation) {
        myTranslationGroup = thePrs->NewGroup();
        const float aLength = static_cast<float> (myTranslationVector.Magnitude());
        const gp_Dir& aDir = myReferenceAxis.Direction();
        myTranslator.SetStartPosition (gp_Pnt (aDir.XYZ()));
        // The sign comes from the projection on the axis, the length from the whole vector. A move
        // of 12 along +X gives -12, since the origin moves with the manipulator.
        const double aDot = myTranslationVector.Dot (gp_Vec (aDir));
        // The line runs back from the current place to the drag's start.
        myTranslator.SetDistance (aDot > 0.0 ? -aLength : (aDot < 0.0 ? aLength : 0.f));
        myTranslator.Init();
        myTranslationGroup->SetGroupPrimitivesAspect (theDrawer->LineAspect()->Aspect());
        for (const Handle(Graphic3d_ArrayOfPrimitives)& anArray : myTranslator.GetGeometry()) {
            myTranslationGroup->AddPrimitiveArray (anArray);
        }
    }
    if (myHasRotation) {
        myRotationGroup = thePrs->NewGroup();
        if (theDrawer->ShadingAspect()->Transparency (Aspect_TOFM_FRONT_SIDE) > 0.05) {
            thePrs->SetDisplayPriority (8);
        }
        gp_Pnt aBase (0.0, 0.0, 0.0);
        // Zero tolerances suffice because the reference axes are built from these same gp axes.
        // The base point must match the aQ that InitSegmentGeometry picks for the plane.
        if (myReferenceAxis.IsCoaxial (gp::OX(), 0.0, 0.0)) {
            aBase = gp_Pnt (0.0, THE_RULER_RADIUS, 0.0);
            myRotator.SetPlane ("YZ");
        } else if (myReferenceAxis.IsCoaxial (gp::OY(), 0.0, 0.0)) {
            aBase = gp_Pnt (0.0, 0.0, THE_RULER_RADIUS);
            myRotator.SetPlane ("ZX");
        } else if (myReferenceAxis.IsCoaxial (gp::OZ(), 0.0, 0.0)) {
            aBase = gp_Pnt (THE_RULER_RADIUS, 0.0, 0.0);
            myRotator.SetPlane ("XY");
        }
        // The inverse turn gives the drag's start as seen from the turned local frame: after +30
        // degrees about Z it lies at -30.
        myRotator.SetStartPosition (aBase.Transformed (myAxisTrsf.Inverted()));
        myRotator.Init();
        myRotationGroup->SetGroupPrimitivesAspect (theDrawer->ShadingAspect()->Aspect());
        for (const Handle(Graphic3d_ArrayOfPrimitives)& anArray : myRotator.GetGeometry()) {
            myRotationGroup->AddPrimitiveArray (anArray);
        }
    }
}

ModelPrs_AISManipulatorRuler::ModelPrs_AISManipulatorRuler (const Handle(ModelPrs_AISManipulator)& theManipulator)
    : AIS_InteractiveObject (PrsMgr_TOP_AllView),
      myAxes { Axis (gp::OX()), Axis (gp::OY()), Axis (gp::OZ()) },
      myPosition (gp::XOY()),
      myActiveAxisIndex (-1),
      myActiveMode (ModelPrs_MM_None),
      myIsZoomPersistentMode (true),
      myStartPosition (gp::XOY())
{
    // Infinite state keeps the ruler out of the view's fitting bounds, and display mode 1 is the
    // one that Compute draws.
    SetInfiniteState (true);
    SetMutable (true);
    SetDisplayMode (1);
    SetOwner (theManipulator);
    InitAxes();
    InitDrawer (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::White),
                ModelPrs_NamedColor::Get (ModelPrs_NamedColor::LightGoldenrodYellow));
    SetZLayer (Graphic3d_ZLayerId_Topmost);
}

void ModelPrs_AISManipulatorRuler::InitAxes()
{
    myAxes[0] = Axis (gp::OX());
    myAxes[1] = Axis (gp::OY());
    myAxes[2] = Axis (gp::OZ());
}

void ModelPrs_AISManipulatorRuler::InitDrawer (const Quantity_Color& theLineColor, const Quantity_Color& theSectorColor)
{
    // An own aspect is created once and then edited in place, so the defaults shared with other
    // objects keep their colours.
    if (!myDrawer->HasOwnLineAspect()) {
        myDrawer->SetLineAspect (new Prs3d_LineAspect (theLineColor, Aspect_TOL_SOLID, 1.0));
    }
    const Handle(Graphic3d_AspectLine3d)& aLine = myDrawer->LineAspect()->Aspect();
    aLine->SetColor (theLineColor); // keeps the alpha
    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    myDrawer->ShadingAspect()->SetColor (theSectorColor, Aspect_TOFM_BOTH_SIDE);
    myDrawer->ShadingAspect()->Aspect()->SetDistinguishOff();
}

void ModelPrs_AISManipulatorRuler::SetColor (const Quantity_Color& theLineColor, const Quantity_Color& theSectorColor)
{
    InitDrawer (theLineColor, theSectorColor);
    SetToUpdate();
}

Handle(ModelPrs_AISManipulator) ModelPrs_AISManipulatorRuler::Manipulator() const
{
    return Handle(ModelPrs_AISManipulator)::DownCast (GetOwner());
}

// Asks the manipulator, because the ruler has no context of its own before it is first displayed.
Handle(AIS_InteractiveContext) ModelPrs_AISManipulatorRuler::context() const
{
    const Handle(ModelPrs_AISManipulator) aManipulator = Manipulator();
    return aManipulator.IsNull() ? Handle(AIS_InteractiveContext)() : aManipulator->GetContext();
}

void ModelPrs_AISManipulatorRuler::Attach()
{
    const Handle(ModelPrs_AISManipulator) aManipulator = Manipulator();
    if (!aManipulator.IsNull()) {
        SetPosition (aManipulator->Position());
    }
}

// Call this while the manipulator is still attached. Once IsAttached answers false, the active
// mode is cleared but the ruler is not removed from the context.
void ModelPrs_AISManipulatorRuler::Detach()
{
    DeactivateCurrentMode();
    const Handle(ModelPrs_AISManipulator) aManipulator = Manipulator();
    if (!aManipulator.IsNull() && aManipulator->IsAttached() && !aManipulator->GetContext().IsNull()) {
        aManipulator->GetContext()->Remove (this, false);
    }
}

void ModelPrs_AISManipulatorRuler::SetPart (int theAxisIndex, ModelPrs_AISManipulatorMode theMode, bool theOn)
{
    if (theAxisIndex < 0 || theAxisIndex > 2) {
        return;
    }
    if (theMode == ModelPrs_MM_Translation) {
        myAxes[theAxisIndex].SetTranslation (theOn);
    } else if (theMode == ModelPrs_MM_Rotation) {
        myAxes[theAxisIndex].SetRotation (theOn);
    }
}

void ModelPrs_AISManipulatorRuler::StartTransform (const ModelPrs_AISManipulatorMode& theMode, const int& theAxisIndex)
{
    myActiveMode = theMode;
    myActiveAxisIndex = theAxisIndex;
    for (int i = 0; i < 3; ++i) {
        SetPart (i, ModelPrs_MM_Rotation, false);
        SetPart (i, ModelPrs_MM_Translation, false);
    }
    SetPart (theAxisIndex, theMode, true);
    // The translation ticks stand for model units, so they must scale with the view; a rotation
    // sector can keep its size on screen.
    SetZoomPersistence (theMode != ModelPrs_MM_Translation);
    myStartPosition = myPosition;
    // Must follow SetZoomPersistence, which rebuilds the local transformation for the chosen mode.
    myStartTrsf = LocalTransformation();

    const Handle(AIS_InteractiveContext) aContext = context();
    if (!aContext.IsNull()) {
        if (!aContext->IsDisplayed (this)) {
            aContext->Display (this, false);
        } else {
            aContext->Update (this, false);
        }
        aContext->Load (this, -1);
    }
    // Comes after the display, so that whatever its Compute left in the rotator is cleared before
    // the first Transform.
    for (Axis& anAxis : myAxes) {
        anAxis.SetTranslationVector (gp_Vec (0.0, 0.0, 0.0));
        anAxis.SetAxisTrsf (gp_Trsf());
        anAxis.ResetStartFlags();
    }
}

// theTrsf is the whole move since StartTransform, not a step. It is applied to the starting
// placement, so rounding does not build up.
void ModelPrs_AISManipulatorRuler::Transform (const gp_Trsf& theTrsf)
{
    if ((myActiveMode == ModelPrs_MM_Translation || myActiveMode == ModelPrs_MM_Rotation)
        && myActiveAxisIndex >= 0 && myActiveAxisIndex <= 2) {
        SetPosition (gp_Ax2 (myStartPosition.Location().Transformed (theTrsf),
                             myStartPosition.Direction().Transformed (theTrsf),
                             myStartPosition.XDirection().Transformed (theTrsf)));
        if (myActiveMode == ModelPrs_MM_Translation) {
            const gp_Vec aMove (myStartPosition.Location(), myPosition.Location());
            myAxes[myActiveAxisIndex].SetTranslationVector (aMove.Transformed (LocalTransformation().Inverted()));
        } else {
            myAxes[myActiveAxisIndex].SetAxisTrsf (myStartTrsf.Inverted() * LocalTransformation());
        }
    }
    const Handle(AIS_InteractiveContext) aContext = context();
    if (!aContext.IsNull()) {
        // Recomputing sets the distance or angle, which the setters above put to 0; without a
        // context they stay 0.
        aContext->Redisplay (this, false, false);
    }
}

// Erases without removing, so the ruler stays known to the context. The active mode and axis index
// are kept.
void ModelPrs_AISManipulatorRuler::StopTransform()
{
    const Handle(AIS_InteractiveContext) aContext = context();
    if (!aContext.IsNull()) {
        aContext->Erase (this, false);
    }
    for (Axis& anAxis : myAxes) {
        anAxis.SetTranslationVector (gp_Vec (0.0, 0.0, 0.0));
        anAxis.SetAxisTrsf (gp_Trsf());
        anAxis.ResetStartFlags();
    }
}

void ModelPrs_AISManipulatorRuler::SetPosition (const gp_Ax2& thePosition)
{
    if (ModelPrs_AISManipulator::IsSamePlacement (thePosition, myPosition)) {
        return;
    }
    myPosition = thePosition;
    for (int i = 0; i < 3; ++i) {
        myAxes[i].SetPosition (ModelPrs_AISManipulator::PlacementAxis (myPosition, i));
    }
    updateTransformation();
}

void ModelPrs_AISManipulatorRuler::updateTransformation()
{
    // The base class is named because this class's override does nothing.
    AIS_InteractiveObject::setLocalTransformation (
        new TopLoc_Datum3D (ModelPrs_AISManipulator::PlacementTransformation (myPosition, myIsZoomPersistentMode)));
    if (myIsZoomPersistentMode && !ModelPrs_AISManipulator::IsZoomPersistentAt (TransformPersistence(), myPosition.Location())) {
        setTransformPersistence (new Graphic3d_TransformPers (Graphic3d_TMF_ZoomPers, myPosition.Location()));
    }
}

void ModelPrs_AISManipulatorRuler::SetZoomPersistence (bool theOn)
{
    if (myIsZoomPersistentMode != theOn) {
        SetToUpdate();
    }
    myIsZoomPersistentMode = theOn;
    // updateTransformation can set a persistence but not clear one, so that happens here.
    if (!theOn) {
        setTransformPersistence (Handle(Graphic3d_TransformPers)());
    }
    updateTransformation();
}

// Ignored while zoom persistence is on, as the ruler then keeps its anchor at its own position.
void ModelPrs_AISManipulatorRuler::SetTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers)
{
    if (!myIsZoomPersistentMode) {
        setTransformPersistence (thePers);
    }
}

void ModelPrs_AISManipulatorRuler::setTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers)
{
    AIS_InteractiveObject::SetTransformPersistence (thePers);
}

Handle(Graphic3d_Group) ModelPrs_AISManipulatorRuler::getGroup (int theIndex, ModelPrs_AISManipulatorMode theMode) const
{
    return ModelPrs_AISManipulator::AxisGroup (myAxes, theIndex, theMode);
}

void ModelPrs_AISManipulatorRuler::Compute (const Handle(PrsMgr_PresentationManager)&,
                                            const Handle(Prs3d_Presentation)& thePrs, const Standard_Integer theMode)
{
    if (theMode != 1) {
        return;
    }
    thePrs->SetInfiniteState (true);
    thePrs->SetMutable (true);
    for (Axis& anAxis : myAxes) {
        anAxis.Compute (thePrs, myDrawer);
    }
    thePrs->SetDisplayPriority (8);
    updateTransformation();
}

} // namespace internal
} // namespace velto
