#include <ModelData_Box2d.hxx>

#include <ModelData_Transformation2d.hxx>

#include <Bnd_Box2d.hxx>

#include <cfloat>
#include <cmath>
#include <utility>

namespace velto {

namespace {

const double THE_MODELDATA_BOX2D_UNSET = 1e100;

inline bool ModelData_Box2d_IsUnset (double theValue)
{
    return std::abs (theValue) >= THE_MODELDATA_BOX2D_UNSET;
}

} // namespace

ModelData_Box2d::ModelData_Box2d()
    : myMin (-DBL_MAX, -DBL_MAX),
      myMax (DBL_MAX, DBL_MAX)
{
}

ModelData_Box2d::ModelData_Box2d (const Bnd_Box2d& theBox)
    : ModelData_Box2d()
{
    if (theBox.IsVoid()) {
        return;
    }
    double aXMin, aYMin, aXMax, aYMax;
    theBox.Get (aXMin, aYMin, aXMax, aYMax);
    myMin.SetCoord (aXMin, aYMin);
    myMax.SetCoord (aXMax, aYMax);
}

ModelData_Point2d ModelData_Box2d::Center() const
{
    return ModelData_Point2d ((myMin.X() + myMax.X()) * 0.5,
                              (myMin.Y() + myMax.Y()) * 0.5);
}

double ModelData_Box2d::Range (int theAxis) const
{
    return std::abs (myMax.Coord (theAxis) - myMin.Coord (theAxis));
}

void ModelData_Box2d::SetRange (int theAxis, double theMin, double theMax)
{
    myMin.Access (theAxis) = theMin;
    myMax.Access (theAxis) = theMax;
}

void ModelData_Box2d::Add (const ModelData_Point2d& thePoint)
{
    for (int i = 0; i < 2; ++i) {
        const double aP = thePoint.Coord (i);
        if (ModelData_Box2d_IsUnset (aP)) {
            continue;
        }
        double& aMin = myMin.Access (i);
        double& aMax = myMax.Access (i);
        if (ModelData_Box2d_IsUnset (aMin) || aP < aMin) {
            aMin = aP;
        }
        if (ModelData_Box2d_IsUnset (aMax) || aP > aMax) {
            aMax = aP;
        }
    }
}

void ModelData_Box2d::Add (const ModelData_Box2d& theBox)
{
    Add (theBox.myMin);
    Add (theBox.myMax);
}

void ModelData_Box2d::Clear()
{
    *this = ModelData_Box2d();
}

bool ModelData_Box2d::IsInfinite() const
{
    for (int i = 0; i < 2; ++i) {
        if (std::abs (myMin.Coord (i)) > THE_MODELDATA_BOX2D_UNSET
         || std::abs (myMax.Coord (i)) > THE_MODELDATA_BOX2D_UNSET) {
            return true;
        }
    }
    return false;
}

void ModelData_Box2d::Enlarge (double theDX, double theDY)
{
    const double aD[2] = { theDX * 0.5, theDY * 0.5 };
    for (int i = 0; i < 2; ++i) {
        myMin.Access (i) -= aD[i];
        myMax.Access (i) += aD[i];
    }
}

bool ModelData_Box2d::IsIn (const ModelData_Point2d& thePoint) const
{
    for (int i = 0; i < 2; ++i) {
        if (thePoint.Coord (i) < myMin.Coord (i) || thePoint.Coord (i) > myMax.Coord (i)) {
            return false;
        }
    }
    return true;
}

bool ModelData_Box2d::Intersects (const ModelData_Box2d& theOther) const
{
    for (int i = 0; i < 2; ++i) {
        if (theOther.myMin.Coord (i) > myMax.Coord (i) || myMin.Coord (i) > theOther.myMax.Coord (i)) {
            return false;
        }
    }
    return true;
}

void ModelData_Box2d::Multiply (double theFactor)
{
    for (int i = 0; i < 2; ++i) {
        myMin.Access (i) *= theFactor;
        myMax.Access (i) *= theFactor;
    }
    // Scaling by a negative factor mirrors the box: without the swap the
    // minimum would lie above the maximum and IsIn, Intersects and Add
    // would all answer as for an inverted box.
    if (theFactor < 0.) {
        std::swap (myMin, myMax);
    }
}

void ModelData_Box2d::Transform (const ModelData_Transformation2d& theTrsf)
{
    // An empty box has nothing to move; sending +-DBL_MAX through the
    // kernel would only produce overflowed corners.
    bool anIsEmpty = true;
    for (int i = 0; i < 2 && anIsEmpty; ++i) {
        anIsEmpty = ModelData_Box2d_IsUnset (myMin.Coord (i)) && ModelData_Box2d_IsUnset (myMax.Coord (i));
    }
    if (anIsEmpty) {
        return;
    }
    const Bnd_Box2d aBox = static_cast<Bnd_Box2d> (*this);
    *this = ModelData_Box2d (aBox.Transformed (theTrsf));
}

ModelData_Box2d::operator Bnd_Box2d() const
{
    Bnd_Box2d aBox;
    aBox.Update (myMin.X(), myMin.Y(), myMax.X(), myMax.Y());
    aBox.SetGap (0.);
    return aBox;
}
} // namespace velto
