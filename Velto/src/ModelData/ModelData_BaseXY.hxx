#ifndef _ModelData_BaseXY_HeaderFile
#define _ModelData_BaseXY_HeaderFile

#include <ModelData_XYZTraits.hxx>

#include <cmath>

namespace velto {
namespace internal {

//! A pair of numbers; the double form has the layout of the kernel's gp_XY.
template <typename T>
class ModelData_BaseXY
{
public:
    typedef T ValueType;

    ModelData_BaseXY() : myCoord { T (0), T (0) } {}
    explicit ModelData_BaseXY (T theValue) : myCoord { theValue, theValue } {}
    ModelData_BaseXY (T theX, T theY) : myCoord { theX, theY } {}

    T  X() const { return myCoord[0]; }
    T  Y() const { return myCoord[1]; }
    T& X()       { return myCoord[0]; }
    T& Y()       { return myCoord[1]; }

    const T* Coord() const { return myCoord; }
    void Coord (T& theX, T& theY) const { theX = myCoord[0]; theY = myCoord[1]; }
    T  Coord (int theIndex) const { return myCoord[theIndex]; }
    T& Access (int theIndex) { return myCoord[theIndex]; }

    void SetCoord (T theX, T theY) { myCoord[0] = theX; myCoord[1] = theY; }

    bool IsEqual (const ModelData_BaseXY& theOther, T theTolerance) const
    {
        return ModelData_IsEqualCoords<T, 2> (myCoord, theOther.myCoord, theTolerance);
    }

    T SquareModulus() const { return myCoord[0] * myCoord[0] + myCoord[1] * myCoord[1]; }
    T Modulus() const { return std::sqrt (SquareModulus()); }

    ModelData_BaseXY operator+ (const ModelData_BaseXY& theOther) const { return ModelData_BaseXY (myCoord[0] + theOther.myCoord[0], myCoord[1] + theOther.myCoord[1]); }
    ModelData_BaseXY operator- (const ModelData_BaseXY& theOther) const { return ModelData_BaseXY (myCoord[0] - theOther.myCoord[0], myCoord[1] - theOther.myCoord[1]); }
    ModelData_BaseXY operator* (T theScalar) const { return ModelData_BaseXY (myCoord[0] * theScalar, myCoord[1] * theScalar); }
    ModelData_BaseXY operator/ (T theScalar) const { return ModelData_BaseXY (myCoord[0] / theScalar, myCoord[1] / theScalar); }
    ModelData_BaseXY operator-() const { return ModelData_BaseXY (-myCoord[0], -myCoord[1]); }

protected:
    T myCoord[2];
};

} // namespace internal
} // namespace velto

#endif
