/*
 * Finds shape nodes one at a time with a stack of frames, each holding a range of children and the
 * placement that applies to them. Init pushes the first frame and Descend runs on to a shape,
 * leaving the stack as it stands so that FindNext can go on from there. The frames hold iterators
 * into the nodes' own child lists, so those lists must not change during a walk.
 */
#include <X3DExp_ShapeNodeExplorer.hxx>

#include <X3DGrouping_Transform.hxx>

namespace velto {
namespace internal {

X3DExp_ShapeNodeExplorer::X3DExp_ShapeNodeExplorer (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theNode)
{
    Init (theNode);
}

X3DExp_ShapeNodeExplorer::X3DExp_ShapeNodeExplorer (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph)
{
    Init (theSceneGraph);
}

void X3DExp_ShapeNodeExplorer::Init (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph)
{
    Init (theSceneGraph ? theSceneGraph->Root() : opencascade::handle<X3DGrouping_X3DGroupingNode>());
}

void X3DExp_ShapeNodeExplorer::Init (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theNode)
{
    myStack.clear();
    myCurrent.Nullify();
    // With nothing to walk the stack stays empty; FindNext then returns false, and Location() has
    // no frame to read.
    if (theNode.IsNull() || theNode->ChildrenSize() == 0) {
        return;
    }
    myStack.push_back (Data { theNode->Children().begin(), theNode->Children().end(), Location (theNode) });
    Descend();
}

gp_Trsf X3DExp_ShapeNodeExplorer::Location (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theNode)
{
    gp_Trsf aTrsf;
    if (const X3DGrouping_Transform* aTransform = dynamic_cast<const X3DGrouping_Transform*> (theNode.get())) {
        X3DGrouping_Transform::Convert (*aTransform, aTrsf);
    }
    return aTrsf;
}

bool X3DExp_ShapeNodeExplorer::Descend()
{
    // Depth first on the stack alone: a scene graph as deep as a chain of
    // ten thousand assemblies costs no stack of the thread. Each frame's
    // position is the child to look at next; a frame's parent points at the
    // group it walks.
    while (!myStack.empty()) {
        Data& aTop = myStack.back();
        if (aTop.Position == aTop.End) {
            myStack.pop_back();
            if (!myStack.empty()) {
                // The parent still points at the group just finished; without this step the same
                // group would be entered again.
                ++myStack.back().Position;
            }
            continue;
        }
        const opencascade::handle<X3DCore_X3DChildNode>& aChild = *aTop.Position;
        if (!aChild.IsNull() && aChild->IsKind (STANDARD_TYPE (X3DShape_X3DShapeNode))) {
            myCurrent = opencascade::handle<X3DShape_X3DShapeNode>::DownCast (aChild);
            return true;
        }
        const opencascade::handle<X3DGrouping_X3DGroupingNode> aGroup =
            opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (aChild);
        if (aGroup.IsNull() || aGroup->ChildrenSize() == 0) {
            ++aTop.Position;
            continue;
        }
        // The group's own placement is applied first and those of the groups above it after.
        const gp_Trsf aLocation = aTop.Location.Multiplied (Location (aGroup));
        myStack.push_back (Data { aGroup->Children().begin(), aGroup->Children().end(), aLocation });
    }
    return false;
}

bool X3DExp_ShapeNodeExplorer::FindNext()
{
    if (myStack.empty()) {
        return false;
    }
    // The top frame still points at the current shape, so Descend would return it again without
    // this step.
    ++myStack.back().Position;
    return Descend();
}

void X3DExp_ShapeNodeExplorer::Next()
{
    if (!FindNext()) {
        // FindNext leaves the last shape in myCurrent when it fails; clearing it here is what
        // makes More() turn false.
        myCurrent.Nullify();
    }
}

} // namespace internal
} // namespace velto
