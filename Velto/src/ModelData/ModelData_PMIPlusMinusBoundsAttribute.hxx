#ifndef _ModelData_PMIPlusMinusBoundsAttribute_HeaderFile
#define _ModelData_PMIPlusMinusBoundsAttribute_HeaderFile

#include <ModelData_PMISemanticAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMIPlusMinusBoundsAttributeImpl;
}

//! Plus and minus bounds of a value. The constructor takes the lower bound first.
class VELTO_EXPORT ModelData_PMIPlusMinusBoundsAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIPlusMinusBoundsAttribute();

    ModelData_PMIPlusMinusBoundsAttribute (double theLowerBound, double theUpperBound);

    explicit ModelData_PMIPlusMinusBoundsAttribute (internal::ModelData_PMIPlusMinusBoundsAttributeImpl* theImpl);

    double UpperBound() const;
    void SetUpperBound (double theUpperBound);

    double LowerBound() const;
    void SetLowerBound (double theLowerBound);

    static int GetTypeId();
};

} // namespace velto

#endif
