/*
 * Defines the callbacks through which a walk over the scene graph reports what it meets.
 * JTDS_LSG::Accept takes such a visitor; nodes are bracketed by a VisitEnter and VisitLeave pair,
 * while attributes get one operator() call. Overloading on the concrete element type gives an
 * implementation the exact kind without a cast. The interface holds no state, so whatever must
 * last between calls belongs to the implementing class.
 */
#ifndef _JTDS_LSGGraphElementVisitor_HeaderFile
#define _JTDS_LSGGraphElementVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

// Names alone suffice, since the interface passes these types by reference; this keeps the element
// headers out of the files that include it.
class JTDS_LSG;
class JTE_InstanceNodeElement;
class JTE_GroupNodeElement;
class JTE_MetaDataNodeElement;
class JTE_PartNodeElement;
class JTE_PartitionNodeElement;
class JTE_RangeLODNodeElement;
class JTE_PointSetShapeNodeElement;
class JTE_PolylineSetShapeNodeElement;
class JTE_TriStripSetShapeNodeElement;
class JTE_PrimitiveSetShapeNodeElement;
class JTE_DrawStyleAttributeElement;
class JTE_GeometricTransformAttributeElement;
class JTE_InfiniteLightAttributeElement;
class JTE_LightSetAttributeElement;
class JTE_LinestyleAttributeElement;
class JTE_MaterialAttributeElement;
class JTE_TextureImageAttributeElement;
class JTE_PointLightAttributeElement;
class JTE_PointStyleAttributeElement;

//! A walk over the logical scene graph: a VisitEnter that returns false
//! makes the node skip its attributes and children; VisitLeave is called
//! in any case.
class VELTO_EXPORT JTDS_LSGGraphElementVisitor
{
public:
    // Virtual, so that deleting a visitor through this base also runs the destructor of the
    // derived class.
    virtual ~JTDS_LSGGraphElementVisitor();

    // This pair concerns the segment as a whole, not a node in it.
    virtual bool VisitEnter (const JTDS_LSG&) = 0;
    virtual void VisitLeave (const JTDS_LSG&) = 0;

    // Every overload is pure, so a kind added here leaves each concrete visitor abstract until it
    // handles it; JTDS_LSGGraphCombinedElementVisitor needs a matching forward.
    virtual bool VisitEnter (const JTE_InstanceNodeElement&)          = 0;
    virtual void VisitLeave (const JTE_InstanceNodeElement&)          = 0;
    virtual bool VisitEnter (const JTE_GroupNodeElement&)             = 0;
    virtual void VisitLeave (const JTE_GroupNodeElement&)             = 0;
    virtual bool VisitEnter (const JTE_MetaDataNodeElement&)          = 0;
    virtual void VisitLeave (const JTE_MetaDataNodeElement&)          = 0;
    virtual bool VisitEnter (const JTE_PartNodeElement&)              = 0;
    virtual void VisitLeave (const JTE_PartNodeElement&)              = 0;
    virtual bool VisitEnter (const JTE_PartitionNodeElement&)         = 0;
    virtual void VisitLeave (const JTE_PartitionNodeElement&)         = 0;
    virtual bool VisitEnter (const JTE_RangeLODNodeElement&)          = 0;
    virtual void VisitLeave (const JTE_RangeLODNodeElement&)          = 0;
    virtual bool VisitEnter (const JTE_PointSetShapeNodeElement&)     = 0;
    virtual void VisitLeave (const JTE_PointSetShapeNodeElement&)     = 0;
    virtual bool VisitEnter (const JTE_PolylineSetShapeNodeElement&)  = 0;
    virtual void VisitLeave (const JTE_PolylineSetShapeNodeElement&)  = 0;
    virtual bool VisitEnter (const JTE_TriStripSetShapeNodeElement&)  = 0;
    virtual void VisitLeave (const JTE_TriStripSetShapeNodeElement&)  = 0;
    virtual bool VisitEnter (const JTE_PrimitiveSetShapeNodeElement&) = 0;
    virtual void VisitLeave (const JTE_PrimitiveSetShapeNodeElement&) = 0;

    // No result is returned here: skipping is decided in the VisitEnter of the node, before its
    // attributes.
    virtual void operator() (const JTE_DrawStyleAttributeElement&)          = 0;
    virtual void operator() (const JTE_GeometricTransformAttributeElement&) = 0;
    virtual void operator() (const JTE_InfiniteLightAttributeElement&)      = 0;
    virtual void operator() (const JTE_LightSetAttributeElement&)           = 0;
    virtual void operator() (const JTE_LinestyleAttributeElement&)          = 0;
    virtual void operator() (const JTE_MaterialAttributeElement&)           = 0;
    virtual void operator() (const JTE_TextureImageAttributeElement&)       = 0;
    virtual void operator() (const JTE_PointLightAttributeElement&)         = 0;
    virtual void operator() (const JTE_PointStyleAttributeElement&)         = 0;
};

} // namespace internal
} // namespace velto

#endif
