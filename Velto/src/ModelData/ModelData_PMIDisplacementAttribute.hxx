#ifndef _ModelData_PMIDisplacementAttribute_HeaderFile
#define _ModelData_PMIDisplacementAttribute_HeaderFile

#include <ModelData_PMISemanticAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMIDisplacementAttributeImpl;
}

//! A displacement.
class VELTO_EXPORT ModelData_PMIDisplacementAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIDisplacementAttribute();

    explicit ModelData_PMIDisplacementAttribute (double theDisplacement);

    explicit ModelData_PMIDisplacementAttribute (internal::ModelData_PMIDisplacementAttributeImpl* theImpl);

    double Displacement() const;
    void SetDisplacement (double theDisplacement);

    static int GetTypeId();
};

} // namespace velto

#endif
