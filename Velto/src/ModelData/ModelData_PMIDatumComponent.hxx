#ifndef _ModelData_PMIDatumComponent_HeaderFile
#define _ModelData_PMIDatumComponent_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticElementComponent.hxx>

namespace velto {

namespace internal {
class ModelData_PMIDatumComponentImpl;
}

//! A datum with its label.
class VELTO_EXPORT ModelData_PMIDatumComponent : public ModelData_PMISemanticElementComponent
{
public:
    //! A new component with the default value (never a null handle).
    ModelData_PMIDatumComponent();

    explicit ModelData_PMIDatumComponent (const Base_UTF16String& theLabel);

    explicit ModelData_PMIDatumComponent (internal::ModelData_PMIDatumComponentImpl* theImpl);

    //! The handle must not be null (Standard_NullObject otherwise).
    const Base_UTF16String& Label() const;
    void SetLabel (const Base_UTF16String& theLabel);

    static int GetTypeId();
};

} // namespace velto

#endif
