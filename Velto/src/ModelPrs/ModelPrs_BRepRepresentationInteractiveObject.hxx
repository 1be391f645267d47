#ifndef _ModelPrs_BRepRepresentationInteractiveObject_HeaderFile
#define _ModelPrs_BRepRepresentationInteractiveObject_HeaderFile

#include <ModelPrs_BRepRepresentationObjectBase.hxx>

namespace velto {
namespace internal {

//! Shows a whole B-rep representation of the model, or one body of it; made
//! by the interactive object factory.
class VELTO_EXPORT ModelPrs_BRepRepresentationInteractiveObject : public ModelPrs_BRepRepresentationObjectBase
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_BRepRepresentationInteractiveObject, ModelPrs_BRepRepresentationObjectBase)

public:
    ModelPrs_BRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRep, const ModelData_Appearance& theAppearance);

    ModelPrs_BRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRep,
                   const ModelData_Body&               theBody,
                   const ModelData_Appearance&         theAppearance);

protected:
    bool        IsEmpty() const override;
    const char* ClassName() const override { return "ModelPrs_BRepRepresentationInteractiveObject"; }
};

} // namespace internal
} // namespace velto

#endif
