#ifndef _ModelData_BasePoint2d_HeaderFile
#define _ModelData_BasePoint2d_HeaderFile

#include <ModelData_XYZTraits.hxx>

#include <cmath>

namespace velto {
namespace internal {

//! A 2D point; the double form has the layout of the kernel's gp_Pnt2d. It
//! also carries texture coordinates.
template <typename T>
class ModelData_BasePoint2d
{
public:
    typedef T ValueType;

    ModelData_BasePoint2d() : myCoord { T (0), T (0) } {}
    explicit ModelData_BasePoint2d (T theValue) : myCoord { theValue, theValue } {}
    ModelData_BasePoint2d (T theX, T theY) : myCoord { theX, theY } {}

    T  X() const { return myCoord[0]; }
    T  Y() const { return myCoord[1]; }
    T& X()       { return myCoord[0]; }
    T& Y()       { return myCoord[1]; }

    const T* Coord() const { return myCoord; }
    void Coord (T& theX, T& theY) const { theX = myCoord[0]; theY = myCoord[1]; }
    T  Coord (int theIndex) const { return myCoord[theIndex]; }
    T& Access (int theIndex) { return myCoord[theIndex]; }

    void SetCoord (T theX, T theY) { myCoord[0] = theX; myCoord[1] = theY; }

    bool IsEqual (const ModelData_BasePoint2d& theOther, T theTolerance) const
    {
        return ModelData_IsEqualCoords<T, 2> (myCoord, theOther.myCoord, theTolerance);
    }

    T SquareDistance (const ModelData_BasePoint2d& theOther) const
    {
        const T dx = myCoord[0] - theOther.myCoord[0];
        const T dy = myCoord[1] - theOther.myCoord[1];
        return dx * dx + dy * dy;
    }
    T Distance (const ModelData_BasePoint2d& theOther) const { return std::sqrt (SquareDistance (theOther)); }

protected:
    T myCoord[2];
};

typedef ModelData_BasePoint2d<double> ModelData_Point2dd;

} // namespace internal
} // namespace velto

#endif
