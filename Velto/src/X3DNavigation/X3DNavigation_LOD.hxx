/*
 * Declares the LOD node, which keeps its levels in the inherited child list and adds only a list
 * of ranges.
 */
#ifndef _X3DNavigation_LOD_HeaderFile
#define _X3DNavigation_LOD_HeaderFile

#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DBase_MFFloat.hxx>

namespace velto {
namespace internal {

//! The X3D LOD node; its children are the level nodes.
class VELTO_EXPORT X3DNavigation_LOD : public X3DGrouping_X3DGroupingNode
{
public:
    X3DNavigation_LOD() {}

    const opencascade::handle<X3DBase_MFFloat>& Range() const { return myRange; }
    void SetRange (const opencascade::handle<X3DBase_MFFloat>& theRange) { myRange = theRange; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DNavigation_LOD, X3DGrouping_X3DGroupingNode)

private:
    // Null until SetRange is called. The list is shared through the handle, so changes made by
    // another holder show here.
    opencascade::handle<X3DBase_MFFloat> myRange;
};

} // namespace internal
} // namespace velto

#endif
