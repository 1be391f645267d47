/*
 * Collects picked nodes with their sub-shapes in a map and replays them to a visitor. The public
 * class forwards to the shared implementation, where the Append overloads fill the map and Accept
 * reads it. An empty shape list stands for a node picked as a whole.
 */
#include <ModelPrs_Selection.hxx>

#include <ModelPrs_SelectionImpl.hxx>
#include <ModelPrs_SelectionVisitor.hxx>

namespace velto {

namespace internal {

void ModelPrs_SelectionImpl::Append (const ModelPrs_SceneNode& theNode)
{
    // Does nothing if the node is already present, so shapes collected for it earlier are kept.
    myMap.emplace (theNode, ShapeList());
}

void ModelPrs_SelectionImpl::Append (const ModelPrs_SceneNode& theNode, const ModelData_Shape& theShape)
{
    myMap[theNode].push_back (theShape);
}

void ModelPrs_SelectionImpl::Append (const ModelPrs_SceneNode& theNode, const ShapeList& theShapes)
{
    // Creates the entry if needed; with no shapes to add, a new node therefore counts as picked
    // whole.
    ShapeList& aList = myMap[theNode];
    aList.insert (aList.end(), theShapes.begin(), theShapes.end());
}

void ModelPrs_SelectionImpl::Accept (ModelPrs_SelectionVisitor& theVisitor) const
{
    for (const Entry& anEntry : myMap) {
        if (anEntry.second.empty()) {
            theVisitor (anEntry.first);
        } else {
            // The visitor takes a vector, so the list is copied; the copy lives only for this
            // call.
            const std::vector<ModelData_Shape> aShapes (anEntry.second.begin(), anEntry.second.end());
            theVisitor (anEntry.first, aShapes);
        }
    }
}

} // namespace internal

ModelPrs_Selection::ModelPrs_Selection() : Base_PublicObject (new internal::ModelPrs_SelectionImpl()) {}

ModelPrs_Selection::ModelPrs_Selection (const internal::ModelPrs_SelectionImpl* theImpl) : Base_PublicObject (theImpl) {}

internal::ModelPrs_SelectionImpl* ModelPrs_Selection::SelectionImpl() const
{
    return static_cast<internal::ModelPrs_SelectionImpl*> (Impl());
}

bool ModelPrs_Selection::IsEmpty() const
{
    return SelectionImpl()->IsEmpty();
}

void ModelPrs_Selection::Accept (ModelPrs_SelectionVisitor& theVisitor) const
{
    SelectionImpl()->Accept (theVisitor);
}

} // namespace velto
