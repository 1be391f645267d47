/*
 * Adapts the visitor with one overload per element kind to a smaller interface for code that
 * treats kinds alike. A walk calls the typed overloads, these forward to the four pure virtual
 * operations at the end of the class, and a derived class implements just those four to become
 * usable. The whole-segment calls already have default bodies.
 */
#ifndef _JTDS_LSGGraphCombinedElementVisitor_HeaderFile
#define _JTDS_LSGGraphCombinedElementVisitor_HeaderFile

#include <JTDS_LSGGraphElementVisitor.hxx>

namespace velto {
namespace internal {

// Forward declarations are enough here because the types appear only by reference; a derived class
// that reads from them must include their headers.
class JTE_BaseNodeElement;
class JTE_BaseAttributeData;
class JTE_BaseLightData;

//! Folds every node kind onto one pair of operations and the attributes
//! onto two (lights and the rest).
class VELTO_EXPORT JTDS_LSGGraphCombinedElementVisitor : public JTDS_LSGGraphElementVisitor
{
public:
    // True lets the walk go on, so a derived class overrides this pair only if it needs a step
    // before or after the whole graph.
    bool VisitEnter (const JTDS_LSG&) override { return true; }
    void VisitLeave (const JTDS_LSG&) override {}

    bool VisitEnter (const JTE_InstanceNodeElement& theNode) override;
    void VisitLeave (const JTE_InstanceNodeElement& theNode) override;
    bool VisitEnter (const JTE_GroupNodeElement& theNode) override;
    void VisitLeave (const JTE_GroupNodeElement& theNode) override;
    bool VisitEnter (const JTE_MetaDataNodeElement& theNode) override;
    void VisitLeave (const JTE_MetaDataNodeElement& theNode) override;
    bool VisitEnter (const JTE_PartNodeElement& theNode) override;
    void VisitLeave (const JTE_PartNodeElement& theNode) override;
    bool VisitEnter (const JTE_PartitionNodeElement& theNode) override;
    void VisitLeave (const JTE_PartitionNodeElement& theNode) override;
    bool VisitEnter (const JTE_RangeLODNodeElement& theNode) override;
    void VisitLeave (const JTE_RangeLODNodeElement& theNode) override;
    bool VisitEnter (const JTE_PointSetShapeNodeElement& theNode) override;
    void VisitLeave (const JTE_PointSetShapeNodeElement& theNode) override;
    bool VisitEnter (const JTE_PolylineSetShapeNodeElement& theNode) override;
    void VisitLeave (const JTE_PolylineSetShapeNodeElement& theNode) override;
    bool VisitEnter (const JTE_TriStripSetShapeNodeElement& theNode) override;
    void VisitLeave (const JTE_TriStripSetShapeNodeElement& theNode) override;
    bool VisitEnter (const JTE_PrimitiveSetShapeNodeElement& theNode) override;
    void VisitLeave (const JTE_PrimitiveSetShapeNodeElement& theNode) override;

    void operator() (const JTE_DrawStyleAttributeElement& theAttribute) override;
    void operator() (const JTE_GeometricTransformAttributeElement& theAttribute) override;
    void operator() (const JTE_InfiniteLightAttributeElement& theLight) override;
    void operator() (const JTE_LightSetAttributeElement& theAttribute) override;
    void operator() (const JTE_LinestyleAttributeElement& theAttribute) override;
    void operator() (const JTE_MaterialAttributeElement& theAttribute) override;
    void operator() (const JTE_TextureImageAttributeElement& theAttribute) override;
    void operator() (const JTE_PointLightAttributeElement& theLight) override;
    void operator() (const JTE_PointStyleAttributeElement& theAttribute) override;

    // Overriding one overload in a derived class hides the others of that name for calls made
    // through the derived type. Calls through JTDS_LSGGraphElementVisitor still reach them all.
    virtual bool VisitEnter (const JTE_BaseNodeElement& theNode)          = 0;
    virtual void VisitLeave (const JTE_BaseNodeElement& theNode)          = 0;
    virtual void operator() (const JTE_BaseAttributeData& theAttribute)   = 0;
    // Receives infinite and point lights; light sets arrive at the attribute operator above.
    virtual void operator() (const JTE_BaseLightData& theLight)           = 0;
};

} // namespace internal
} // namespace velto

#endif
