#ifndef _ModelData_BaseVector_HeaderFile
#define _ModelData_BaseVector_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BaseXYZ.hxx>
#include <ModelData_GeomFwd.hxx>

namespace velto {
namespace internal {

//! A 3D vector. The float form carries mesh normals; the double form has the
//! layout of the kernel's gp_Vec.
template <typename T>
class VELTO_EXPORT ModelData_BaseVector : public ModelData_BaseXYZOps<ModelData_BaseVector<T>, T>
{
    typedef ModelData_BaseXYZOps<ModelData_BaseVector<T>, T> base_type;
public:
    ModelData_BaseVector() {}
    explicit ModelData_BaseVector (T theValue) : base_type (theValue) {}
    ModelData_BaseVector (T theX, T theY, T theZ) : base_type (theX, theY, theZ) {}

    //! Both operands are taken at unit length; a zero vector is not guarded
    //! against, as in the kernel.
    bool IsParallel (const ModelData_BaseVector& theOther, T theAngularTolerance) const
    {
        const ModelData_BaseVector a = this->Divided (this->Modulus());
        const ModelData_BaseVector b = theOther.Divided (theOther.Modulus());
        return T (1) - std::abs (a.Dot (b)) <= theAngularTolerance;
    }

    //! The vector form of the transformation: the translation is ignored.
    void Transform (const ModelData_Transformation& theTrsf);
    ModelData_BaseVector Transformed (const ModelData_Transformation& theTrsf) const
    { ModelData_BaseVector aR (*this); aR.Transform (theTrsf); return aR; }

    //! Axial symmetry about the direction of theAxis.
    void Mirror (const ModelData_BaseVector& theAxis);
    void Mirror (const ModelData_Axis1Placement& theAxis);
    void Mirror (const ModelData_Axis2Placement& thePlane);

    void Rotate (const ModelData_Axis1Placement& theAxis, double theAngle);
    ModelData_BaseVector Rotated (const ModelData_Axis1Placement& theAxis, double theAngle) const
    { ModelData_BaseVector aR (*this); aR.Rotate (theAxis, theAngle); return aR; }
};

extern template class ModelData_BaseVector<float>;
extern template class ModelData_BaseVector<double>;

} // namespace internal
} // namespace velto

#endif
