#ifndef _ModelData_Surface_HeaderFile
#define _ModelData_Surface_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_SurfaceType.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Vector.hxx>

#include <Standard_Handle.hxx>

class Geom_Surface;

namespace velto {

namespace internal {

//! What a surface handle holds: the shared kernel surface and its kind.
struct ModelData_SurfaceImpl
{
    opencascade::handle<Geom_Surface> myGeom;
    ModelData_SurfaceType             myType = ModelData_SrfT_Undefined;
};

} // namespace internal

//! A typed value handle over a kernel surface. Copies share the kernel
//! object: the in-place operations change it for every copy, while
//! Transformed makes new geometry.
class VELTO_EXPORT ModelData_Surface
{
public:
    //! A null surface of kind ModelData_SrfT_Undefined.
    ModelData_Surface();
    ModelData_Surface (const ModelData_Surface& theOther);
    //! Copies the handle and the kind; the source keeps its value.
    ModelData_Surface (ModelData_Surface&& theOther);
    ModelData_Surface (const opencascade::handle<Geom_Surface>& theSurface, ModelData_SurfaceType theType);
    ~ModelData_Surface();

    ModelData_Surface& operator= (const ModelData_Surface& theOther);
    //! Exchanges handle and kind with the source.
    ModelData_Surface& operator= (ModelData_Surface&& theOther);

    bool IsNull() const;
    ModelData_SurfaceType Type() const { return myImpl.myType; }

    operator const opencascade::handle<Geom_Surface>& () const { return myImpl.myGeom; }

    const internal::ModelData_SurfaceImpl& Impl() const { return myImpl; }
    internal::ModelData_SurfaceImpl& Impl() { return myImpl; }

    //! These need a non-null surface; a null one answers false, 0 or the origin.
    bool IsUPeriodic() const;
    bool IsVPeriodic() const;
    double UMin() const;
    double UMax() const;
    double VMin() const;
    double VMax() const;
    void Domain (double& theUMin, double& theUMax, double& theVMin, double& theVMax) const;
    ModelData_Point Value (double theU, double theV) const;

    //! Nothing happens on a null surface: the outputs are left as they were.
    void D0 (double theU, double theV, ModelData_Point& theP) const;
    void D1 (double theU, double theV, ModelData_Point& theP, ModelData_Vector& theD1U, ModelData_Vector& theD1V) const;
    void D2 (double theU, double theV, ModelData_Point& theP, ModelData_Vector& theD1U, ModelData_Vector& theD1V,
             ModelData_Vector& theD2U, ModelData_Vector& theD2V, ModelData_Vector& theD2UV) const;

    //! The point and the derivatives up to order theN (at most 3): 2, 5 or 9
    //! vectors in the order du, dv, duu, dvv, duv, duuu, dvvv, duuv, duvv.
    //! False for a null surface, theN > 3, or a missing array when theN > 0.
    bool DN (double theU, double theV, unsigned long theN, ModelData_Point& theP, ModelData_Vector* theDerivatives) const;

    //! 0 C0, 1 C1, 2 C2, 3 CN; 0 for a null surface.
    int Continuity() const;

    //! The principal directions and curvatures; the outputs are left as they
    //! were where the kernel reports the curvature undefined.
    void Curvature (double theU, double theV,
                    ModelData_Direction& theMaxDirection, ModelData_Direction& theMinDirection,
                    double& theMaxCurvature, double& theMinCurvature) const;

    //! The principal directions scaled by their curvatures; zero vectors
    //! where the curvature is undefined.
    void Curvature (double theU, double theV, ModelData_Vector& theMax, ModelData_Vector& theMin) const;

    //! The unit normal; the kernel raises where it is undefined.
    void Normal (double theU, double theV, ModelData_Direction& theNormal) const;

    void Transform (const ModelData_Transformation& theTrsf);
    void Mirror (const ModelData_Point& thePoint);
    void Mirror (const ModelData_Axis1Placement& theAxis);
    void Mirror (const ModelData_Axis2Placement& thePlane);
    void Rotate (const ModelData_Axis1Placement& theAxis, double theAngle);
    void Translate (const ModelData_Vector& theVector);
    void Scale (const ModelData_Point& theCenter, double theFactor);

    //! A transformed deep copy; null when the kernel class is not one the
    //! factory knows.
    ModelData_Surface Transformed (const ModelData_Transformation& theTrsf) const;

protected:
    internal::ModelData_SurfaceImpl myImpl;
};

//! Same kernel object (the kinds are not compared).
VELTO_EXPORT bool operator== (const ModelData_Surface& theLeft, const ModelData_Surface& theRight);
inline bool operator!= (const ModelData_Surface& theLeft, const ModelData_Surface& theRight) { return !(theLeft == theRight); }

} // namespace velto

#endif
