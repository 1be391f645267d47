/*
 * Implements a handle to a B-rep representation whose data live in a shared implementation object:
 * bodies, plus records of names, appearances, properties, PMI data and layers attached to
 * subshapes. Calls that add or set something go through one helper that makes the implementation
 * object on demand, while reads on a null handle answer with empty values. Overloads taking a
 * TopoDS_Shape wrap it and go on to the ModelData_Shape path, so the rules for both are the same.
 * PMI data and layers are linked from both sides, the record here and the other object. The
 * iterators at the end walk the records by index and point into lists that the representation
 * owns.
 */
#include <ModelData_BRepRepresentation.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LayerImpl.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDataImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_TypeIds.hxx>

#include <TopoDS_Shape.hxx>

#include <stdexcept>

namespace velto {

namespace internal {

//! The positions of the attributed subshapes, taken when the iterator is made.
class ModelData_BRepRepresentationImpl::SubshapeIteratorImpl : public Base_HandledObject
{
public:
    // Positions, not iterators: records added while iterating may move the
    // list, and are simply not seen.
    SubshapeIteratorImpl (const SubshapeList& theList)
        : myList (&theList), myIndex (0), myEnd (theList.size()) {}

    // A plain pointer, so the iterator does not keep the list alive: the list has to outlive it.
    const SubshapeList* myList;
    size_t              myIndex;
    // Fixed at construction. With 3 records at the start, a fourth one added on the way is not
    // reached; the list must not become shorter than this while the iterator is in use.
    size_t              myEnd;
};

//! The PMI data of one subshape record; the end is read on every step.
class ModelData_BRepRepresentation_PMIDataIteratorImpl : public Base_HandledObject
{
public:
    explicit ModelData_BRepRepresentation_PMIDataIteratorImpl (const ModelData_PMIDataImplList* theList)
        : myList (theList), myIndex (0) {}

    // Null when the shape has no record or its record has no PMI data; HasNext() and Next() test
    // for that before they use the index.
    const ModelData_PMIDataImplList* myList;
    size_t                           myIndex;
};

//! The layers of one subshape record; the end is read on every step.
class ModelData_BRepRepresentation_LayerIteratorImpl : public Base_HandledObject
{
public:
    explicit ModelData_BRepRepresentation_LayerIteratorImpl (const ModelData_LayersDatum::LayerList* theList)
        : myList (theList), myIndex (0) {}

    // Null when there are no layers to walk, which the iterator treats like an empty list.
    const ModelData_LayersDatum::LayerList* myList;
    size_t                                  myIndex;
};

} // namespace internal

namespace {

typedef internal::ModelData_BRepRepresentationImpl ModelData_BRepRep_Impl;

// Gives the TopoDS_Shape overloads the argument type that the record lookups take. Adding a body
// does not go this way: it uses CreateRoot instead of Create.
ModelData_Shape ModelData_BRepRep_Wrap (const TopoDS_Shape& theShape)
{
    return ModelData_ShapeFactory::Create (theShape);
}

} // namespace

ModelData_BRepRepresentation::Provider::~Provider() {}
ModelData_BRepRepresentation::SubshapeVisitor::~SubshapeVisitor() {}

// Makes an empty representation that is not null: the implementation object exists from the start,
// with no body in it.
ModelData_BRepRepresentation::ModelData_BRepRepresentation (ModelData_BaseObject::initialized)
    : ModelData_Representation (new ModelData_BRepRep_Impl())
{
}

ModelData_BRepRepresentation::ModelData_BRepRepresentation (const ModelData_Shape& theShape)
    : ModelData_Representation (new ModelData_BRepRep_Impl())
{
    Add (theShape);
}

// With a null shape the result is still a non-null, empty representation, as the implementation
// object is made before Add() looks at the shape.
ModelData_BRepRepresentation::ModelData_BRepRepresentation (const TopoDS_Shape& theShape)
    : ModelData_Representation (new ModelData_BRepRep_Impl())
{
    Add (theShape);
}

ModelData_BRepRepresentation::ModelData_BRepRepresentation (internal::ModelData_BRepRepresentationImpl* theImpl)
    : ModelData_Representation (theImpl)
{
}

// The cast is unchecked. It relies on the handle being given only this implementation type, as the
// constructors and ModelData_BRepRep_Created do. On a null handle it gives a null pointer, so
// callers test IsNull() before using the result.
internal::ModelData_BRepRepresentationImpl* ModelData_BRepRepresentation::Impl() const
{
    return static_cast<ModelData_BRepRep_Impl*> (ModelData_BaseObject::Impl());
}

namespace {

// Makes a null handle usable before a change. The handle is taken by non-const reference because
// SetImpl puts the new object into the caller's own handle; on a copy the change would be lost to
// the caller. A handle that already has an implementation object keeps it.
ModelData_BRepRep_Impl* ModelData_BRepRep_Created (ModelData_BRepRepresentation& theRep)
{
    if (theRep.IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new ModelData_BRepRep_Impl(), theRep);
    }
    return theRep.Impl();
}

} // namespace

