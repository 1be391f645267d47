#ifndef _JTModelXDEG_PMISemanticAttributeCollector_HeaderFile
#define _JTModelXDEG_PMISemanticAttributeCollector_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttribute.hxx>
#include <ModelData_PMISemanticElementComponent.hxx>
#include <ModelData_PMIType.hxx>
#include <ModelData_PropertyTable.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

//! Reads the semantic keys of a generic PMI entity's text properties
//! ("value", "angle", "upperDelta", "lowerDelta", "units", "angleFormat",
//! "label", "index" and "ToleranceCompartment[n].value|modifier|...Datum")
//! and makes the dimension, geometric tolerance or datum component they
//! describe, with its attributes.
class VELTO_EXPORT JTModelXDEG_PMISemanticAttributeCollector : public ModelData_PropertyTable::VoidVisitor
{
public:
    struct ComponentInitData
    {
        double           Scale = 1.0;
        Base_UTF16String Label;
        double           Value = 0.0;
        int              Kind  = -1; //!< 0 dimension, 1 geometric tolerance, 2 datum

        ModelData_PMISemanticElementComponent MakeComponent() const;
    };

    explicit JTModelXDEG_PMISemanticAttributeCollector (ModelData_PMIType theType)
        : myData (std::make_shared<ComponentInitData>()), myType (theType) {}

    using ModelData_PropertyTable::VoidVisitor::operator();
    void operator() (const Base_UTF16String& theKey, const Base_UTF16String& theValue) override;

    //! The component with the attributes collected; null when the keys
    //! describe none (the attributes are then dropped).
    ModelData_PMISemanticElementComponent Component();

    //! A whole decimal number with an optional sign; 0 for any other text or
    //! one beyond 32 bits.
    static int ToInt (const Base_UTF16String& theText);

    //! A whole unsigned decimal number (a "-" negates it modulo 2^64); 0
    //! for any other text.
    static uint64_t ToUInt64 (const Base_UTF16String& theText);

private:
    std::vector<ModelData_PMISemanticAttribute> myAttributes;
    std::shared_ptr<ComponentInitData>          myData;
    ModelData_PMIType                           myType;
};

} // namespace internal
} // namespace velto

#endif
