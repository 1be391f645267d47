#ifndef _ModelData_PMILimitsAndFitsAttribute_HeaderFile
#define _ModelData_PMILimitsAndFitsAttribute_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMILimitsAndFitsAttributeImpl;
}

//! A limits-and-fits designation: its type and value texts.
class VELTO_EXPORT ModelData_PMILimitsAndFitsAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMILimitsAndFitsAttribute();

    ModelData_PMILimitsAndFitsAttribute (const Base_UTF16String& theType, const Base_UTF16String& theValue);

    explicit ModelData_PMILimitsAndFitsAttribute (internal::ModelData_PMILimitsAndFitsAttributeImpl* theImpl);

    const Base_UTF16String& Type() const;
    void SetType (const Base_UTF16String& theType);

    const Base_UTF16String& Value() const;
    void SetValue (const Base_UTF16String& theValue);

    static int GetTypeId();
};

} // namespace velto

#endif
