#ifndef _ModelData_PMIDatumRefCompartmentAttribute_HeaderFile
#define _ModelData_PMIDatumRefCompartmentAttribute_HeaderFile

#include <ModelData_PMISemanticAttribute.hxx>

#include <cstdint>

namespace velto {

class ModelData_PMIDatumRefAttribute;
class ModelData_PMIModifierAttribute;

namespace internal {
class ModelData_PMIDatumRefCompartmentAttributeImpl;
}

//! Groups datum references (datum reference attributes or nested
//! compartments) with their modifiers. Visiting a compartment does not visit
//! what it holds: the visitor reaches it through the accessors.
class VELTO_EXPORT ModelData_PMIDatumRefCompartmentAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new, empty compartment (never a null handle).
    ModelData_PMIDatumRefCompartmentAttribute();

    explicit ModelData_PMIDatumRefCompartmentAttribute (internal::ModelData_PMIDatumRefCompartmentAttributeImpl* theImpl);

    uint64_t NumberOfReferences() const;

    //! The reference at the index; throws std::out_of_range past the count.
    const ModelData_PMISemanticAttribute& Reference (uint64_t theIndex) const;

    void AddReference (const ModelData_PMIDatumRefAttribute& theReference);
    void AddReference (const ModelData_PMIDatumRefCompartmentAttribute& theCompartment);

    uint64_t NumberOfModifierAttributes() const;

    //! The modifier at the index; throws std::out_of_range past the count.
    const ModelData_PMISemanticAttribute& ModifierAttribute (uint64_t theIndex) const;

    void AddModifierAttribute (const ModelData_PMIModifierAttribute& theModifier);

    static int GetTypeId();
};

} // namespace velto

#endif
