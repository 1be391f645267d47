/*
 * Implements the PMI item handle over a shared implementation object that carries the type and the
 * two elements. Getters test for a null handle first and return a default value, while setters go
 * through a helper that creates the object when it is absent. Properties are not a field of that
 * object: they are kept as a datum attached to it and looked up by datum type.
 */
#include <ModelData_PMIData.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMIDataImpl.hxx>
#include <ModelData_PropertyTableDatum.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

namespace internal {

int ModelData_PMIDataImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIData;
}

int ModelData_PMIDataImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIDataImpl::Construct()
{
    // Wraps this same object, so the returned base handle refers to the existing item and not to a
    // copy.
    ModelData_PMIData aHandle (this);
    return aHandle;
}

} // namespace internal

namespace {

// Does no null test of its own; callers either test IsNull first or have just created the object.
internal::ModelData_PMIDataImpl* PMIData_Impl (const ModelData_PMIData& theData)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIDataImpl> (theData);
}

// Gives setters an object to write to. The handle is taken by non-const reference because a null
// one is made to point to the new object.
internal::ModelData_PMIDataImpl* PMIData_Writable (ModelData_PMIData& theData)
{
    if (theData.IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_PMIDataImpl(), theData);
    }
    return PMIData_Impl (theData);
}

} // namespace

ModelData_PMIData::ModelData_PMIData (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_PMIDataImpl())
{}

ModelData_PMIData::ModelData_PMIData (ModelData_PMIType theType)
    : ModelData_BaseObject (new internal::ModelData_PMIDataImpl (theType))
{}

// The name goes to the base class constructor; the PMI implementation object has no field for it.
ModelData_PMIData::ModelData_PMIData (ModelData_PMIType theType, const Base_UTF16String& theName)
    : ModelData_BaseObject (new internal::ModelData_PMIDataImpl (theType), theName)
{}

ModelData_PMIData::ModelData_PMIData (const ModelData_PMIGraphicalElement& theElement)
    : ModelData_BaseObject (new internal::ModelData_PMIDataImpl())
{
    // The element is not tested here, unlike in SetGraphicalElement: a null one still creates an
    // item, for which IsEmpty returns true.
    PMIData_Impl (*this)->myGraphicalElement = theElement;
}

ModelData_PMIData::ModelData_PMIData (internal::ModelData_PMIDataImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

int ModelData_PMIData::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIData;
}

ModelData_PMIType ModelData_PMIData::Type() const
{
    return IsNull() ? ModelData_PMIT_Undefined : PMIData_Impl (*this)->myType;
}

void ModelData_PMIData::SetType (ModelData_PMIType theType)
{
    PMIData_Writable (*this)->myType = theType;
}

ModelData_PMIGraphicalElement ModelData_PMIData::GraphicalElement() const
{
    return IsNull() ? ModelData_PMIGraphicalElement() : PMIData_Impl (*this)->myGraphicalElement;
}

ModelData_PMISemanticElement ModelData_PMIData::SemanticElement() const
{
    return IsNull() ? ModelData_PMISemanticElement() : PMIData_Impl (*this)->mySemanticElement;
}

void ModelData_PMIData::SetGraphicalElement (const ModelData_PMIGraphicalElement& theElement)
{
    // The test comes before the helper call, so a null element neither clears the stored one nor
    // creates an item on a null handle.
    if (!theElement.IsNull()) {
        PMIData_Writable (*this)->myGraphicalElement = theElement;
    }
}

void ModelData_PMIData::SetSemanticElement (const ModelData_PMISemanticElement& theElement)
{
    if (!theElement.IsNull()) {
        PMIData_Writable (*this)->mySemanticElement = theElement;
    }
}

// Only the two elements count: an item with just a type, a name or properties is still empty.
bool ModelData_PMIData::IsEmpty() const
{
    return IsNull()
        || (PMIData_Impl (*this)->myGraphicalElement.IsNull() && PMIData_Impl (*this)->mySemanticElement.IsNull());
}

ModelData_PropertyTable ModelData_PMIData::Properties() const
{
    if (IsNull()) {
        return ModelData_PropertyTable();
    }
    const internal::ModelData_PropertyTableDatum* aDatum =
        PMIData_Impl (*this)->FindDatum<internal::ModelData_PropertyTableDatum>();
    return aDatum ? aDatum->Value() : ModelData_PropertyTable();
}

void ModelData_PMIData::AddProperties (const ModelData_PropertyTable& theProperties)
{
    if (theProperties.IsNull()) {
        return;
    }
    // Reached only with a non-null table, so a null table never creates the item.
    internal::ModelData_PMIDataImpl* anImpl = PMIData_Writable (*this);
    // Given tables A and then B, the first call finds no datum and attaches one holding A; the
    // second finds it and adds B to A, so the item keeps a single property datum.
    if (internal::ModelData_PropertyTableDatum* aDatum = anImpl->FindDatum<internal::ModelData_PropertyTableDatum>()) {
        aDatum->Value().Add (theProperties);
    } else {
        anImpl->AddAttribute (new internal::ModelData_PropertyTableDatum (theProperties));
    }
}

} // namespace velto