ModelData_Shape ModelData_BRepRepresentation::Add (const ModelData_Shape& theShape)
{
    return ModelData_BRepRep_Created (*this)->Add (theShape);
}

ModelData_Shape ModelData_BRepRepresentation::Add (const TopoDS_Shape& theShape)
{
    // Done before the null test, so adding a null shape to a null representation returns a null
    // shape but leaves the representation non-null and empty.
    ModelData_BRepRep_Impl* anImpl = ModelData_BRepRep_Created (*this);
    if (theShape.IsNull()) {
        return ModelData_Shape();
    }
    return anImpl->Add (ModelData_ShapeFactory::CreateRoot (theShape));
}

void ModelData_BRepRepresentation::AddProvider (const std::shared_ptr<Provider>& theProvider)
{
    ModelData_BRepRep_Created (*this)->AddProvider (theProvider);
}

// The result is a reference, so the null case needs a list that outlives the call: one static
// empty list shared by all null representations.
const ModelData_BodyList& ModelData_BRepRepresentation::Get() const
{
    if (IsNull()) {
        static const ModelData_BodyList THE_EMPTY;
        return THE_EMPTY;
    }
    return Impl()->Get();
}

// A null representation stays null here; unlike the setters, this makes no implementation object
// just to empty it.
void ModelData_BRepRepresentation::Clear()
{
    if (!IsNull()) {
        Impl()->Clear();
    }
}

// The result is that of the implementation's Set(). Even when it is false, a representation that
// was null before the call is not null afterwards.
bool ModelData_BRepRepresentation::SetName (const ModelData_Shape& theShape, const Base_UTF16String& theName)
{
    return ModelData_BRepRep_Created (*this)->Set (theShape, theName);
}

bool ModelData_BRepRepresentation::SetName (const TopoDS_Shape& theShape, const Base_UTF16String& theName)
{
    return SetName (ModelData_BRepRep_Wrap (theShape), theName);
}

bool ModelData_BRepRepresentation::SetAppearance (const ModelData_Shape& theShape, const ModelData_Appearance& theAppearance)
{
    return ModelData_BRepRep_Created (*this)->Set (theShape, theAppearance);
}

bool ModelData_BRepRepresentation::SetAppearance (const TopoDS_Shape& theShape, const ModelData_Appearance& theAppearance)
{
    return SetAppearance (ModelData_BRepRep_Wrap (theShape), theAppearance);
}

bool ModelData_BRepRepresentation::SetPropertyTable (const ModelData_Shape& theShape, const ModelData_PropertyTable& theTable)
{
    return ModelData_BRepRep_Created (*this)->Set (theShape, theTable);
}

bool ModelData_BRepRepresentation::SetPropertyTable (const TopoDS_Shape& theShape, const ModelData_PropertyTable& theTable)
{
    return SetPropertyTable (ModelData_BRepRep_Wrap (theShape), theTable);
}

bool ModelData_BRepRepresentation::AddPMIData (const ModelData_Shape& theShape, const ModelData_PMIData& theData)
{
    // The record is made first, and the PMI data learn of the shape only if that succeeded. The
    // other order could leave the data naming a shape that has no such record here.
    if (!ModelData_BRepRep_Created (*this)->Set (theShape, theData)) {
        return false;
    }
    internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIDataImpl> (theData)->AddAssociatedShape (theShape);
    return true;
}

bool ModelData_BRepRepresentation::AddPMIData (const TopoDS_Shape& theShape, const ModelData_PMIData& theData)
{
    return AddPMIData (ModelData_BRepRep_Wrap (theShape), theData);
}

bool ModelData_BRepRepresentation::AddToLayer (const ModelData_Shape& theShape, const ModelData_Layer& theLayer)
{
    if (!ModelData_BRepRep_Created (*this)->Set (theShape, theLayer)) {
        return false;
    }
    // The layer's side of the link. The layer is given this representation along with the shape,
    // so the call has to come after the implementation object was made, which the test above has
    // ensured.
    theLayer.Impl()->Add (theShape, *this);
    return true;
}

bool ModelData_BRepRepresentation::AddToLayer (const TopoDS_Shape& theShape, const ModelData_Layer& theLayer)
{
    return AddToLayer (ModelData_BRepRep_Wrap (theShape), theLayer);
}

bool ModelData_BRepRepresentation::HasSubshapes() const
{
    return !IsNull() && Impl()->NumberOfSubshapes() > 0;
}

