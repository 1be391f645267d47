// Scene nodes: attribute setters and their change marks, deferred removal,
// moving, the cleaning pass and refused cycles.

#include <ModelPrs_BRepRepGeometry.hxx>
#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeImpl.hxx>
#include <ModelPrs_SceneNodeVisitor.hxx>
#include <ModelPrs_SceneNodesCleaner.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>

#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

using namespace velto;
using namespace velto::internal;

namespace {

//! Records the walk as "+name" on enter and "-name" on leave.
class NodeTestVisitor : public ModelPrs_SceneNodeVisitor
{
public:
    // The handles are copied, so the visitor has to be built after the nodes exist. A handle still
    // null at that moment would stay null in the copy even after AddChildNode gives the caller's
    // handle a node, and the walk would print "?" for it.
    explicit NodeTestVisitor (const std::vector<std::pair<ModelPrs_SceneNode, std::string> >& theNames)
        : myNames (theNames)
    {}

    // The name is written before the stop is decided, so the node named by myStopAt still appears
    // in the trace; only its children are left out.
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        myTrace += "+" + Name (theNode);
        return Name (theNode) != myStopAt;
    }

    void VisitLeave (const ModelPrs_SceneNode& theNode) override { myTrace += "-" + Name (theNode); }

    // Linear search by handle equality. A node that is not in the list shows as "?", so an
    // unexpected visit changes the trace and does not go unnoticed.
    std::string Name (const ModelPrs_SceneNode& theNode) const
    {
        for (const auto& aPair : myNames) {
            if (aPair.first == theNode) {
                return aPair.second;
            }
        }
        return "?";
    }

    std::string myTrace;
    std::string myStopAt;

private:
    std::vector<std::pair<ModelPrs_SceneNode, std::string> > myNames;
};

// The change marks as a plain int, to compare with a bit value or with 0. The handle must not be
// null.
int NodeTestState (const ModelPrs_SceneNode& theNode)
{
    return theNode.NodeImpl()->State();
}

// Each call builds a separate object, so two calls with the same shift test equality of values,
// not of identity.
ModelData_Transformation NodeTestShifted (double theX)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, 0., 0.));
    return ModelData_Transformation (aTrsf);
}

}

TEST (ModelPrs_SceneNodeTest, NullNodeReportsUndefinedValues)
{
    ModelPrs_SceneNode aNode;
    EXPECT_TRUE (aNode.IsNull());
    EXPECT_EQ (aNode.VisibilityMode(), ModelPrs_VM_Undefined);
    EXPECT_EQ (aNode.DisplayMode(), ModelPrs_DM_Undefined);
    EXPECT_EQ (aNode.SelectionMode(), ModelPrs_SM_Undefined);
    EXPECT_TRUE (aNode.Appearance().IsNull());
    EXPECT_TRUE (aNode.Transformation().IsIdentity());
    EXPECT_TRUE (aNode.Geometry().IsNull());
    EXPECT_FALSE (aNode.UserData());
    EXPECT_TRUE (aNode.Parent().IsNull());
    // False means there was no parent to leave; a null handle is accepted.
    EXPECT_FALSE (aNode.Detach());
}

