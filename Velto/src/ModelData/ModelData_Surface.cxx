/*
 * Forwards evaluation, curvature and transformation calls to a kernel surface held by a shared
 * handle together with a type tag. Copies of a surface share that geometry, so the in-place
 * transformations show through each of them, while Transformed works on a duplicate. Methods test
 * for a null handle before they reach the kernel; depending on the method, a null surface yields a
 * default value, leaves the outputs alone or reports false.
 */
#include <ModelData_Surface.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Factory.hxx>
#include <ModelData_GeomHelper.hxx>
#include <ModelData_Transformation.hxx>

#include <GeomLProp_SLProps.hxx>
#include <Geom_Surface.hxx>

#include <utility>

namespace velto {

ModelData_Surface::ModelData_Surface() {}

ModelData_Surface::ModelData_Surface (const ModelData_Surface& theOther) : myImpl (theOther.myImpl) {}

// A named rvalue reference is an lvalue, so this copies the handle and the source goes on sharing
// the geometry.
ModelData_Surface::ModelData_Surface (ModelData_Surface&& theOther) : myImpl (theOther.myImpl) {}

// The tag is stored as given and not compared with the geometry, so the caller must pass a
// matching pair.
ModelData_Surface::ModelData_Surface (const opencascade::handle<Geom_Surface>& theSurface, ModelData_SurfaceType theType)
{
    myImpl.myGeom = theSurface;
    myImpl.myType = theType;
}

ModelData_Surface::~ModelData_Surface() {}

ModelData_Surface& ModelData_Surface::operator= (const ModelData_Surface& theOther)
{
    myImpl = theOther.myImpl;
    return *this;
}

// Swaps instead of releasing: the source ends up with this surface's former geometry and type.
ModelData_Surface& ModelData_Surface::operator= (ModelData_Surface&& theOther)
{
    std::swap (myImpl.myGeom, theOther.myImpl.myGeom);
    std::swap (myImpl.myType, theOther.myImpl.myType);
    return *this;
}

bool ModelData_Surface::IsNull() const
{
    return myImpl.myGeom.IsNull();
}

bool ModelData_Surface::IsUPeriodic() const
{
    return !IsNull() && myImpl.myGeom->IsUPeriodic();
}

bool ModelData_Surface::IsVPeriodic() const
{
    return !IsNull() && myImpl.myGeom->IsVPeriodic();
}

// A null surface reports an empty range at zero. For unbounded directions, such as those of a
// plane, the kernel returns very large finite values, not infinities.
void ModelData_Surface::Domain (double& theUMin, double& theUMax, double& theVMin, double& theVMax) const
{
    if (IsNull()) {
        theUMin = theUMax = theVMin = theVMax = 0.;
        return;
    }
    myImpl.myGeom->Bounds (theUMin, theUMax, theVMin, theVMax);
}

// Each of these four asks for the whole domain and keeps one bound; call Domain directly when
// several are needed.
double ModelData_Surface::UMin() const { double a, b, c, d; Domain (a, b, c, d); return a; }
double ModelData_Surface::UMax() const { double a, b, c, d; Domain (a, b, c, d); return b; }
double ModelData_Surface::VMin() const { double a, b, c, d; Domain (a, b, c, d); return c; }
double ModelData_Surface::VMax() const { double a, b, c, d; Domain (a, b, c, d); return d; }

ModelData_Point ModelData_Surface::Value (double theU, double theV) const
{
    return IsNull() ? ModelData_Point() : ModelData_Point (myImpl.myGeom->Value (theU, theV));
}

// A null surface leaves the outputs as passed, here and in D1 and D2, so callers that may hold one
// should initialise them.
void ModelData_Surface::D0 (double theU, double theV, ModelData_Point& theP) const
{
    if (!IsNull()) {
        myImpl.myGeom->D0 (theU, theV, theP);
    }
}

void ModelData_Surface::D1 (double theU, double theV, ModelData_Point& theP, ModelData_Vector& theD1U, ModelData_Vector& theD1V) const
{
    if (!IsNull()) {
        myImpl.myGeom->D1 (theU, theV, theP, theD1U, theD1V);
    }
}

void ModelData_Surface::D2 (double theU, double theV, ModelData_Point& theP, ModelData_Vector& theD1U, ModelData_Vector& theD1V,
                            ModelData_Vector& theD2U, ModelData_Vector& theD2V, ModelData_Vector& theD2UV) const
{
    if (!IsNull()) {
        myImpl.myGeom->D2 (theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
    }
}

// Evaluates the point and all partial derivatives up to order theN. The caller's array must hold
// 2, 5 or 9 vectors for orders 1, 2 and 3; for order 0 it may be null. Higher orders are refused
// before any output is written.
bool ModelData_Surface::DN (double theU, double theV, unsigned long theN, ModelData_Point& theP, ModelData_Vector* theD) const
{
    if (IsNull() || theN > 3 || (theN > 0 && theD == nullptr)) {
        return false;
    }
    const Geom_Surface& aS = *myImpl.myGeom;
    switch (theN) {
        case 0: aS.D0 (theU, theV, theP); break;
        case 1: aS.D1 (theU, theV, theP, theD[0], theD[1]); break;
        // Order in the array: first U, first V, second U, second V, then mixed UV. Order 3 keeps
        // these five places and appends UUU, VVV, UUV and UVV.
        case 2: aS.D2 (theU, theV, theP, theD[0], theD[1], theD[2], theD[3], theD[4]); break;
        default:
            aS.D3 (theU, theV, theP, theD[0], theD[1], theD[2], theD[3], theD[4], theD[5], theD[6], theD[7], theD[8]);
            break;
    }
    return true;
}

int ModelData_Surface::Continuity() const
{
    return IsNull() ? 0 : internal::ModelData_GeomHelper::ConvertContinuity (myImpl.myGeom->Continuity());
}

void ModelData_Surface::Curvature (double theU, double theV,
                                   ModelData_Direction& theMaxDirection, ModelData_Direction& theMinDirection,
                                   double& theMaxCurvature, double& theMinCurvature) const
{
    if (IsNull()) {
        return;
    }
    // Curvature needs second derivatives, hence order 2; the last argument is the tolerance below
    // which a derivative counts as zero.
    GeomLProp_SLProps aProps (myImpl.myGeom, theU, theV, 2, 1e-7);
    // At such a point all four outputs keep the caller's values, just as for a null surface.
    if (!aProps.IsCurvatureDefined()) {
        return;
    }
    gp_Dir aMax, aMin;
    aProps.CurvatureDirections (aMax, aMin);
    theMaxDirection = aMax;
    theMinDirection = aMin;
    theMaxCurvature = aProps.MaxCurvature();
    theMinCurvature = aProps.MinCurvature();
}

void ModelData_Surface::Curvature (double theU, double theV, ModelData_Vector& theMax, ModelData_Vector& theMin) const
{
    ModelData_Direction aMaxDir, aMinDir;
    // Starting from zero matters: when the other overload returns early, the scaled results become
    // zero vectors.
    double aMaxC = 0., aMinC = 0.;
    Curvature (theU, theV, aMaxDir, aMinDir, aMaxC, aMinC);
    // Each vector is the unit direction times its signed curvature: 0.5 along (0, 0, 1) gives (0,
    // 0, 0.5), and a negative curvature reverses the direction.
    theMax.SetCoord (aMaxDir.X() * aMaxC, aMaxDir.Y() * aMaxC, aMaxDir.Z() * aMaxC);
    theMin.SetCoord (aMinDir.X() * aMinC, aMinDir.Y() * aMinC, aMinDir.Z() * aMinC);
}

void ModelData_Surface::Normal (double theU, double theV, ModelData_Direction& theNormal) const
{
    if (IsNull()) {
        return;
    }
    GeomLProp_SLProps aProps (myImpl.myGeom, theU, theV, 2, 1e-7);
    theNormal = aProps.Normal();
}

// Changes the shared kernel object, so other surfaces holding the same handle move too. The same
// goes for the mirror, rotate, translate and scale methods below.
void ModelData_Surface::Transform (const ModelData_Transformation& theTrsf)
{
    if (!IsNull()) {
        myImpl.myGeom->Transform (theTrsf);
    }
}

void ModelData_Surface::Mirror (const ModelData_Point& thePoint)
{
    if (!IsNull()) {
        // The cast selects the kernel overload: a point here, an axis or a plane placement in the
        // next two methods.
        myImpl.myGeom->Mirror (static_cast<const gp_Pnt&> (thePoint));
    }
}

void ModelData_Surface::Mirror (const ModelData_Axis1Placement& theAxis)
{
    if (!IsNull()) {
        myImpl.myGeom->Mirror (static_cast<const gp_Ax1&> (theAxis));
    }
}

void ModelData_Surface::Mirror (const ModelData_Axis2Placement& thePlane)
{
    if (!IsNull()) {
        myImpl.myGeom->Mirror (static_cast<const gp_Ax2&> (thePlane));
    }
}

// The angle is in radians, as the kernel expects.
void ModelData_Surface::Rotate (const ModelData_Axis1Placement& theAxis, double theAngle)
{
    if (!IsNull()) {
        myImpl.myGeom->Rotate (theAxis, theAngle);
    }
}

void ModelData_Surface::Translate (const ModelData_Vector& theVector)
{
    if (!IsNull()) {
        myImpl.myGeom->Translate (static_cast<const gp_Vec&> (theVector));
    }
}

void ModelData_Surface::Scale (const ModelData_Point& theCenter, double theFactor)
{
    if (!IsNull()) {
        myImpl.myGeom->Scale (theCenter, theFactor);
    }
}

ModelData_Surface ModelData_Surface::Transformed (const ModelData_Transformation& theTrsf) const
{
    if (IsNull()) {
        return ModelData_Surface();
    }
    // The kernel's Copy returns a general geometry handle, so it is cast back to a surface before
    // the factory wraps it. Transforming this duplicate leaves the original and its sharers
    // unchanged.
    ModelData_Surface aCopy = internal::ModelData_Factory::Create (Handle (Geom_Surface)::DownCast (myImpl.myGeom->Copy()));
    aCopy.Transform (theTrsf);
    return aCopy;
}

// Compares identity, not shape: two spheres built separately with equal values differ, while two
// null surfaces are equal. The type tag plays no part.
bool operator== (const ModelData_Surface& theLeft, const ModelData_Surface& theRight)
{
    return theLeft.Impl().myGeom == theRight.Impl().myGeom;
}

} // namespace velto