size_t ModelData_BRepRepresentation::NumberOfSubshapes() const
{
    return IsNull() ? 0 : Impl()->NumberOfSubshapes();
}

// An empty string comes back for a null representation, for a shape without a record and for a
// record without a name; the caller cannot tell these apart by the result.
Base_UTF16String ModelData_BRepRepresentation::Name (const ModelData_Shape& theShape) const
{
    const ModelData_BRepRep_Impl::Subshape* aRecord = IsNull() ? nullptr : Impl()->FindRecord (theShape);
    return aRecord ? aRecord->Object().Name() : Base_UTF16String();
}

Base_UTF16String ModelData_BRepRepresentation::Name (const TopoDS_Shape& theShape) const
{
    return Name (ModelData_BRepRep_Wrap (theShape));
}

// Looks only at the record of this very shape: no appearance is taken over here from a body or a
// face that contains it.
ModelData_Appearance ModelData_BRepRepresentation::Appearance (const ModelData_Shape& theShape) const
{
    const ModelData_BRepRep_Impl::Subshape* aRecord = IsNull() ? nullptr : Impl()->FindRecord (theShape);
    return aRecord ? aRecord->Appearance() : ModelData_Appearance();
}

ModelData_Appearance ModelData_BRepRepresentation::Appearance (const TopoDS_Shape& theShape) const
{
    return Appearance (ModelData_BRepRep_Wrap (theShape));
}

ModelData_PropertyTable ModelData_BRepRepresentation::PropertyTable (const ModelData_Shape& theShape) const
{
    const ModelData_BRepRep_Impl::Subshape* aRecord = IsNull() ? nullptr : Impl()->FindRecord (theShape);
    return aRecord ? aRecord->PropertyTable() : ModelData_PropertyTable();
}

ModelData_PropertyTable ModelData_BRepRepresentation::PropertyTable (const TopoDS_Shape& theShape) const
{
    return PropertyTable (ModelData_BRepRep_Wrap (theShape));
}

bool ModelData_BRepRepresentation::FindInLayer (const ModelData_Shape& theShape, const ModelData_Layer& theLayer) const
{
    if (IsNull() || theLayer.IsNull()) {
        return false;
    }
    const ModelData_BRepRep_Impl::Subshape* aRecord = Impl()->FindRecord (theShape);
    const auto* aLayers = aRecord ? aRecord->Layers() : nullptr;
    // Layers are matched by their implementation object, not by name: two layers that were made
    // separately and named alike are different ones here.
    return aLayers && std::find (aLayers->begin(), aLayers->end(), theLayer.Impl()) != aLayers->end();
}

bool ModelData_BRepRepresentation::FindInLayer (const TopoDS_Shape& theShape, const ModelData_Layer& theLayer) const
{
    return FindInLayer (ModelData_BRepRep_Wrap (theShape), theLayer);
}

bool ModelData_BRepRepresentation::RemoveFromLayer (const ModelData_Shape& theShape, const ModelData_Layer& theLayer)
{
    // Nothing can be linked if one of the three is null, so the call returns before any
    // implementation object is used and, unlike AddToLayer(), creates none.
    if (IsNull() || theShape.IsNull() || theLayer.IsNull()) {
        return false;
    }
    // Undoes both halves of what AddToLayer() set up. The layer is told only when the record
    // really held it, so a second call for the same pair returns false and leaves the layer alone.
    if (!Impl()->RemoveFromLayer (theShape, theLayer.Impl())) {
        return false;
    }
    theLayer.Impl()->Remove (theShape);
    return true;
}

bool ModelData_BRepRepresentation::RemoveFromLayer (const TopoDS_Shape& theShape, const ModelData_Layer& theLayer)
{
    return RemoveFromLayer (ModelData_BRepRep_Wrap (theShape), theLayer);
}

void ModelData_BRepRepresentation::Accept (SubshapeVisitor& theVisitor) const
{
    if (IsNull()) {
        return;
    }
    // Called for its effect, with the result dropped: the bodies are brought in first, so that
    // records which come with them are there when the count is taken.
    Impl()->Get();
    if (Impl()->NumberOfSubshapes() == 0) {
        return;
    }
    const ModelData_BRepRep_Impl::SubshapeList& aList = Impl()->GetSubshapes();
    // The size is read again on each pass and the access is by index, so records that the visitor
    // adds to the list are visited too. SubshapeIterator differs here, as it stops at the end it
    // took at the start.
    for (size_t i = 0; i < aList.size(); ++i) {
        theVisitor (*aList[i]);
    }
}

int ModelData_BRepRepresentation::GetTypeId()
{
    return internal::ModelData_TypeIds::BRepRepresentation;
}

// Iterators --------------------------------------------------------------------

