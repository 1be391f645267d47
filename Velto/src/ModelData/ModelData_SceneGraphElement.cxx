/*
 * Forwards the calls on a scene graph element's handle to the implementation behind it. On a null
 * handle the getters return default-constructed values, while the modifying calls and Accept() do
 * nothing. Property and PMI tables live in data attached to the implementation: the first non-null
 * table creates the datum, and later ones are added to the table it holds. LayerIterator walks the
 * implementation's layer list by index.
 */
#include <ModelData_SceneGraphElement.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LayerImpl.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITableDatum.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableDatum.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>

namespace velto {

ModelData_SceneGraphElement::ModelData_SceneGraphElement (const internal::ModelData_SceneGraphElementImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{
}

internal::ModelData_SceneGraphElementImpl* ModelData_SceneGraphElement::Impl() const
{
    // The cast is unchecked and relies on the handle having been built from a
    // ModelData_SceneGraphElementImpl, the type the constructor takes.
    return static_cast<internal::ModelData_SceneGraphElementImpl*> (ModelData_BaseObject::Impl());
}

ModelData_Appearance ModelData_SceneGraphElement::Appearance() const
{
    return IsNull() ? ModelData_Appearance() : Impl()->Appearance();
}

void ModelData_SceneGraphElement::SetAppearance (const ModelData_Appearance& theAppearance)
{
    if (!IsNull()) {
        Impl()->SetAppearance (theAppearance);
    }
}

ModelData_PropertyTable ModelData_SceneGraphElement::Properties() const
{
    if (IsNull()) {
        return ModelData_PropertyTable();
    }
    // No datum is found until a table has been attached, so an element without properties gives a
    // default-constructed table.
    const auto* aDatum = Impl()->FindDatum<internal::ModelData_PropertyTableDatum>();
    return aDatum ? aDatum->Value() : ModelData_PropertyTable();
}

void ModelData_SceneGraphElement::AddProperties (const ModelData_PropertyTable& theTable)
{
    if (IsNull()) {
        return;
    }
    if (auto* aDatum = Impl()->FindDatum<internal::ModelData_PropertyTableDatum>()) {
        // Adds to the table inside the datum, so the element keeps a single property datum however
        // many tables are added.
        aDatum->Value().Add (theTable);
    } else if (!theTable.IsNull()) {
        // Reached only for a non-null table, so adding a null one to an element without properties
        // attaches nothing.
        Impl()->AddAttribute (new internal::ModelData_PropertyTableDatum (theTable));
    }
}

ModelData_PMITable ModelData_SceneGraphElement::PMI() const
{
    if (IsNull()) {
        return ModelData_PMITable();
    }
    const auto* aDatum = Impl()->FindDatum<internal::ModelData_PMITableDatum>();
    return aDatum ? aDatum->Value() : ModelData_PMITable();
}

// Follows the scheme of AddProperties(): extend the attached table if there is one, else attach a
// new datum unless the given table is null.
void ModelData_SceneGraphElement::AddPMI (const ModelData_PMITable& theTable)
{
    if (IsNull()) {
        return;
    }
    if (auto* aDatum = Impl()->FindDatum<internal::ModelData_PMITableDatum>()) {
        aDatum->Value().Add (theTable);
    } else if (!theTable.IsNull()) {
        Impl()->AddAttribute (new internal::ModelData_PMITableDatum (theTable));
    }
}

void ModelData_SceneGraphElement::AddToLayer (const ModelData_Layer& theLayer) const
{
    if (!IsNull() && !theLayer.IsNull()) {
        // The parameter is const, so Add() is called on a temporary copy of the layer handle.
        ModelData_Layer (theLayer).Add (*this);
    }
}

void ModelData_SceneGraphElement::Accept (ModelData_Model::ElementVisitor& theVisitor) const
{
    if (IsNull()) {
        return;
    }
    // The provider is flushed before the visitor goes in; the other way round, the visit would run
    // ahead of the provider's work.
    Impl()->FlushProvider (false);
    Impl()->Accept (theVisitor);
}

// Stores the pointer that GetLayers() returns and not a copy of the list, so the list must stay
// alive while the iterator is used. A null element gives a null pointer.
ModelData_SceneGraphElement::LayerIterator::LayerIterator (const ModelData_SceneGraphElement& theElement)
    : myLayers (theElement.IsNull() ? nullptr : theElement.Impl()->GetLayers()),
      myIndex (0)
{
}

bool ModelData_SceneGraphElement::LayerIterator::HasNext() const
{
    const auto* aLayers = static_cast<const internal::ModelData_SceneGraphElementImpl::LayerList*> (myLayers);
    // A null list counts as having no layers, so the iterator of a null element ends at once.
    return aLayers && myIndex < aLayers->size();
}

ModelData_Layer ModelData_SceneGraphElement::LayerIterator::Next()
{
    const auto* aLayers = static_cast<const internal::ModelData_SceneGraphElementImpl::LayerList*> (myLayers);
    // Tested here as well, so a call without HasNext() throws at the end of the list and does not
    // read past it.
    if (!aLayers || myIndex >= aLayers->size()) {
        throw std::out_of_range ("ModelData_SceneGraphElement::LayerIterator: no more layers");
    }
    // The index moves on after the read: with two layers, the calls return entries 0 and 1, and a
    // third call throws.
    return ModelData_Layer ((*aLayers)[myIndex++]);
}

} // namespace velto
