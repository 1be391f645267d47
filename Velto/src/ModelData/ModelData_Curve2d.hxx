#ifndef _ModelData_Curve2d_HeaderFile
#define _ModelData_Curve2d_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_CurveType.hxx>
#include <ModelData_Direction2d.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_Vector2d.hxx>

#include <Standard_Handle.hxx>

class Geom2d_Curve;

namespace velto {

namespace internal {

//! What a 2D curve handle holds: the shared kernel curve and its kind.
struct ModelData_Curve2dImpl
{
    opencascade::handle<Geom2d_Curve> myGeom;
    ModelData_CurveType               myType = ModelData_CT_Undefined;
};

} // namespace internal

//! A typed value handle over a kernel 2D curve (a curve in the parameter
//! plane of a surface), with the sharing rules of ModelData_Curve.
class VELTO_EXPORT ModelData_Curve2d
{
public:
    //! A null curve of kind ModelData_CT_Undefined.
    ModelData_Curve2d();
    ModelData_Curve2d (const ModelData_Curve2d& theOther);
    //! Copies the handle and the kind; the source keeps its value.
    ModelData_Curve2d (ModelData_Curve2d&& theOther);
    ModelData_Curve2d (const opencascade::handle<Geom2d_Curve>& theCurve, ModelData_CurveType theType);
    ~ModelData_Curve2d();

    ModelData_Curve2d& operator= (const ModelData_Curve2d& theOther);
    //! Exchanges handle and kind with the source.
    ModelData_Curve2d& operator= (ModelData_Curve2d&& theOther);

    bool IsNull() const;
    ModelData_CurveType Type() const { return myImpl.myType; }

    operator const opencascade::handle<Geom2d_Curve>& () const { return myImpl.myGeom; }

    const internal::ModelData_Curve2dImpl& Impl() const { return myImpl; }
    internal::ModelData_Curve2dImpl& Impl() { return myImpl; }

    //! These need a non-null curve; a null one answers false, 0 or the origin.
    bool IsPeriodic() const;
    double UMin() const;
    double UMax() const;
    void Domain (double& theFirst, double& theLast) const;
    ModelData_Point2d Value (double theU) const;

    //! Nothing happens on a null curve: the outputs are left as they were.
    void D0 (double theU, ModelData_Point2d& theP) const;
    void D1 (double theU, ModelData_Point2d& theP, ModelData_Vector2d& theD1) const;
    void D2 (double theU, ModelData_Point2d& theP, ModelData_Vector2d& theD1, ModelData_Vector2d& theD2) const;

    //! The point and theN derivatives (theN up to 3) into theDerivatives;
    //! false for a null curve, theN > 3, or a missing array when theN > 0.
    bool DN (double theU, unsigned long theN, ModelData_Point2d& theP, ModelData_Vector2d* theDerivatives) const;

    //! 0 C0, 1 C1, 2 C2, 3 CN; 0 for a null curve.
    int Continuity() const;

    double Curvature (double theU) const;

    //! A line has no curvature normal; it gets its direction turned by +90
    //! degrees.
    void Normal (double theU, ModelData_Direction2d& theNormal) const;

    void Transform (const ModelData_Transformation2d& theTrsf);

    //! A transformed deep copy; null when the kernel class is not one the
    //! factory knows.
    ModelData_Curve2d Transformed (const ModelData_Transformation2d& theTrsf) const;
    ModelData_Curve2d Reversed() const;

protected:
    internal::ModelData_Curve2dImpl myImpl;
};

//! Same kernel object (the kinds are not compared).
VELTO_EXPORT bool operator== (const ModelData_Curve2d& theLeft, const ModelData_Curve2d& theRight);
inline bool operator!= (const ModelData_Curve2d& theLeft, const ModelData_Curve2d& theRight) { return !(theLeft == theRight); }

} // namespace velto

#endif
