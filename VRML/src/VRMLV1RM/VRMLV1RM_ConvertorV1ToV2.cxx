/*
 * Runs each conversion with a visitor local to the call, so no traversal state passes between
 * trees.
 */
#include <VRMLV1RM_ConvertorV1ToV2.hxx>

#include <VRMLV1RM_VisitorConvertor.hxx>

namespace velto {
namespace internal {

opencascade::handle<X3DGrouping_Transform> VRMLV1RM_ConvertorV1ToV2::Convert (const boost::intrusive_ptr<VRMLV1Schema_Group>& theRoot)
{
    VRMLV1RM_VisitorConvertor aVisitor;
    return aVisitor.Convert (theRoot);
}

} // namespace internal
} // namespace velto
