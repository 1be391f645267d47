/*
 * Forwards evaluation, transformation and comparison to a kernel 2D curve that is held by handle
 * next to its kind. The evaluators test for null first, so a null curve never reaches the kernel:
 * the functions that return a value then give a neutral one, while the D functions leave their
 * outputs alone. Reversed and Transformed get new geometry and pass it through ModelData_Factory,
 * which supplies the typed handle again, whereas Transform works on the held object itself.
 */
#include <ModelData_Curve2d.hxx>

#include <ModelData_Factory.hxx>
#include <ModelData_GeomHelper.hxx>
#include <ModelData_Transformation2d.hxx>

#include <Geom2dLProp_CLProps2d.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>

#include <utility>

namespace velto {

ModelData_Curve2d::ModelData_Curve2d() {}

ModelData_Curve2d::ModelData_Curve2d (const ModelData_Curve2d& theOther) : myImpl (theOther.myImpl) {}

ModelData_Curve2d::ModelData_Curve2d (ModelData_Curve2d&& theOther) : myImpl (theOther.myImpl) {}

// The kind is stored as given, without a comparison with the kernel class. Normal reads it to
// choose its branch.
ModelData_Curve2d::ModelData_Curve2d (const opencascade::handle<Geom2d_Curve>& theCurve, ModelData_CurveType theType)
{
    myImpl.myGeom = theCurve;
    myImpl.myType = theType;
}

ModelData_Curve2d::~ModelData_Curve2d() {}

ModelData_Curve2d& ModelData_Curve2d::operator= (const ModelData_Curve2d& theOther)
{
    myImpl = theOther.myImpl;
    return *this;
}

// After the swap the former curve of this object sits in theOther, which holds its reference until
// it is destroyed or assigned. Moving an object onto itself changes nothing.
ModelData_Curve2d& ModelData_Curve2d::operator= (ModelData_Curve2d&& theOther)
{
    std::swap (myImpl.myGeom, theOther.myImpl.myGeom);
    std::swap (myImpl.myType, theOther.myImpl.myType);
    return *this;
}

bool ModelData_Curve2d::IsNull() const
{
    return myImpl.myGeom.IsNull();
}

bool ModelData_Curve2d::IsPeriodic() const
{
    return !IsNull() && myImpl.myGeom->IsPeriodic();
}

// For an unbounded line the kernel gives -2e100 here and 2e100 in UMax, not an IEEE infinity.
double ModelData_Curve2d::UMin() const
{
    return IsNull() ? 0. : myImpl.myGeom->FirstParameter();
}

double ModelData_Curve2d::UMax() const
{
    return IsNull() ? 0. : myImpl.myGeom->LastParameter();
}

void ModelData_Curve2d::Domain (double& theFirst, double& theLast) const
{
    theFirst = UMin();
    theLast = UMax();
}

ModelData_Point2d ModelData_Curve2d::Value (double theU) const
{
    return IsNull() ? ModelData_Point2d() : ModelData_Point2d (myImpl.myGeom->Value (theU));
}

void ModelData_Curve2d::D0 (double theU, ModelData_Point2d& theP) const
{
    if (!IsNull()) {
        myImpl.myGeom->D0 (theU, theP);
    }
}

void ModelData_Curve2d::D1 (double theU, ModelData_Point2d& theP, ModelData_Vector2d& theD1) const
{
    if (!IsNull()) {
        myImpl.myGeom->D1 (theU, theP, theD1);
    }
}

void ModelData_Curve2d::D2 (double theU, ModelData_Point2d& theP, ModelData_Vector2d& theD1, ModelData_Vector2d& theD2) const
{
    if (!IsNull()) {
        myImpl.myGeom->D2 (theU, theP, theD1, theD2);
    }
}

bool ModelData_Curve2d::DN (double theU, unsigned long theN, ModelData_Point2d& theP, ModelData_Vector2d* theD) const
{
    // Refusing theN above 3 here lets the default branch below stand for exactly 3. With theN = 2
    // the array needs room for two vectors: theD[0] gets the first derivative, theD[1] the second.
    if (IsNull() || theN > 3 || (theN > 0 && theD == nullptr)) {
        return false;
    }
    const Geom2d_Curve& aC = *myImpl.myGeom;
    switch (theN) {
        case 0: aC.D0 (theU, theP); break;
        case 1: aC.D1 (theU, theP, theD[0]); break;
        case 2: aC.D2 (theU, theP, theD[0], theD[1]); break;
        default: aC.D3 (theU, theP, theD[0], theD[1], theD[2]); break;
    }
    return true;
}

int ModelData_Curve2d::Continuity() const
{
    return IsNull() ? 0 : internal::ModelData_GeomHelper::ConvertContinuity (myImpl.myGeom->Continuity());
}

double ModelData_Curve2d::Curvature (double theU) const
{
    if (IsNull()) {
        return 0.;
    }
    // Curvature needs two derivatives, hence the order 2; 1e-7 is the length under which the
    // kernel takes a derivative for null. A circle of radius 2 gives 0.5.
    Geom2dLProp_CLProps2d aProps (myImpl.myGeom, theU, 2, 1e-7);
    return aProps.Curvature();
}

void ModelData_Curve2d::Normal (double theU, ModelData_Direction2d& theNormal) const
{
    if (IsNull()) {
        return;
    }
    const Handle (Geom2d_Line) aLine = Handle (Geom2d_Line)::DownCast (myImpl.myGeom);
    // The shortcut needs both the kind and the kernel class to say line. A direction (0.6, 0.8)
    // becomes (-0.8, 0.6), still of unit length.
    if (myImpl.myType == ModelData_CT_Line && !aLine.IsNull()) {
        const gp_Dir2d& aD = aLine->Position().Direction();
        theNormal.SetCoord (-aD.Y(), aD.X());
        return;
    }
    Geom2dLProp_CLProps2d aProps (myImpl.myGeom, theU, 2, 1e-7);
    gp_Dir2d aN;
    aProps.Normal (aN);
    theNormal = aN;
}

void ModelData_Curve2d::Transform (const ModelData_Transformation2d& theTrsf)
{
    if (!IsNull()) {
        myImpl.myGeom->Transform (theTrsf);
    }
}

ModelData_Curve2d ModelData_Curve2d::Transformed (const ModelData_Transformation2d& theTrsf) const
{
    if (IsNull()) {
        return ModelData_Curve2d();
    }
    // Copy() returns the general geometry type, hence the down-cast. The copy is made first so
    // that the in-place Transform cannot reach this curve; Transform skips a null result of the
    // factory.
    ModelData_Curve2d aCopy = internal::ModelData_Factory::Create (Handle (Geom2d_Curve)::DownCast (myImpl.myGeom->Copy()));
    aCopy.Transform (theTrsf);
    return aCopy;
}

ModelData_Curve2d ModelData_Curve2d::Reversed() const
{
    if (IsNull()) {
        return ModelData_Curve2d();
    }
    return internal::ModelData_Factory::Create (myImpl.myGeom->Reversed());
}

bool operator== (const ModelData_Curve2d& theLeft, const ModelData_Curve2d& theRight)
{
    // Handles compare by object: two null curves are equal, while a Transformed copy differs from
    // its source even under the identity.
    return theLeft.Impl().myGeom == theRight.Impl().myGeom;
}

} // namespace velto
