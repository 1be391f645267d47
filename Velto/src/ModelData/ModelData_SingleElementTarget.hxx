#ifndef _ModelData_SingleElementTarget_HeaderFile
#define _ModelData_SingleElementTarget_HeaderFile

#include <ModelData_ElementTarget.hxx>

namespace velto {
namespace internal {

//! A target whose element itself is attached to the parent.
class VELTO_EXPORT ModelData_SingleElementTarget : public ModelData_ElementTarget
{
public:
    explicit ModelData_SingleElementTarget (const ModelData_SceneGraphElement& theElement)
        : ModelData_ElementTarget (theElement) {}

    const ModelData_SceneGraphElement& ConnectingElement() const override { return Element(); }

    DEFINE_STANDARD_RTTIEXT (ModelData_SingleElementTarget, ModelData_ElementTarget)
};

} // namespace internal
} // namespace velto

#endif
