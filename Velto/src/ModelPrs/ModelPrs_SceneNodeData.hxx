/*
 * Base class for the data a display back-end attaches to a node, with a neutral default for each
 * operation.
 */
#ifndef _ModelPrs_SceneNodeData_HeaderFile
#define _ModelPrs_SceneNodeData_HeaderFile

#include <ModelPrs_SceneNode.hxx>

#include <memory>

namespace velto {
namespace internal {

//! What a display back-end hangs on a node; the base shows nothing.
class VELTO_EXPORT ModelPrs_SceneNodeData
{
public:
    virtual ~ModelPrs_SceneNodeData() {}

    virtual bool IsNull() const { return true; }
    virtual bool IsSame (const ModelPrs_SceneNodeData&) const { return false; }
    virtual std::shared_ptr<ModelPrs_SceneNodeData> Transformed (const ModelData_Transformation&) const
    {
        return std::shared_ptr<ModelPrs_SceneNodeData>();
    }
    virtual ModelPrs_SceneNode Owner() const { return ModelPrs_SceneNode(); }
    // Does nothing here, so a derived class that records its owner has to override Owner, SetOwner
    // and EraseOwner together.
    virtual void SetOwner (const ModelPrs_SceneNode&) {}
    virtual void EraseOwner() {}
};

// Asks the left operand only; with the default IsSame even an object compared with itself is
// unequal.
inline bool operator== (const ModelPrs_SceneNodeData& theLeft, const ModelPrs_SceneNodeData& theRight)
{
    return theLeft.IsSame (theRight);
}

} // namespace internal
} // namespace velto

#endif
