#ifndef _ModelData_Curve_HeaderFile
#define _ModelData_Curve_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_CurveType.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Vector.hxx>

#include <Standard_Handle.hxx>

class Geom_Curve;

namespace velto {

namespace internal {

//! What a curve handle holds: the shared kernel curve and its kind.
struct ModelData_CurveImpl
{
    opencascade::handle<Geom_Curve> myGeom;
    ModelData_CurveType             myType = ModelData_CT_Undefined;
};

} // namespace internal

//! A typed value handle over a kernel 3D curve. Copies share the kernel
//! object: the in-place operations change it for every copy, while
//! Transformed and Reversed make new geometry.
class VELTO_EXPORT ModelData_Curve
{
public:
    //! A null curve of kind ModelData_CT_Undefined.
    ModelData_Curve();
    ModelData_Curve (const ModelData_Curve& theOther);
    //! Copies the handle and the kind; the source keeps its value.
    ModelData_Curve (ModelData_Curve&& theOther);
    ModelData_Curve (const opencascade::handle<Geom_Curve>& theCurve, ModelData_CurveType theType);
    ~ModelData_Curve();

    ModelData_Curve& operator= (const ModelData_Curve& theOther);
    //! Exchanges handle and kind with the source.
    ModelData_Curve& operator= (ModelData_Curve&& theOther);

    bool IsNull() const;
    ModelData_CurveType Type() const { return myImpl.myType; }

    operator const opencascade::handle<Geom_Curve>& () const { return myImpl.myGeom; }

    const internal::ModelData_CurveImpl& Impl() const { return myImpl; }
    internal::ModelData_CurveImpl& Impl() { return myImpl; }

    //! These need a non-null curve; a null one answers false, 0 or the origin.
    bool IsPeriodic() const;
    double UMin() const;
    double UMax() const;
    void Domain (double& theFirst, double& theLast) const;
    ModelData_Point Value (double theU) const;

    //! Nothing happens on a null curve: the outputs are left as they were.
    void D0 (double theU, ModelData_Point& theP) const;
    void D1 (double theU, ModelData_Point& theP, ModelData_Vector& theD1) const;
    void D2 (double theU, ModelData_Point& theP, ModelData_Vector& theD1, ModelData_Vector& theD2) const;

    //! The point and theN derivatives (theN up to 3) into theDerivatives;
    //! false for a null curve, theN > 3, or a missing array when theN > 0.
    bool DN (double theU, unsigned long theN, ModelData_Point& theP, ModelData_Vector* theDerivatives) const;

    //! 0 C0, 1 C1, 2 C2, 3 CN; 0 for a null curve.
    int Continuity() const;

    double Curvature (double theU) const;

    //! A line has no curvature normal; it gets a fixed direction
    //! perpendicular to it instead (see the implementation).
    void Normal (double theU, ModelData_Direction& theNormal) const;

    void Transform (const ModelData_Transformation& theTrsf);
    void Mirror (const ModelData_Point& thePoint);
    void Mirror (const ModelData_Axis1Placement& theAxis);
    void Mirror (const ModelData_Axis2Placement& thePlane);
    void Rotate (const ModelData_Axis1Placement& theAxis, double theAngle);
    void Translate (const ModelData_Vector& theVector);
    void Scale (const ModelData_Point& theCenter, double theFactor);

    //! A transformed deep copy; null when the kernel class is not one the
    //! factory knows.
    ModelData_Curve Transformed (const ModelData_Transformation& theTrsf) const;
    ModelData_Curve Reversed() const;

protected:
    internal::ModelData_CurveImpl myImpl;
};

//! Same kernel object (the kinds are not compared).
VELTO_EXPORT bool operator== (const ModelData_Curve& theLeft, const ModelData_Curve& theRight);
inline bool operator!= (const ModelData_Curve& theLeft, const ModelData_Curve& theRight) { return !(theLeft == theRight); }

} // namespace velto

#endif
