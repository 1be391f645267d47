#ifndef _ModelData_PMIDimensionComponent_HeaderFile
#define _ModelData_PMIDimensionComponent_HeaderFile

#include <ModelData_PMISemanticElementComponent.hxx>

namespace velto {

namespace internal {
class ModelData_PMIDimensionComponentImpl;
}

//! A dimension with its nominal value.
class VELTO_EXPORT ModelData_PMIDimensionComponent : public ModelData_PMISemanticElementComponent
{
public:
    //! A new component with the default value (never a null handle).
    ModelData_PMIDimensionComponent();

    explicit ModelData_PMIDimensionComponent (double theNominalValue);

    explicit ModelData_PMIDimensionComponent (internal::ModelData_PMIDimensionComponentImpl* theImpl);

    //! The handle must not be null (Standard_NullObject otherwise).
    double NominalValue() const;
    void SetNominalValue (double theNominalValue);

    static int GetTypeId();
};

} // namespace velto

#endif
