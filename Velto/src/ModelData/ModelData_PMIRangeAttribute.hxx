#ifndef _ModelData_PMIRangeAttribute_HeaderFile
#define _ModelData_PMIRangeAttribute_HeaderFile

#include <ModelData_PMISemanticAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMIRangeAttributeImpl;
}

//! Upper and lower limits of a value. The constructor takes the lower limit first.
class VELTO_EXPORT ModelData_PMIRangeAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIRangeAttribute();

    ModelData_PMIRangeAttribute (double theLowerLimit, double theUpperLimit);

    explicit ModelData_PMIRangeAttribute (internal::ModelData_PMIRangeAttributeImpl* theImpl);

    double UpperLimit() const;
    void SetUpperLimit (double theUpperLimit);

    double LowerLimit() const;
    void SetLowerLimit (double theLowerLimit);

    static int GetTypeId();
};

} // namespace velto

#endif
