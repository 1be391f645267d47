/*
 * Wraps a kernel curve handle together with a type tag and forwards evaluation, local properties
 * and transformations to it. Queries on a null curve return zero, false or a default object, and
 * methods with output arguments leave them untouched. Transform(), Mirror(), Rotate(), Translate()
 * and Scale() change the kernel curve in place, so other holders of the same handle see the
 * change; Transformed() and Reversed() work on a new curve.
 */
#include <ModelData_Curve.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Factory.hxx>
#include <ModelData_GeomHelper.hxx>
#include <ModelData_Transformation.hxx>

#include <GeomLProp_CLProps.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Line.hxx>

#include <gp.hxx>

#include <utility>

namespace velto {

namespace ModelData_CurveTool {

// A line has no curvature normal. It gets p x (p x Z), the direction in the
// plane of the line and Z that is perpendicular to the line, or X when the
// line runs along Z. A line along -Z must take X as well: there the
// triple product vanishes and normalising it would fail.
inline gp_Dir LineNormal (const gp_Dir& theP)
{
    const double aZ[3] = { 0., 0., 1. };
    const double aP[3] = { theP.X(), theP.Y(), theP.Z() };
    // Catches directions within 1e-7 of +Z, where the cross product would be too short to give a
    // reliable direction.
    if (internal::ModelData_IsEqualCoords<double, 3> (aP, aZ, 1e-7)) {
        return gp_Dir (1., 0., 0.);
    }
    // For a line along X, p x Z is (0, -1, 0) and p x (p x Z) is (0, 0, -1), so the normal is -Z.
    const gp_XYZ aN = theP.XYZ().Crossed (theP.XYZ().Crossed (gp_XYZ (0., 0., 1.)));
    // gp_Dir raises an exception for a vector no longer than gp::Resolution(), so the length is
    // tested before one is built.
    if (aN.Modulus() <= gp::Resolution()) {
        return gp_Dir (1., 0., 0.);
    }
    return gp_Dir (aN);
}

} // namespace ModelData_CurveTool

ModelData_Curve::ModelData_Curve() {}

ModelData_Curve::ModelData_Curve (const ModelData_Curve& theOther) : myImpl (theOther.myImpl) {}

// The implementation is copied, not emptied, so the source stays usable and refers to the same
// geometry.
ModelData_Curve::ModelData_Curve (ModelData_Curve&& theOther) : myImpl (theOther.myImpl) {}

// The handle is stored without duplicating the geometry, and the type is taken as given, with no
// check against the curve's real class.
ModelData_Curve::ModelData_Curve (const opencascade::handle<Geom_Curve>& theCurve, ModelData_CurveType theType)
{
    myImpl.myGeom = theCurve;
    myImpl.myType = theType;
}

ModelData_Curve::~ModelData_Curve() {}

ModelData_Curve& ModelData_Curve::operator= (const ModelData_Curve& theOther)
{
    myImpl = theOther.myImpl;
    return *this;
}

// Swapping leaves the source holding this object's former curve and type, and makes
// self-assignment harmless.
ModelData_Curve& ModelData_Curve::operator= (ModelData_Curve&& theOther)
{
    std::swap (myImpl.myGeom, theOther.myImpl.myGeom);
    std::swap (myImpl.myType, theOther.myImpl.myType);
    return *this;
}

bool ModelData_Curve::IsNull() const
{
    return myImpl.myGeom.IsNull();
}

bool ModelData_Curve::IsPeriodic() const
{
    return !IsNull() && myImpl.myGeom->IsPeriodic();
}

// A null curve reports 0 for both bounds, an empty range. An unbounded line reports the kernel's
// very large finite values instead.
double ModelData_Curve::UMin() const
{
    return IsNull() ? 0. : myImpl.myGeom->FirstParameter();
}

double ModelData_Curve::UMax() const
{
    return IsNull() ? 0. : myImpl.myGeom->LastParameter();
}

void ModelData_Curve::Domain (double& theFirst, double& theLast) const
{
    theFirst = UMin();
    theLast = UMax();
}

ModelData_Point ModelData_Curve::Value (double theU) const
{
    return IsNull() ? ModelData_Point() : ModelData_Point (myImpl.myGeom->Value (theU));
}

void ModelData_Curve::D0 (double theU, ModelData_Point& theP) const
{
    if (!IsNull()) {
        myImpl.myGeom->D0 (theU, theP);
    }
}

void ModelData_Curve::D1 (double theU, ModelData_Point& theP, ModelData_Vector& theD1) const
{
    if (!IsNull()) {
        myImpl.myGeom->D1 (theU, theP, theD1);
    }
}

void ModelData_Curve::D2 (double theU, ModelData_Point& theP, ModelData_Vector& theD1, ModelData_Vector& theD2) const
{
    if (!IsNull()) {
        myImpl.myGeom->D2 (theU, theP, theD1, theD2);
    }
}

bool ModelData_Curve::DN (double theU, unsigned long theN, ModelData_Point& theP, ModelData_Vector* theD) const
{
    // Rejected calls return before anything is written. The array must have room for theN vectors:
    // order 2 fills theD[0] and theD[1], while order 0 needs no array.
    if (IsNull() || theN > 3 || (theN > 0 && theD == nullptr)) {
        return false;
    }
    const Geom_Curve& aC = *myImpl.myGeom;
    switch (theN) {
        case 0: aC.D0 (theU, theP); break;
        case 1: aC.D1 (theU, theP, theD[0]); break;
        case 2: aC.D2 (theU, theP, theD[0], theD[1]); break;
        default: aC.D3 (theU, theP, theD[0], theD[1], theD[2]); break;
    }
    return true;
}

int ModelData_Curve::Continuity() const
{
    return IsNull() ? 0 : internal::ModelData_GeomHelper::ConvertContinuity (myImpl.myGeom->Continuity());
}

double ModelData_Curve::Curvature (double theU) const
{
    if (IsNull()) {
        return 0.;
    }
    // Curvature depends on the first two derivatives, hence order 2; 1e-7 is the length below
    // which a derivative counts as null. A circle of radius 5 gives 0.2.
    GeomLProp_CLProps aProps (myImpl.myGeom, theU, 2, 1e-7);
    return aProps.Curvature();
}

void ModelData_Curve::Normal (double theU, ModelData_Direction& theNormal) const
{
    if (IsNull()) {
        return;
    }
    const Handle (Geom_Line) aLine = Handle (Geom_Line)::DownCast (myImpl.myGeom);
    // Lines are handled apart because their curvature is zero and the kernel raises an exception
    // instead of giving a normal. Both the tag and the actual class must say line.
    if (myImpl.myType == ModelData_CT_Line && !aLine.IsNull()) {
        theNormal = ModelData_CurveTool::LineNormal (aLine->Position().Direction());
        return;
    }
    GeomLProp_CLProps aProps (myImpl.myGeom, theU, 2, 1e-7);
    gp_Dir aN;
    aProps.Normal (aN);
    theNormal = aN;
}

void ModelData_Curve::Transform (const ModelData_Transformation& theTrsf)
{
    if (!IsNull()) {
        myImpl.myGeom->Transform (theTrsf);
    }
}

void ModelData_Curve::Mirror (const ModelData_Point& thePoint)
{
    if (!IsNull()) {
        // The cast selects the kernel overload that mirrors about a point; the axis and plane
        // versions below do the same for theirs.
        myImpl.myGeom->Mirror (static_cast<const gp_Pnt&> (thePoint));
    }
}

void ModelData_Curve::Mirror (const ModelData_Axis1Placement& theAxis)
{
    if (!IsNull()) {
        myImpl.myGeom->Mirror (static_cast<const gp_Ax1&> (theAxis));
    }
}

void ModelData_Curve::Mirror (const ModelData_Axis2Placement& thePlane)
{
    if (!IsNull()) {
        myImpl.myGeom->Mirror (static_cast<const gp_Ax2&> (thePlane));
    }
}

void ModelData_Curve::Rotate (const ModelData_Axis1Placement& theAxis, double theAngle)
{
    if (!IsNull()) {
        myImpl.myGeom->Rotate (theAxis, theAngle);
    }
}

void ModelData_Curve::Translate (const ModelData_Vector& theVector)
{
    if (!IsNull()) {
        myImpl.myGeom->Translate (static_cast<const gp_Vec&> (theVector));
    }
}

void ModelData_Curve::Scale (const ModelData_Point& theCenter, double theFactor)
{
    if (!IsNull()) {
        myImpl.myGeom->Scale (theCenter, theFactor);
    }
}

ModelData_Curve ModelData_Curve::Transformed (const ModelData_Transformation& theTrsf) const
{
    if (IsNull()) {
        return ModelData_Curve();
    }
    // The geometry is duplicated first, as Transform() works in place and would otherwise move
    // this curve too. Copy() returns a general geometry handle, hence the downcast.
    ModelData_Curve aCopy = internal::ModelData_Factory::Create (Handle (Geom_Curve)::DownCast (myImpl.myGeom->Copy()));
    aCopy.Transform (theTrsf);
    return aCopy;
}

ModelData_Curve ModelData_Curve::Reversed() const
{
    if (IsNull()) {
        return ModelData_Curve();
    }
    // The kernel's Reversed() already returns a new curve, so no separate copy is needed.
    return internal::ModelData_Factory::Create (myImpl.myGeom->Reversed());
}

bool operator== (const ModelData_Curve& theLeft, const ModelData_Curve& theRight)
{
    // Compares identity, not shape: two circles built separately with the same values are unequal,
    // while two null curves are equal.
    return theLeft.Impl().myGeom == theRight.Impl().myGeom;
}

} // namespace velto
