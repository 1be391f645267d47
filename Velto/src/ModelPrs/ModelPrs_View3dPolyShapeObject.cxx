/*
 * Turns polygonal input into one kernel object through the interactive object factory and wraps it
 * as the implementation of this handle. A shape list is first gathered into a single
 * representation, while a vertex set goes to the factory directly.
 */
#include <ModelPrs_View3dPolyShapeObject.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelPrs_InteractiveObjectFactory.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

namespace velto {

ModelPrs_View3dPolyShapeObject::ModelPrs_View3dPolyShapeObject (const ModelData_PolyShapeList& theList)
{
    ModelData_PolyRepresentation aRep;
    for (size_t anIndex = 0; anIndex < theList.Size(); ++anIndex) {
        aRep.Add (theList.Element (anIndex));
    }
    const ModelPrs_InteractiveObjectFactory::ObjectList anObjects =
        ModelPrs_InteractiveObjectFactory::DoCreate (aRep, ModelPrs_InteractiveObjectFactory::PathType(), false);
    // A handle wraps one kernel object, so an empty, multiple or null result sets no
    // implementation.
    if (anObjects.size() == 1 && !anObjects.front().IsNull()) {
        SetImpl (new internal::ModelPrs_View3dObjectImpl (anObjects.front()));
    }
}

ModelPrs_View3dPolyShapeObject::ModelPrs_View3dPolyShapeObject (const ModelData_PolyVertexSet& theSet)
{
    // An implementation is set whatever the factory returns; IsNull also tests the wrapped object
    // and so still reports a null result.
    SetImpl (new internal::ModelPrs_View3dObjectImpl (ModelPrs_InteractiveObjectFactory::Create (theSet)));
}

void ModelPrs_View3dPolyShapeObject::SetAppearance (const ModelData_Appearance& theAppearance, int theIndex)
{
    if (Impl()) {
        const_cast<internal::ModelPrs_View3dObjectImpl*> (Impl())->SetAppearance (theAppearance, theIndex);
    }
}

} // namespace velto
