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
    if (theNode.IsNull() || theNode->ChildrenSize() == 0) {
        return;
    }
    myStack.push_back (Data { theNode->Children().begin(), theNode->Children().end(), Location (theNode) });
    FindNext (myStack.back().Position, myStack.back().End);
}

gp_Trsf X3DExp_ShapeNodeExplorer::Location (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theNode)
{
    gp_Trsf aTrsf;
    if (const X3DGrouping_Transform* aTransform = dynamic_cast<const X3DGrouping_Transform*> (theNode.get())) {
        X3DGrouping_Transform::Convert (*aTransform, aTrsf);
    }
    return aTrsf;
}

bool X3DExp_ShapeNodeExplorer::FindNext (Iterator& thePosition, const Iterator& theEnd)
{
    for (; thePosition != theEnd; ++thePosition) {
        const opencascade::handle<X3DCore_X3DChildNode>& aChild = *thePosition;
        if (aChild.IsNull()) {
            continue;
        }
        if (aChild->IsKind (STANDARD_TYPE (X3DShape_X3DShapeNode))) {
            myCurrent = opencascade::handle<X3DShape_X3DShapeNode>::DownCast (aChild);
            return true;
        }
        const opencascade::handle<X3DGrouping_X3DGroupingNode> aGroup =
          opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (aChild);
        if (aGroup.IsNull() || aGroup->ChildrenSize() == 0) {
            continue;
        }
        const gp_Trsf aParent = myStack.empty() ? gp_Trsf() : myStack.back().Location;
        myStack.push_back (Data { aGroup->Children().begin(), aGroup->Children().end(),
                                  aParent.Multiplied (Location (aGroup)) });
        Data& aFrame = myStack.back();
        if (FindNext (aFrame.Position, aFrame.End)) {
            return true;
        }
        myStack.pop_back();
    }
    return false;
}

bool X3DExp_ShapeNodeExplorer::FindNext()
{
    while (!myStack.empty()) {
        Data& aTop = myStack.back();
        if (aTop.Position != aTop.End) {
            ++aTop.Position;
            if (FindNext (aTop.Position, aTop.End)) {
                return true;
            }
        }
        myStack.pop_back();
    }
    return false;
}

void X3DExp_ShapeNodeExplorer::Next()
{
    if (!FindNext()) {
        myCurrent.Nullify();
    }
}

} // namespace internal
} // namespace velto