TEST (ModelPrs_SceneNodeTest, SettersMarkOnlyRealChanges)
{
    // Made once, outside the table, because geometries are compared by identity: a lambda that
    // built its own would mark a change on the second call too.
    const ModelPrs_Geometry aGeometry = ModelPrs_BRepRepGeometry (ModelData_BRepRepresentation(), ModelAlgo_BRepMesherParameters());
    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f));

    // Each row: set a value on a fresh node, set it again, then set the
    // kind's undefined value; only the first marks the kind's bit.
    typedef std::function<void (ModelPrs_SceneNode&)> Action;
    typedef std::function<bool (const ModelPrs_SceneNode&)> Check;
    struct Case
    {
        const char* myName;
        int         myBit;
        Action      mySet;
        Action      myUnset;
        Check       myIsSet;
    };
    // The bits are written out as numbers, so a change of the enumeration's values makes this test
    // fail.
    const Case THE_CASES[] = {
        { "visibility", 1, [] (ModelPrs_SceneNode& n) { n.SetVisibilityMode (ModelPrs_VM_Hidden); },
          [] (ModelPrs_SceneNode& n) { n.SetVisibilityMode (ModelPrs_VM_Undefined); },
          [] (const ModelPrs_SceneNode& n) { return n.VisibilityMode() == ModelPrs_VM_Hidden; } },
        { "display", 2, [] (ModelPrs_SceneNode& n) { n.SetDisplayMode (ModelPrs_DM_Shaded); },
          [] (ModelPrs_SceneNode& n) { n.SetDisplayMode (ModelPrs_DM_Undefined); },
          [] (const ModelPrs_SceneNode& n) { return n.DisplayMode() == ModelPrs_DM_Shaded; } },
        { "selection", 4, [] (ModelPrs_SceneNode& n) { n.SetSelectionMode (ModelPrs_SM_Face); },
          [] (ModelPrs_SceneNode& n) { n.SetSelectionMode (ModelPrs_SM_Undefined); },
          [] (const ModelPrs_SceneNode& n) { return n.SelectionMode() == ModelPrs_SM_Face; } },
        { "appearance", 8, [&] (ModelPrs_SceneNode& n) { n.SetAppearance (aRed); },
          [] (ModelPrs_SceneNode& n) { n.SetAppearance (ModelData_Appearance()); },
          [] (const ModelPrs_SceneNode& n) { return !n.Appearance().IsNull(); } },
        { "transformation", 16, [] (ModelPrs_SceneNode& n) { n.SetTransformation (NodeTestShifted (5.)); },
          [] (ModelPrs_SceneNode& n) { n.SetTransformation (ModelData_Transformation()); },
          [] (const ModelPrs_SceneNode& n) { return !n.Transformation().IsIdentity(); } },
        { "geometry", 32, [&] (ModelPrs_SceneNode& n) { n.SetGeometry (aGeometry); },
          [] (ModelPrs_SceneNode& n) { n.SetGeometry (ModelPrs_Geometry()); },
          [] (const ModelPrs_SceneNode& n) { return !n.Geometry().IsNull(); } },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        ModelPrs_SceneNode aNode;
        aCase.mySet (aNode);
        ASSERT_FALSE (aNode.IsNull()); // a setter gives a null handle a node
        // The whole state is compared, not just one bit. Setting the display mode must give
        // exactly 2; a result of 3 would mean that visibility had been marked along with it, or
        // that creating the node had left a mark.
        EXPECT_EQ (NodeTestState (aNode), aCase.myBit);
        EXPECT_TRUE (aCase.myIsSet (aNode));
        // Clears the first mark, without which the next two checks could not tell an old mark from
        // a new one.
        aNode.NodeImpl()->ResetState();
        aCase.mySet (aNode);
        EXPECT_EQ (NodeTestState (aNode), 0); // the same value again
        aCase.myUnset (aNode);
        EXPECT_EQ (NodeTestState (aNode), 0); // removing marks nothing
        // The value is gone even though no mark tells of it, so the state alone does not reveal
        // that an attribute was removed.
        EXPECT_FALSE (aCase.myIsSet (aNode));
    }
}

TEST (ModelPrs_SceneNodeTest, EqualValuesOfOtherObjectsChangeNothingButOtherGeometryDoes)
{
    // This constructor gives the handle a node at once, while a default-constructed handle stays
    // null until a setter or AddChildNode fills it.
    ModelPrs_SceneNode aNode ((Base_PublicObject::initialized()));
    aNode.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 1.f, 0.f)));
    aNode.SetTransformation (NodeTestShifted (2.));
    const ModelData_BRepRepresentation aRep;
    const ModelPrs_Geometry aGeometry = ModelPrs_BRepRepGeometry (aRep, ModelAlgo_BRepMesherParameters());
    aNode.SetGeometry (aGeometry);
    aNode.NodeImpl()->ResetState();

    aNode.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 1.f, 0.f))); // equal value
    // Appearance and transformation are compared by value: a second shift of 2 is a new object but
    // no change.
    aNode.SetTransformation (NodeTestShifted (2.));
    aNode.SetGeometry (ModelPrs_Geometry (aGeometry)); // same object through another handle
    EXPECT_EQ (NodeTestState (aNode), 0);

    // Same representation and same parameters, yet a change, since a geometry counts as equal only
    // when it is the same object. Callers that want to avoid the mark have to keep and reuse the
    // geometry.
    aNode.SetGeometry (ModelPrs_BRepRepGeometry (aRep, ModelAlgo_BRepMesherParameters())); // another object
    EXPECT_EQ (NodeTestState (aNode), ModelPrs_SNS_Geometry);

    // Client data marks nothing.
    aNode.NodeImpl()->ResetState();
    aNode.SetUserData (std::make_shared<ModelPrs_SceneNode::Data>());
    EXPECT_EQ (NodeTestState (aNode), 0);
    EXPECT_TRUE (aNode.UserData());
}

