#ifndef _ModelData_ElementTarget_HeaderFile
#define _ModelData_ElementTarget_HeaderFile

#include <ModelData_HBaseObject.hxx>
#include <ModelData_SceneGraphElement.hxx>

namespace velto {
namespace internal {

//! An element being built by a reader through the scene-graph builder.
class VELTO_EXPORT ModelData_ElementTarget : public ModelData_HBaseObject
{
public:
    //! The target's element (a part, an assembly or an instance).
    const ModelData_SceneGraphElement& Element() const
    {
        return static_cast<const ModelData_SceneGraphElement&> (myObject);
    }

    //! What is attached to the parent when the target is entered.
    virtual const ModelData_SceneGraphElement& ConnectingElement() const = 0;

    DEFINE_STANDARD_RTTIEXT (ModelData_ElementTarget, ModelData_HBaseObject)

protected:
    explicit ModelData_ElementTarget (const ModelData_SceneGraphElement& theElement)
        : ModelData_HBaseObject (theElement) {}
};

} // namespace internal
} // namespace velto

#endif