ModelData_BRepRepresentation::SubshapeIterator::SubshapeIterator (const ModelData_BRepRepresentation& theRep)
{
    // Static because the iterator keeps a pointer to the list; a local one would be gone when the
    // constructor returns.
    static const ModelData_BRepRep_Impl::SubshapeList THE_NONE;
    if (theRep.IsNull()) {
        myImpl.Reset (new ModelData_BRepRep_Impl::SubshapeIteratorImpl (THE_NONE));
        return;
    }
    // Has to come before the iterator is made, which takes the list's size at once: records
    // arriving later would lie beyond its end.
    theRep.Impl()->Get();
    myImpl.Reset (new ModelData_BRepRep_Impl::SubshapeIteratorImpl (theRep.Impl()->GetSubshapes()));
}

bool ModelData_BRepRepresentation::SubshapeIterator::HasNext() const
{
    const auto* anImpl = static_cast<const ModelData_BRepRep_Impl::SubshapeIteratorImpl*> (myImpl.get());
    return anImpl->myIndex < anImpl->myEnd;
}

const ModelData_Shape& ModelData_BRepRepresentation::SubshapeIterator::Next()
{
    auto* anImpl = static_cast<ModelData_BRepRep_Impl::SubshapeIteratorImpl*> (myImpl.get());
    if (anImpl->myIndex >= anImpl->myEnd) {
        throw std::out_of_range ("ModelData_BRepRepresentation::SubshapeIterator: no more subshapes");
    }
    // Returns the current record and then steps on. With 2 records the index goes from 0 to 1 to
    // 2, after which HasNext() is false and another call throws. The reference is to the record in
    // the list, not to a copy held by the iterator.
    return *(*anImpl->myList)[anImpl->myIndex++];
}

ModelData_BRepRepresentation::LayerIterator::LayerIterator (const ModelData_Shape& theShape,
                                                            const ModelData_BRepRepresentation& theRep)
{
    // A null representation and a shape without a record both end as a null list, so the loop over
    // the iterator simply has no passes.
    const ModelData_BRepRep_Impl::Subshape* aRecord = theRep.IsNull() ? nullptr : theRep.Impl()->FindRecord (theShape);
    myImpl.Reset (new internal::ModelData_BRepRepresentation_LayerIteratorImpl (aRecord ? aRecord->Layers() : nullptr));
}

bool ModelData_BRepRepresentation::LayerIterator::HasNext() const
{
    const auto* anImpl = static_cast<const internal::ModelData_BRepRepresentation_LayerIteratorImpl*> (myImpl.get());
    return anImpl->myList && anImpl->myIndex < anImpl->myList->size();
}

ModelData_Layer ModelData_BRepRepresentation::LayerIterator::Next()
{
    auto* anImpl = static_cast<internal::ModelData_BRepRepresentation_LayerIteratorImpl*> (myImpl.get());
    if (!anImpl->myList || anImpl->myIndex >= anImpl->myList->size()) {
        throw std::out_of_range ("ModelData_BRepRepresentation::LayerIterator: no more layers");
    }
    // Builds a new handle around the implementation object in the list, so the caller gets the
    // same layer and not a duplicate of it.
    return ModelData_Layer ((*anImpl->myList)[anImpl->myIndex++]);
}

ModelData_BRepRepresentation::PMIDataIterator::PMIDataIterator (const ModelData_Shape& theShape,
                                                                const ModelData_BRepRepresentation& theRep)
{
    const ModelData_BRepRep_Impl::Subshape* aRecord = theRep.IsNull() ? nullptr : theRep.Impl()->FindRecord (theShape);
    myImpl.Reset (new internal::ModelData_BRepRepresentation_PMIDataIteratorImpl (aRecord ? aRecord->PMIData() : nullptr));
}

bool ModelData_BRepRepresentation::PMIDataIterator::HasNext() const
{
    const auto* anImpl = static_cast<const internal::ModelData_BRepRepresentation_PMIDataIteratorImpl*> (myImpl.get());
    return anImpl->myList && anImpl->myIndex < anImpl->myList->size();
}

ModelData_PMIData ModelData_BRepRepresentation::PMIDataIterator::Next()
{
    auto* anImpl = static_cast<internal::ModelData_BRepRepresentation_PMIDataIteratorImpl*> (myImpl.get());
    // The list is tested for null before its size is read. Calling Next() on an iterator without
    // data therefore throws std::out_of_range, the same as running past the end.
    if (!anImpl->myList || anImpl->myIndex >= anImpl->myList->size()) {
        throw std::out_of_range ("ModelData_BRepRepresentation::PMIDataIterator: no more PMI data");
    }
    return ModelData_PMIData ((*anImpl->myList)[anImpl->myIndex++]);
}

} // namespace velto