TEST (ModelPrs_SceneNodeTest, AddingMovesAndInvalidates)
{
    ModelPrs_SceneNode aParent1 ((Base_PublicObject::initialized()));
    ModelPrs_SceneNode aParent2 ((Base_PublicObject::initialized()));
    ModelPrs_SceneNode aChild;
    aParent1.AddChildNode (aChild); // a null child gets a node, and the caller's handle sees it
    ASSERT_FALSE (aChild.IsNull());
    EXPECT_EQ (aChild.Parent(), aParent1);
    // A newly added node carries every change mark, though none of its attributes was set.
    EXPECT_EQ (NodeTestState (aChild), ModelPrs_SNS_AllChanges);

    // Adding a child again to its own parent must not list it twice.
    aParent1.AddChildNode (aChild);
    EXPECT_EQ (aParent1.NodeImpl()->Children().size(), 1u);

    // The move takes effect at once: the old parent's list is empty without a cleaning pass,
    // unlike after RemoveChildNode.
    aParent2.AddChildNode (aChild);
    EXPECT_EQ (aChild.Parent(), aParent2);
    EXPECT_TRUE (aParent1.NodeImpl()->Children().empty());
    EXPECT_EQ (aParent2.NodeImpl()->Children().size(), 1u);

    // Detach is immediate as well and reports true because there was a parent to leave.
    EXPECT_TRUE (aChild.Detach());
    EXPECT_TRUE (aChild.Parent().IsNull());
    EXPECT_TRUE (aParent2.NodeImpl()->Children().empty());
}

TEST (ModelPrs_SceneNodeTest, CyclesAreRefused)
{
    ModelPrs_SceneNode aRoot ((Base_PublicObject::initialized()));
    ModelPrs_SceneNode aChild;
    ModelPrs_SceneNode aGrandChild;
    aRoot.AddChildNode (aChild);
    aChild.AddChildNode (aGrandChild);
    // Cleared so that the check for 0 below shows that a refused call leaves no mark on the root.
    aRoot.NodeImpl()->ResetState();

    aRoot.AddChildNode (aRoot);        // to itself
    aGrandChild.AddChildNode (aRoot);  // to a descendant
    aGrandChild.AddChildNode (aChild); // a parent under its child

    EXPECT_TRUE (aRoot.Parent().IsNull());
    EXPECT_EQ (aChild.Parent(), aRoot);
    EXPECT_EQ (aGrandChild.Parent(), aChild);
    // Had the root been accepted here, the tree would contain a loop and the walk below would have
    // no end.
    EXPECT_TRUE (aGrandChild.NodeImpl()->Children().empty());
    EXPECT_EQ (NodeTestState (aRoot), 0);

    NodeTestVisitor aVisitor ({ { aRoot, "r" }, { aChild, "c" }, { aGrandChild, "g" } });
    aRoot.Accept (aVisitor);
    EXPECT_EQ (aVisitor.myTrace, "+r+c+g-g-c-r");
}

