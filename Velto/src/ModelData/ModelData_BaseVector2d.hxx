#ifndef _ModelData_BaseVector2d_HeaderFile
#define _ModelData_BaseVector2d_HeaderFile

#include <ModelData_XYZTraits.hxx>

#include <cmath>

namespace velto {
namespace internal {

//! A 2D vector; the double form has the layout of the kernel's gp_Vec2d.
template <typename T>
class ModelData_BaseVector2d
{
public:
    typedef T ValueType;

    ModelData_BaseVector2d() : myCoord { T (0), T (0) } {}
    explicit ModelData_BaseVector2d (T theValue) : myCoord { theValue, theValue } {}
    ModelData_BaseVector2d (T theX, T theY) : myCoord { theX, theY } {}

    T  X() const { return myCoord[0]; }
    T  Y() const { return myCoord[1]; }
    T& X()       { return myCoord[0]; }
    T& Y()       { return myCoord[1]; }

    const T* Coord() const { return myCoord; }
    void Coord (T& theX, T& theY) const { theX = myCoord[0]; theY = myCoord[1]; }
    T  Coord (int theIndex) const { return myCoord[theIndex]; }
    T& Access (int theIndex) { return myCoord[theIndex]; }

    void SetCoord (T theX, T theY) { myCoord[0] = theX; myCoord[1] = theY; }

    bool IsEqual (const ModelData_BaseVector2d& theOther, T theTolerance) const
    {
        return ModelData_IsEqualCoords<T, 2> (myCoord, theOther.myCoord, theTolerance);
    }

    T SquareModulus() const { return myCoord[0] * myCoord[0] + myCoord[1] * myCoord[1]; }
    T Modulus() const { return std::sqrt (SquareModulus()); }

    ModelData_BaseVector2d operator+ (const ModelData_BaseVector2d& theOther) const { return ModelData_BaseVector2d (myCoord[0] + theOther.myCoord[0], myCoord[1] + theOther.myCoord[1]); }
    ModelData_BaseVector2d operator- (const ModelData_BaseVector2d& theOther) const { return ModelData_BaseVector2d (myCoord[0] - theOther.myCoord[0], myCoord[1] - theOther.myCoord[1]); }
    ModelData_BaseVector2d operator* (T theScalar) const { return ModelData_BaseVector2d (myCoord[0] * theScalar, myCoord[1] * theScalar); }
    ModelData_BaseVector2d operator/ (T theScalar) const { return ModelData_BaseVector2d (myCoord[0] / theScalar, myCoord[1] / theScalar); }
    ModelData_BaseVector2d operator-() const { return ModelData_BaseVector2d (-myCoord[0], -myCoord[1]); }

protected:
    T myCoord[2];
};

} // namespace internal
} // namespace velto

#endif
