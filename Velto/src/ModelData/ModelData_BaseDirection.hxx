#ifndef _ModelData_BaseDirection_HeaderFile
#define _ModelData_BaseDirection_HeaderFile

#include <cmath>

namespace velto {
namespace internal {

//! A 3D direction; the double form has the layout of the kernel's gp_Dir.
//! Coordinates are stored as given: only operations that produce directions
//! (transformations) normalise, so the default direction is (0, 0, 0).
template <typename T>
class ModelData_BaseDirection
{
public:
    typedef T ValueType;

    ModelData_BaseDirection() : myCoord { T (0), T (0), T (0) } {}
    explicit ModelData_BaseDirection (T theValue) : myCoord { theValue, theValue, theValue } {}
    ModelData_BaseDirection (T theX, T theY, T theZ) : myCoord { theX, theY, theZ } {}

    T  X() const { return myCoord[0]; }
    T  Y() const { return myCoord[1]; }
    T  Z() const { return myCoord[2]; }
    T& X()       { return myCoord[0]; }
    T& Y()       { return myCoord[1]; }
    T& Z()       { return myCoord[2]; }

    const T* Coord() const { return myCoord; }
    void Coord (T& theX, T& theY, T& theZ) const { theX = myCoord[0]; theY = myCoord[1]; theZ = myCoord[2]; }
    T  Coord (int theIndex) const { return myCoord[theIndex]; }
    T& Access (int theIndex) { return myCoord[theIndex]; }

    void SetCoord (T theX, T theY, T theZ) { myCoord[0] = theX; myCoord[1] = theY; myCoord[2] = theZ; }

    //! The operands are taken as unit directions (no normalisation).
    bool IsParallel (const ModelData_BaseDirection& theOther, T theAngularTolerance) const
    {
        const T aDot = myCoord[0] * theOther.myCoord[0] + myCoord[1] * theOther.myCoord[1] + myCoord[2] * theOther.myCoord[2];
        return T (1) - std::abs (aDot) <= theAngularTolerance;
    }

protected:
    T myCoord[3];
};

} // namespace internal
} // namespace velto

#endif
