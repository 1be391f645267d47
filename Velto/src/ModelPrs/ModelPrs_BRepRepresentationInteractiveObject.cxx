/*
 * Defines an interactive object for a B-rep representation, created with or without a body. Both
 * constructors pass everything to the base class; the one without a body hands over a
 * default-constructed one.
 */
#include <ModelPrs_BRepRepresentationInteractiveObject.hxx>

#include <ModelData_BodyList.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_BRepRepresentationInteractiveObject, ModelPrs_BRepRepresentationObjectBase)

ModelPrs_BRepRepresentationInteractiveObject::ModelPrs_BRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRep,
                                                                                   const ModelData_Appearance&         theAppearance)
: ModelPrs_BRepRepresentationObjectBase (theRep, ModelData_Body(), theAppearance)
{
}

ModelPrs_BRepRepresentationInteractiveObject::ModelPrs_BRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRep,
                                                                                   const ModelData_Body&               theBody,
                                                                                   const ModelData_Appearance&         theAppearance)
: ModelPrs_BRepRepresentationObjectBase (theRep, theBody, theAppearance)
{
}

// Looks at the representation and not at the body: a null one, or one with a null body list,
// counts as empty. The null test comes first so that Get() is not called on a null representation.
bool ModelPrs_BRepRepresentationInteractiveObject::IsEmpty() const
{
    return Representation().IsNull() || Representation().Get().IsNull();
}

} // namespace internal
} // namespace velto
