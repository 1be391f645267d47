#ifndef _ModelData_PMIGeometricToleranceComponent_HeaderFile
#define _ModelData_PMIGeometricToleranceComponent_HeaderFile

#include <ModelData_PMISemanticElementComponent.hxx>

namespace velto {

namespace internal {
class ModelData_PMIGeometricToleranceComponentImpl;
}

//! A geometric tolerance with its magnitude.
class VELTO_EXPORT ModelData_PMIGeometricToleranceComponent : public ModelData_PMISemanticElementComponent
{
public:
    //! A new component with the default value (never a null handle).
    ModelData_PMIGeometricToleranceComponent();

    explicit ModelData_PMIGeometricToleranceComponent (double theMagnitude);

    explicit ModelData_PMIGeometricToleranceComponent (internal::ModelData_PMIGeometricToleranceComponentImpl* theImpl);

    //! The handle must not be null (Standard_NullObject otherwise).
    double Magnitude() const;
    void SetMagnitude (double theMagnitude);

    static int GetTypeId();
};

} // namespace velto

#endif
