/*
 * Declares a grouping node that adds no fields to its base, built directly or through Create, with
 * its own Accept so that visitors receive it as X3DGrouping_Group.
 */
#ifndef _X3DGrouping_Group_HeaderFile
#define _X3DGrouping_Group_HeaderFile

#include <X3DGrouping_X3DGroupingNode.hxx>

namespace velto {
namespace internal {

//! The X3D Group node.
class VELTO_EXPORT X3DGrouping_Group : public X3DGrouping_X3DGroupingNode
{
public:
    X3DGrouping_Group() {}

    static opencascade::handle<X3DGrouping_Group> Create();

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DGrouping_Group, X3DGrouping_X3DGroupingNode)
};

} // namespace internal
} // namespace velto

#endif
