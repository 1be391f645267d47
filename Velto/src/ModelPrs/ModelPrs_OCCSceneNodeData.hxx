#ifndef _ModelPrs_OCCSceneNodeData_HeaderFile
#define _ModelPrs_OCCSceneNodeData_HeaderFile

#include <ModelPrs_SceneNodeData.hxx>

#include <AIS_InteractiveObject.hxx>

namespace velto {
namespace internal {

//! The kernel object that shows a node, with the geometry and appearance it
//! was made from. Masters are shared by all nodes of one geometry and
//! appearance; nodes show them through transformed copies.
class VELTO_EXPORT ModelPrs_OCCSceneNodeData : public ModelPrs_SceneNodeData
{
public:
    ModelPrs_OCCSceneNodeData() {}
    explicit ModelPrs_OCCSceneNodeData (const Handle(AIS_InteractiveObject)& theObject) : myObject (theObject) {}

    bool IsNull() const override { return myObject.IsNull(); }
    bool IsSame (const ModelPrs_SceneNodeData& theOther) const override;
    std::shared_ptr<ModelPrs_SceneNodeData> Transformed (const ModelData_Transformation& theTransformation) const override;
    ModelPrs_SceneNode Owner() const override;
    void SetOwner (const ModelPrs_SceneNode& theNode) override;
    void EraseOwner() override;

    const Handle(AIS_InteractiveObject)& InteractiveObject() const { return myObject; }
    void SetInteractiveObject (const Handle(AIS_InteractiveObject)& theObject) { myObject = theObject; }

    const ModelData_Appearance& Appearance() const { return myAppearance; }

    //! Keeps the appearance and applies it to the object.
    void SetAppearance (const ModelData_Appearance& theAppearance);

    //! Keeps the appearance without touching the object (the object was
    //! made with it).
    void InitAppearance (const ModelData_Appearance& theAppearance) { myAppearance = theAppearance; }

    const ModelPrs_Geometry& Geometry() const { return myGeometry; }
    void SetGeometry (const ModelPrs_Geometry& theGeometry) { myGeometry = theGeometry; }

    void SetTransformation (const ModelData_Transformation& theTransformation);

    //! Computes ahead of display what can be computed off the display thread.
    void Precompute (ModelPrs_DisplayMode theMode, ModelPrs_SelectionMode theSelectionMode);

    static void DoPrecompute (const Handle(AIS_InteractiveObject)& theObject, ModelPrs_DisplayMode theMode);

private:
    Handle(AIS_InteractiveObject) myObject;
    ModelData_Appearance          myAppearance;
    ModelPrs_Geometry             myGeometry;
};

} // namespace internal
} // namespace velto

#endif
