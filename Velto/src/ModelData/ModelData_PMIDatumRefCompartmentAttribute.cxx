/*
 * Implements a compartment of datum references as a handle over an object with two separate lists,
 * one for references and one for modifiers. A reference entry is either a single datum reference
 * or another compartment, so compartments can nest. The methods on the lists first pass a null
 * check that throws, and lookups by index then pass a range check shared by both lists. Entries
 * come back as base attributes, in the order they were added.
 */
#include <ModelData_PMIDatumRefCompartmentAttribute.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMIDatumRefAttribute.hxx>
#include <ModelData_PMIDatumRefCompartmentAttributeImpl.hxx>
#include <ModelData_PMIModifierAttribute.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

#include <stdexcept>
#include <string>

namespace velto {

namespace internal {

int ModelData_PMIDatumRefCompartmentAttributeImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIDatumRefCompartmentAttribute;
}

int ModelData_PMIDatumRefCompartmentAttributeImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIDatumRefCompartmentAttributeImpl::Construct()
{
    ModelData_PMIDatumRefCompartmentAttribute aHandle (this);
    return aHandle;
}

void ModelData_PMIDatumRefCompartmentAttributeImpl::Accept (ModelData_PMISemanticAttributeVisitor& theVisitor)
{
    // The visitor is handed the compartment alone; its references and modifiers are not walked
    // here, so a visitor that needs them must go through the handle's index methods.
    const ModelData_PMIDatumRefCompartmentAttribute aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

internal::ModelData_PMIDatumRefCompartmentAttributeImpl* PMIDatumRefCompartment_Impl (
    const ModelData_PMIDatumRefCompartmentAttribute& theAttribute)
{
    // Runs before either list is reached, so on a null handle even the counts throw instead of
    // returning 0.
    if (theAttribute.IsNull()) {
        throw Standard_NullObject ("ModelData_PMIDatumRefCompartmentAttribute: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIDatumRefCompartmentAttributeImpl> (theAttribute);
}

// Indices come from readers walking file data; a bad one must fail as an
// exception, not read past the list.
const ModelData_PMISemanticAttribute& PMIDatumRefCompartment_At (
    const internal::ModelData_PMIDatumRefCompartmentAttributeImpl::AttributeVector& theList,
    uint64_t theIndex, const char* theWhat)
{
    // With two references, index 1 passes, while index 2 throws with the text "Reference: index 2
    // past the count 2" after the class name. On an empty list every index throws.
    if (theIndex >= theList.size()) {
        throw std::out_of_range (std::string ("ModelData_PMIDatumRefCompartmentAttribute::") + theWhat
                                 + ": index " + std::to_string (theIndex) + " past the count "
                                 + std::to_string (theList.size()));
    }
    // Narrowing to size_t loses nothing, because the 64-bit index has already been compared with
    // the list size.
    return theList[static_cast<size_t> (theIndex)];
}

} // namespace

ModelData_PMIDatumRefCompartmentAttribute::ModelData_PMIDatumRefCompartmentAttribute()
    : ModelData_PMISemanticAttribute (new internal::ModelData_PMIDatumRefCompartmentAttributeImpl())
{}

ModelData_PMIDatumRefCompartmentAttribute::ModelData_PMIDatumRefCompartmentAttribute (
    internal::ModelData_PMIDatumRefCompartmentAttributeImpl* theImpl)
    : ModelData_PMISemanticAttribute (theImpl)
{}

uint64_t ModelData_PMIDatumRefCompartmentAttribute::NumberOfReferences() const
{
    return PMIDatumRefCompartment_Impl (*this)->myReferences.size();
}

const ModelData_PMISemanticAttribute& ModelData_PMIDatumRefCompartmentAttribute::Reference (uint64_t theIndex) const
{
    return PMIDatumRefCompartment_At (PMIDatumRefCompartment_Impl (*this)->myReferences, theIndex, "Reference");
}

// Both overloads append to the same list, so single references and nested compartments share one
// index sequence: adding a reference, then a compartment, puts them at 0 and 1.
void ModelData_PMIDatumRefCompartmentAttribute::AddReference (const ModelData_PMIDatumRefAttribute& theReference)
{
    PMIDatumRefCompartment_Impl (*this)->myReferences.push_back (theReference);
}

void ModelData_PMIDatumRefCompartmentAttribute::AddReference (const ModelData_PMIDatumRefCompartmentAttribute& theCompartment)
{
    PMIDatumRefCompartment_Impl (*this)->myReferences.push_back (theCompartment);
}

uint64_t ModelData_PMIDatumRefCompartmentAttribute::NumberOfModifierAttributes() const
{
    return PMIDatumRefCompartment_Impl (*this)->myModifierAttributes.size();
}

const ModelData_PMISemanticAttribute& ModelData_PMIDatumRefCompartmentAttribute::ModifierAttribute (uint64_t theIndex) const
{
    // The last argument only names the calling method in the exception text, so a failed lookup
    // shows which list was meant.
    return PMIDatumRefCompartment_At (PMIDatumRefCompartment_Impl (*this)->myModifierAttributes, theIndex,
                                      "ModifierAttribute");
}

void ModelData_PMIDatumRefCompartmentAttribute::AddModifierAttribute (const ModelData_PMIModifierAttribute& theModifier)
{
    // Modifiers have their own list and indices, so adding one does not shift the references.
    PMIDatumRefCompartment_Impl (*this)->myModifierAttributes.push_back (theModifier);
}

int ModelData_PMIDatumRefCompartmentAttribute::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIDatumRefCompartmentAttribute;
}

} // namespace velto
