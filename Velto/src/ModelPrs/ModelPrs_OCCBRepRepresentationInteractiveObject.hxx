#ifndef _ModelPrs_OCCBRepRepresentationInteractiveObject_HeaderFile
#define _ModelPrs_OCCBRepRepresentationInteractiveObject_HeaderFile

#include <ModelPrs_BRepRepresentationObjectBase.hxx>

namespace velto {
namespace internal {

//! Shows a whole B-rep representation of the model, or one body of it; made
//! by the scene's object builders.
class VELTO_EXPORT ModelPrs_OCCBRepRepresentationInteractiveObject : public ModelPrs_BRepRepresentationObjectBase
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCBRepRepresentationInteractiveObject, ModelPrs_BRepRepresentationObjectBase)

public:
    ModelPrs_OCCBRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRep, const ModelData_Appearance& theAppearance);

    ModelPrs_OCCBRepRepresentationInteractiveObject (const ModelData_Body&               theBody,
                   const ModelData_BRepRepresentation& theRep,
                   const ModelData_Appearance&         theAppearance);

protected:
    bool        IsEmpty() const override;
    const char* ClassName() const override { return "ModelPrs_OCCBRepRepresentationInteractiveObject"; }
};

} // namespace internal
} // namespace velto

#endif
