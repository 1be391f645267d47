/*
 * Implements the handle to a polygonal representation, whose shapes can be added directly or
 * produced by providers when first needed. Adding works on a null handle by creating the
 * implementation first, while reading and clearing treat null as empty and create nothing. Meshing
 * a B-rep is itself done by a provider, so it goes through the same registration and read path as
 * other providers.
 */
#include <ModelData_PolyRepresentation.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepTriangulationProvider.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyShape.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

namespace {

// Takes the handle by reference because a null one is filled in place; the caller's own handle
// then refers to the new object.
internal::ModelData_PolyRepresentationImpl* ModelData_PolyRep_Created (ModelData_PolyRepresentation& theRep)
{
    if (theRep.IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_PolyRepresentationImpl(), theRep);
    }
    return theRep.Impl();
}

} // namespace

ModelData_PolyRepresentation::Provider::~Provider() {}

ModelData_PolyRepresentation::ModelData_PolyRepresentation (ModelData_BaseObject::initialized)
    : ModelData_Representation (new internal::ModelData_PolyRepresentationImpl())
{
}

ModelData_PolyRepresentation::ModelData_PolyRepresentation (const ModelData_PolyShape& theShape)
    : ModelData_Representation (new internal::ModelData_PolyRepresentationImpl())
{
    Add (theShape);
}

ModelData_PolyRepresentation::ModelData_PolyRepresentation (const ModelData_BRepRepresentation& theBRep,
                                                            const ModelAlgo_BRepMesherParameters& theParameters,
                                                            bool theMeshNow)
    : ModelData_Representation (new internal::ModelData_PolyRepresentationImpl())
{
    AddProvider (std::make_shared<ModelData_BRepTriangulationProvider> (theBRep, theParameters));
    if (theMeshNow) {
        // The returned list is dropped; the call is made to run the provider, so it has to follow
        // the registration above.
        Get();
    }
}

ModelData_PolyRepresentation::ModelData_PolyRepresentation (internal::ModelData_PolyRepresentationImpl* theImpl)
    : ModelData_Representation (theImpl)
{
}

// The cast is unchecked and relies on this handle type holding that implementation class. A null
// handle gives a null pointer, so the methods here test IsNull() before using the result.
internal::ModelData_PolyRepresentationImpl* ModelData_PolyRepresentation::Impl() const
{
    return static_cast<internal::ModelData_PolyRepresentationImpl*> (ModelData_BaseObject::Impl());
}

void ModelData_PolyRepresentation::Add (const ModelData_PolyShape& theShape)
{
    ModelData_PolyRep_Created (*this)->Add (theShape);
}

void ModelData_PolyRepresentation::AddProvider (const std::shared_ptr<Provider>& theProvider)
{
    ModelData_PolyRep_Created (*this)->AddProvider (theProvider);
}

const ModelData_PolyShapeList& ModelData_PolyRepresentation::Get() const
{
    if (IsNull()) {
        // The function returns a reference, so the empty list must outlive the call; one static
        // list serves all null handles.
        static const ModelData_PolyShapeList THE_EMPTY;
        return THE_EMPTY;
    }
    return Impl()->Get (true);
}

ModelData_IndexedTriangleSet ModelData_PolyRepresentation::Triangulation (const ModelData_Face& theFace) const
{
    // With either one null the answer is a null triangle set, and no pending provider is run to
    // find it.
    if (IsNull() || theFace.IsNull()) {
        return ModelData_IndexedTriangleSet();
    }
    return Impl()->Triangulation (static_cast<const TopoDS_Face&> (theFace));
}

void ModelData_PolyRepresentation::Clear()
{
    // Unlike Add, this leaves a null handle null, as there is nothing to clear.
    if (!IsNull()) {
        Impl()->Clear();
    }
}

int ModelData_PolyRepresentation::GetTypeId()
{
    return internal::ModelData_TypeIds::PolyRepresentation;
}

} // namespace velto
