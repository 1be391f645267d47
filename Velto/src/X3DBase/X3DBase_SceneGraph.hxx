#ifndef _X3DBase_SceneGraph_HeaderFile
#define _X3DBase_SceneGraph_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class X3DBase_NodeVisitor;
class X3DGrouping_X3DGroupingNode;

//! An X3D scene in memory: one root grouping node (a Transform when made
//! here) under which shapes, groups and transforms hang.
class VELTO_EXPORT X3DBase_SceneGraph
{
public:
    X3DBase_SceneGraph();
    ~X3DBase_SceneGraph();

    const opencascade::handle<X3DGrouping_X3DGroupingNode>& Root() const { return myRoot; }
    void SetRoot (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theRoot);

    //! Walks the root node; nothing when there is none.
    void Accept (X3DBase_NodeVisitor& theVisitor) const;

    //! Length factor between scene units and model units; the same for every
    //! scene graph.
    static double UnitCoef() { return 1.0; }

private:
    opencascade::handle<X3DGrouping_X3DGroupingNode> myRoot;
};

} // namespace internal
} // namespace velto

#endif
