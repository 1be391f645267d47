#ifndef _ModelData_CompositeElementTarget_HeaderFile
#define _ModelData_CompositeElementTarget_HeaderFile

#include <ModelData_Assembly.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelData_Instance.hxx>

namespace velto {
namespace internal {

//! A part or an assembly wrapped in an unnamed instance, so that it can take
//! a placement or (for an assembly) an appearance of its own; the instance
//! is what gets attached to the parent.
class VELTO_EXPORT ModelData_CompositeElementTarget : public ModelData_ElementTarget
{
public:
    explicit ModelData_CompositeElementTarget (const ModelData_SceneGraphElement& theElement);

    const ModelData_SceneGraphElement& ConnectingElement() const override { return myInstance; }

    const ModelData_Instance& Instance() const { return myInstance; }
    const ModelData_Assembly& Assembly() const { return myAssembly; }

    DEFINE_STANDARD_RTTIEXT (ModelData_CompositeElementTarget, ModelData_ElementTarget)

private:
    ModelData_Instance myInstance;
    ModelData_Assembly myAssembly;
};

} // namespace internal
} // namespace velto

#endif
