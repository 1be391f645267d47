#ifndef _X3DExp_ShapeNodeExplorer_HeaderFile
#define _X3DExp_ShapeNodeExplorer_HeaderFile

#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DShape_X3DShapeNode.hxx>

#include <gp_Trsf.hxx>

#include <deque>
#include <memory>

namespace velto {
namespace internal {

//! Enumerates, depth first in document order, the shape nodes below a
//! grouping node, each with the composed placement of the transforms above
//! it. Every child of a switch or level-of-detail node is walked.
class VELTO_EXPORT X3DExp_ShapeNodeExplorer
{
public:
    typedef X3DGrouping_X3DGroupingNode::ChildrenList::const_iterator Iterator;

    //! One grouping node being walked.
    struct Data
    {
        Iterator Position;
        Iterator End;
        gp_Trsf  Location; //!< applies to the node's children
    };

    explicit X3DExp_ShapeNodeExplorer (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theNode);
    explicit X3DExp_ShapeNodeExplorer (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph);

    void Init (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theNode);
    void Init (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph);

    bool More() const { return !myCurrent.IsNull(); }
    void Next();

    //! The current shape (null after the last one) and its placement.
    const opencascade::handle<X3DShape_X3DShapeNode>& Current() const { return myCurrent; }
    const gp_Trsf& Location() const { return myStack.back().Location; }

    //! The node's own placement: its transform, or the identity.
    static gp_Trsf Location (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theNode);

    //! Moves past the current shape to the next; false when none is left.
    bool FindNext();

    //! From the position of the top frame on, to the next shape; false when
    //! none is left (the stack is then empty).
    bool Descend();

public:
    std::deque<Data>                       myStack;
    opencascade::handle<X3DShape_X3DShapeNode> myCurrent;
};

} // namespace internal
} // namespace velto

#endif
