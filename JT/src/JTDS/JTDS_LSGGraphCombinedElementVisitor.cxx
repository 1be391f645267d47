/*
 * Turns the typed calls of a scene graph walk into calls on a few general operations. Each
 * overload casts its argument to a base type and calls the overload for that base, which a derived
 * class supplies. Node kinds end in the JTE_BaseNodeElement pair, the two single lights in the
 * JTE_BaseLightData operator, and the other attributes in the JTE_BaseAttributeData operator. The
 * element headers are needed for the casts: the class header only forward-declares these types,
 * and the compiler must see the inheritance to convert the references.
 */
#include <JTDS_LSGGraphCombinedElementVisitor.hxx>

#include <JTE_DrawStyleAttributeElement.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_InfiniteLightAttributeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_LightSetAttributeElement.hxx>
#include <JTE_LinestyleAttributeElement.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PointLightAttributeElement.hxx>
#include <JTE_PointSetShapeNodeElement.hxx>
#include <JTE_PointStyleAttributeElement.hxx>
#include <JTE_PolylineSetShapeNodeElement.hxx>
#include <JTE_PrimitiveSetShapeNodeElement.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTE_TextureImageAttributeElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>

namespace velto {
namespace internal {

// The answer of the general VisitEnter is returned unchanged. If a derived class returns false for
// a JTE_BaseNodeElement, an instance node gets that false and skips its attributes and children.
bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_InstanceNodeElement& theNode)
{
    // The cast picks the overload. Without it the call would resolve to this same method and
    // recurse without end.
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

// Also reached when VisitEnter returned false, so a derived class that pushes state on entry must
// keep push and pop balanced for skipped nodes too.
void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_InstanceNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_GroupNodeElement& theNode)
{
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_GroupNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_MetaDataNodeElement& theNode)
{
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_MetaDataNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

// A derived class that needs to treat one kind apart can override that kind's overload. The
// general operation is then no longer called for it unless the override forwards as done here.
bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_PartNodeElement& theNode)
{
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_PartNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_PartitionNodeElement& theNode)
{
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_PartitionNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_RangeLODNodeElement& theNode)
{
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_RangeLODNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

// Shape nodes share the general pair with instances, groups and parts, so a derived class that
// counts nodes there counts both sorts together.
bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_PointSetShapeNodeElement& theNode)
{
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_PointSetShapeNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_PolylineSetShapeNodeElement& theNode)
{
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_PolylineSetShapeNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_TriStripSetShapeNodeElement& theNode)
{
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_TriStripSetShapeNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

bool JTDS_LSGGraphCombinedElementVisitor::VisitEnter (const JTE_PrimitiveSetShapeNodeElement& theNode)
{
    return VisitEnter (static_cast<const JTE_BaseNodeElement&> (theNode));
}

void JTDS_LSGGraphCombinedElementVisitor::VisitLeave (const JTE_PrimitiveSetShapeNodeElement& theNode)
{
    VisitLeave (static_cast<const JTE_BaseNodeElement&> (theNode));
}

// Attributes get a single call with no result, so unlike a node they cannot cut the walk short.
void JTDS_LSGGraphCombinedElementVisitor::operator() (const JTE_DrawStyleAttributeElement& theAttribute)
{
    (*this) (static_cast<const JTE_BaseAttributeData&> (theAttribute));
}

void JTDS_LSGGraphCombinedElementVisitor::operator() (const JTE_GeometricTransformAttributeElement& theAttribute)
{
    (*this) (static_cast<const JTE_BaseAttributeData&> (theAttribute));
}

// A light set goes to the general attribute operator, not to the light one. A walk that meets one
// light set and one point light therefore makes one call to each.
void JTDS_LSGGraphCombinedElementVisitor::operator() (const JTE_LightSetAttributeElement& theAttribute)
{
    (*this) (static_cast<const JTE_BaseAttributeData&> (theAttribute));
}

void JTDS_LSGGraphCombinedElementVisitor::operator() (const JTE_LinestyleAttributeElement& theAttribute)
{
    (*this) (static_cast<const JTE_BaseAttributeData&> (theAttribute));
}

void JTDS_LSGGraphCombinedElementVisitor::operator() (const JTE_MaterialAttributeElement& theAttribute)
{
    (*this) (static_cast<const JTE_BaseAttributeData&> (theAttribute));
}

void JTDS_LSGGraphCombinedElementVisitor::operator() (const JTE_TextureImageAttributeElement& theAttribute)
{
    (*this) (static_cast<const JTE_BaseAttributeData&> (theAttribute));
}

void JTDS_LSGGraphCombinedElementVisitor::operator() (const JTE_PointStyleAttributeElement& theAttribute)
{
    (*this) (static_cast<const JTE_BaseAttributeData&> (theAttribute));
}

// The cast target differs from the attributes above: it selects the JTE_BaseLightData operator,
// and the JTE_BaseAttributeData one is not called from here.
void JTDS_LSGGraphCombinedElementVisitor::operator() (const JTE_InfiniteLightAttributeElement& theLight)
{
    (*this) (static_cast<const JTE_BaseLightData&> (theLight));
}

void JTDS_LSGGraphCombinedElementVisitor::operator() (const JTE_PointLightAttributeElement& theLight)
{
    (*this) (static_cast<const JTE_BaseLightData&> (theLight));
}

} // namespace internal
} // namespace velto
