#ifndef _ModelData_BaseDirection2d_HeaderFile
#define _ModelData_BaseDirection2d_HeaderFile

#include <cmath>

namespace velto {
namespace internal {

//! A 2D direction, stored as given (see ModelData_BaseDirection).
template <typename T>
class ModelData_BaseDirection2d
{
public:
    typedef T ValueType;

    ModelData_BaseDirection2d() : myCoord { T (0), T (0) } {}
    explicit ModelData_BaseDirection2d (T theValue) : myCoord { theValue, theValue } {}
    ModelData_BaseDirection2d (T theX, T theY) : myCoord { theX, theY } {}

    T  X() const { return myCoord[0]; }
    T  Y() const { return myCoord[1]; }
    T& X()       { return myCoord[0]; }
    T& Y()       { return myCoord[1]; }

    const T* Coord() const { return myCoord; }
    void Coord (T& theX, T& theY) const { theX = myCoord[0]; theY = myCoord[1]; }
    T  Coord (int theIndex) const { return myCoord[theIndex]; }
    T& Access (int theIndex) { return myCoord[theIndex]; }

    void SetCoord (T theX, T theY) { myCoord[0] = theX; myCoord[1] = theY; }

    bool IsParallel (const ModelData_BaseDirection2d& theOther, T theAngularTolerance) const
    {
        const T aDot = myCoord[0] * theOther.myCoord[0] + myCoord[1] * theOther.myCoord[1];
        return T (1) - std::abs (aDot) <= theAngularTolerance;
    }

protected:
    T myCoord[2];
};

} // namespace internal
} // namespace velto

#endif