TEST (ModelPrs_SceneNodeTest, DeferredRemovalAndCleaning)
{
    ModelPrs_SceneNode aParent ((Base_PublicObject::initialized()));
    ModelPrs_SceneNode a, b, c, aBelowA;
    aParent.AddChildNode (a);
    aParent.AddChildNode (b);
    aParent.AddChildNode (c);
    a.AddChildNode (aBelowA);
    // Built after the AddChildNode calls, when a, b, c and aBelowA have their nodes.
    NodeTestVisitor aVisitor ({ { aParent, "p" }, { a, "a" }, { b, "b" }, { c, "c" }, { aBelowA, "x" } });

    // Only marks the child. It stays in the list until a cleaning pass, which is why its parent is
    // still set below.
    aParent.RemoveChildNode (a);
    aParent.Accept (aVisitor);
    EXPECT_EQ (aVisitor.myTrace, "+p+b-b+c-c-p"); // the marked child and its subtree are skipped
    EXPECT_EQ (a.Parent(), aParent);               // ... but still belong to the parent

    // Re-adding cancels the removal and keeps the position.
    aParent.AddChildNode (a);
    aVisitor.myTrace.clear();
    aParent.Accept (aVisitor);
    EXPECT_EQ (aVisitor.myTrace, "+p+a+x-x-a+b-b+c-c-p");

    // The cleaning pass detaches what is marked and resets everything else;
    // siblings after a detached child are all still visited.
    aParent.RemoveChildNode (a);
    // Gives b a mark of its own, so the pass is seen to reset a changed node that stays in the
    // tree.
    b.SetDisplayMode (ModelPrs_DM_Wireframe);
    ModelPrs_SceneNodesCleaner aCleaner;
    // Called on the implementation with true, because the public Accept passes over marked
    // children and the cleaner has to reach them to detach them.
    aParent.NodeImpl()->Accept (aCleaner, true);
    EXPECT_TRUE (a.Parent().IsNull());
    // The detached node itself is reset, so neither the removal mark nor older change marks stay
    // on it.
    EXPECT_EQ (NodeTestState (a), 0);
    EXPECT_EQ (NodeTestState (aBelowA), ModelPrs_SNS_AllChanges); // the subtree of a detached node is not visited
    EXPECT_EQ (NodeTestState (b), 0);
    EXPECT_EQ (NodeTestState (c), 0);
    // Two children are left and b has moved from index 1 to index 0; an index held across a
    // cleaning pass is no longer valid.
    ASSERT_EQ (aParent.NodeImpl()->Children().size(), 2u);
    EXPECT_EQ (aParent.NodeImpl()->Children()[0], b);

    // Leave is called also when enter refused to descend.
    aVisitor.myTrace.clear();
    aVisitor.myStopAt = "p";
    aParent.Accept (aVisitor);
    EXPECT_EQ (aVisitor.myTrace, "+p-p");
}

TEST (ModelPrs_SceneNodeTest, RemovingEveryChild)
{
    ModelPrs_SceneNode aParent ((Base_PublicObject::initialized()));
    // Only aStranger is given a node here; a and b are null until they are added.
    ModelPrs_SceneNode a, b, aStranger ((Base_PublicObject::initialized()));
    aParent.AddChildNode (a);
    aParent.AddChildNode (b);
    aParent.RemoveChildNode (aStranger); // not a child: nothing
    // A removal mark on a node that belongs elsewhere could get it detached by a later cleaning
    // pass, so the state has to stay 0.
    EXPECT_EQ (NodeTestState (aStranger), 0);
    aParent.RemoveChildrenNodes();
    ModelPrs_SceneNodesCleaner aCleaner;
    // The lists are checked only after the cleaner has run, as removed children may stay listed
    // until then.
    aParent.NodeImpl()->Accept (aCleaner, true);
    EXPECT_TRUE (aParent.NodeImpl()->Children().empty());
    EXPECT_TRUE (a.Parent().IsNull());
}

TEST (ModelPrs_SceneNodeTest, ChildrenOutlivingTheirParentBecomeRoots)
{
    ModelPrs_SceneNode aChild;
    {
        ModelPrs_SceneNode aParent ((Base_PublicObject::initialized()));
        // The child does not keep its parent alive: aParent is the only handle, so the parent is
        // destroyed at the closing brace.
        aParent.AddChildNode (aChild);
    }
    // The link to the parent has to be cleared when the parent goes, otherwise Parent() would
    // refer to a destroyed node.
    EXPECT_TRUE (aChild.Parent().IsNull());
    // With the link cleared the child is a root, and Detach has nothing to do.
    EXPECT_FALSE (aChild.Detach());
}
