#include <ModelData_Box.hxx>

#include <Base_Allocator.hxx>
#include <ModelData_Transformation.hxx>

#include <Bnd_Box.hxx>

#include <cfloat>
#include <cmath>
#include <utility>

namespace velto {

namespace {

const double THE_MODELDATA_BOX_UNSET = 1e100;

inline bool ModelData_Box_IsUnset (double theValue)
{
    return std::abs (theValue) >= THE_MODELDATA_BOX_UNSET;
}

} // namespace

ModelData_Box::ModelData_Box()
    : myMin (-DBL_MAX, -DBL_MAX, -DBL_MAX),
      myMax (DBL_MAX, DBL_MAX, DBL_MAX)
{
}

ModelData_Box::ModelData_Box (const Bnd_Box& theBox)
    : ModelData_Box()
{
    if (theBox.IsVoid()) {
        return;
    }
    double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
    theBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    myMin.SetCoord (aXMin, aYMin, aZMin);
    myMax.SetCoord (aXMax, aYMax, aZMax);
}

ModelData_Point ModelData_Box::Center() const
{
    return ModelData_Point ((myMin.X() + myMax.X()) * 0.5,
                            (myMin.Y() + myMax.Y()) * 0.5,
                            (myMin.Z() + myMax.Z()) * 0.5);
}

double ModelData_Box::Range (int theAxis) const
{
    return std::abs (myMax.Coord (theAxis) - myMin.Coord (theAxis));
}

void ModelData_Box::SetRange (int theAxis, double theMin, double theMax)
{
    myMin.Access (theAxis) = theMin;
    myMax.Access (theAxis) = theMax;
}

void ModelData_Box::Add (const ModelData_Point& thePoint)
{
    for (int i = 0; i < 3; ++i) {
        const double aP = thePoint.Coord (i);
        if (ModelData_Box_IsUnset (aP)) {
            continue;
        }
        double& aMin = myMin.Access (i);
        double& aMax = myMax.Access (i);
        if (ModelData_Box_IsUnset (aMin) || aP < aMin) {
            aMin = aP;
        }
        if (ModelData_Box_IsUnset (aMax) || aP > aMax) {
            aMax = aP;
        }
    }
}

void ModelData_Box::Add (const ModelData_Box& theBox)
{
    Add (theBox.myMin);
    Add (theBox.myMax);
}

void ModelData_Box::Clear()
{
    *this = ModelData_Box();
}

bool ModelData_Box::IsInfinite() const
{
    for (int i = 0; i < 3; ++i) {
        if (std::abs (myMin.Coord (i)) > THE_MODELDATA_BOX_UNSET
         || std::abs (myMax.Coord (i)) > THE_MODELDATA_BOX_UNSET) {
            return true;
        }
    }
    return false;
}

void ModelData_Box::Enlarge (double theDX, double theDY, double theDZ)
{
    const double aD[3] = { theDX * 0.5, theDY * 0.5, theDZ * 0.5 };
    for (int i = 0; i < 3; ++i) {
        myMin.Access (i) -= aD[i];
        myMax.Access (i) += aD[i];
    }
}

bool ModelData_Box::IsIn (const ModelData_Point& thePoint) const
{
    for (int i = 0; i < 3; ++i) {
        if (thePoint.Coord (i) < myMin.Coord (i) || thePoint.Coord (i) > myMax.Coord (i)) {
            return false;
        }
    }
    return true;
}

bool ModelData_Box::Intersects (const ModelData_Box& theOther) const
{
    for (int i = 0; i < 3; ++i) {
        if (theOther.myMin.Coord (i) > myMax.Coord (i) || myMin.Coord (i) > theOther.myMax.Coord (i)) {
            return false;
        }
    }
    return true;
}

void ModelData_Box::Multiply (double theFactor)
{
    for (int i = 0; i < 3; ++i) {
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

void ModelData_Box::Transform (const ModelData_Transformation& theTrsf)
{
    // An empty box has nothing to move; sending +-DBL_MAX through the
    // kernel would only produce overflowed corners.
    bool anIsEmpty = true;
    for (int i = 0; i < 3 && anIsEmpty; ++i) {
        anIsEmpty = ModelData_Box_IsUnset (myMin.Coord (i)) && ModelData_Box_IsUnset (myMax.Coord (i));
    }
    if (anIsEmpty) {
        return;
    }
    const Bnd_Box aBox = static_cast<Bnd_Box> (*this);
    *this = ModelData_Box (aBox.Transformed (theTrsf));
}

ModelData_Box::operator Bnd_Box() const
{
    Bnd_Box aBox;
    aBox.Update (myMin.X(), myMin.Y(), myMin.Z(), myMax.X(), myMax.Y(), myMax.Z());
    aBox.SetGap (0.);
    return aBox;
}

void* ModelData_Box::operator new (size_t theSize)     { return velto_malloc (theSize); }
void  ModelData_Box::operator delete (void* thePtr)    { velto_free (thePtr); }
void* ModelData_Box::operator new[] (size_t theSize)   { return velto_malloc (theSize); }
void  ModelData_Box::operator delete[] (void* thePtr)  { velto_free (thePtr); }

} // namespace velto
