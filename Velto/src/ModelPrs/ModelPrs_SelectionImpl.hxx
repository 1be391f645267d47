/*
 * Stores a selection as a hash map from scene node to the list of shapes picked in it, so a node
 * appears once however often it is appended. Duplicate shapes are not filtered out.
 */
#ifndef _ModelPrs_SelectionImpl_HeaderFile
#define _ModelPrs_SelectionImpl_HeaderFile

#include <ModelPrs_SceneNode.hxx>

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>

#include <ModelData_Shape.hxx>

#include <list>
#include <unordered_map>
#include <vector>

namespace velto {

class ModelPrs_SelectionVisitor;

namespace internal {

class VELTO_EXPORT ModelPrs_SelectionImpl : public Base_HandledObject
{
public:
    typedef std::list<ModelData_Shape, Base_Allocator<ModelData_Shape> > ShapeList;

    void Clear() { myMap.clear(); }
    // Counts nodes, not shapes: a node with an empty list makes the selection non-empty.
    bool IsEmpty() const { return myMap.empty(); }

    void Append (const ModelPrs_SceneNode& theNode);
    void Append (const ModelPrs_SceneNode& theNode, const ModelData_Shape& theShape);
    void Append (const ModelPrs_SceneNode& theNode, const ShapeList& theShapes);

    void Accept (ModelPrs_SelectionVisitor& theVisitor) const;

private:
    // The const key matches the map's own element type, so Accept can bind references to entries
    // without copying them.
    typedef std::pair<const ModelPrs_SceneNode, ShapeList> Entry;
    std::unordered_map<ModelPrs_SceneNode, ShapeList, ModelPrs_SceneNodeHash, std::equal_to<ModelPrs_SceneNode>,
                       Base_Allocator<Entry> >
        myMap;
};

} // namespace internal
} // namespace velto

#endif
