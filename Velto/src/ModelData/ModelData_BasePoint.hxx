#ifndef _ModelData_BasePoint_HeaderFile
#define _ModelData_BasePoint_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BaseVector.hxx>
#include <ModelData_XYZTraits.hxx>

#include <cmath>

namespace velto {
namespace internal {

//! A 3D point; the double form has the layout of the kernel's gp_Pnt.
template <typename T>
class VELTO_EXPORT ModelData_BasePoint
{
public:
    typedef T ValueType;

    ModelData_BasePoint() : myCoord { T (0), T (0), T (0) } {}
    explicit ModelData_BasePoint (T theValue) : myCoord { theValue, theValue, theValue } {}
    ModelData_BasePoint (T theX, T theY, T theZ) : myCoord { theX, theY, theZ } {}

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

    bool IsEqual (const ModelData_BasePoint& theOther, T theTolerance) const
    {
        return ModelData_IsEqualCoords<T, 3> (myCoord, theOther.myCoord, theTolerance);
    }

    T SquareDistance (const ModelData_BasePoint& theOther) const
    {
        const T dx = myCoord[0] - theOther.myCoord[0];
        const T dy = myCoord[1] - theOther.myCoord[1];
        const T dz = myCoord[2] - theOther.myCoord[2];
        return dx * dx + dy * dy + dz * dz;
    }
    T Distance (const ModelData_BasePoint& theOther) const { return std::sqrt (SquareDistance (theOther)); }

    void Transform (const ModelData_Transformation& theTrsf);
    ModelData_BasePoint Transformed (const ModelData_Transformation& theTrsf) const
    { ModelData_BasePoint aR (*this); aR.Transform (theTrsf); return aR; }

    //! Central symmetry about thePoint.
    void Mirror (const ModelData_BasePoint& thePoint);
    void Mirror (const ModelData_Axis1Placement& theAxis);
    void Mirror (const ModelData_Axis2Placement& thePlane);
    ModelData_BasePoint Mirrored (const ModelData_BasePoint& thePoint) const
    { ModelData_BasePoint aR (*this); aR.Mirror (thePoint); return aR; }

    void Rotate (const ModelData_Axis1Placement& theAxis, double theAngle);
    ModelData_BasePoint Rotated (const ModelData_Axis1Placement& theAxis, double theAngle) const
    { ModelData_BasePoint aR (*this); aR.Rotate (theAxis, theAngle); return aR; }

    void Translate (const ModelData_BaseVector<T>& theVector)
    { myCoord[0] += theVector.X(); myCoord[1] += theVector.Y(); myCoord[2] += theVector.Z(); }
    ModelData_BasePoint Translated (const ModelData_BaseVector<T>& theVector) const
    { ModelData_BasePoint aR (*this); aR.Translate (theVector); return aR; }

    //! p = factor * p + (1 - factor) * centre, in double precision as the
    //! kernel computes it.
    void Scale (const ModelData_BasePoint& theCenter, T theFactor)
    {
        const double aF = theFactor;
        for (int i = 0; i < 3; ++i) {
            myCoord[i] = T (double (myCoord[i]) * aF + double (theCenter.myCoord[i]) * (1. - aF));
        }
    }
    ModelData_BasePoint Scaled (const ModelData_BasePoint& theCenter, T theFactor) const
    { ModelData_BasePoint aR (*this); aR.Scale (theCenter, theFactor); return aR; }

protected:
    T myCoord[3];
};

extern template class ModelData_BasePoint<float>;
extern template class ModelData_BasePoint<double>;

typedef ModelData_BasePoint<double> ModelData_Pointd;

} // namespace internal
} // namespace velto

#endif
