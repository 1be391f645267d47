/*
 * Makes the display object for a B-rep representation, or for one body of it, by handing
 * representation, body and appearance to the base class; without a body, a default ModelData_Body
 * is passed.
 */
#include <ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>

#include <ModelData_BodyList.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCBRepRepresentationInteractiveObject, ModelPrs_BRepRepresentationObjectBase)

ModelPrs_OCCBRepRepresentationInteractiveObject::ModelPrs_OCCBRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRep,
                                                                                   const ModelData_Appearance&         theAppearance)
: ModelPrs_BRepRepresentationObjectBase (theRep, ModelData_Body(), theAppearance)
{
}

ModelPrs_OCCBRepRepresentationInteractiveObject::ModelPrs_OCCBRepRepresentationInteractiveObject (const ModelData_Body&               theBody,
                                                                                   const ModelData_BRepRepresentation& theRep,
                                                                                   const ModelData_Appearance&         theAppearance)
: ModelPrs_BRepRepresentationObjectBase (theRep, theBody, theAppearance)
{
}

// True only when the representation is set, its Get() yields null and there is no body. The null
// test comes first so that Get() is not called on a null representation, for which the answer is
// false.
bool ModelPrs_OCCBRepRepresentationInteractiveObject::IsEmpty() const
{
    // A body drawn without its representation's list is still drawn.
    return !Representation().IsNull() && Representation().Get().IsNull() && Body().IsNull();
}

} // namespace internal
} // namespace velto
