/*
 * Reduces an interface with one operation per entity class to a small set of virtual categories.
 * The interface operations choose the starting category, and the DoVisit overloads pass the entity
 * on to more general ones until an override stops the chain. Their bool matters for the VisitEnter
 * operations, which return it, while the call operators return nothing.
 */
#ifndef _ACISBase_CombinedEntityVisitor_HeaderFile
#define _ACISBase_CombinedEntityVisitor_HeaderFile

#include <ACISBase_EntityVisitor.hxx>

namespace velto {
namespace internal {

// Forward declarations are enough, since the categories are used only by reference. The concrete
// classes in the signatures below are made known by the included interface header.
class ACISBase_Attrib;
class ACISBase_Entity;
class ACISGeom_Curve;
class ACISGeom_GeomEntity;
class ACISGeom_PCurve;
class ACISGeom_Surface;
class ACISTopo_TopoEntity;

//! A visitor by category: every operation of the interface goes to one of
//! seven DoVisit operations along the class tree (surfaces and curves to
//! geometry, geometry, topology and attributes to entities). A derived
//! visitor overrides the categories it needs; topology is entered when
//! DoVisit of topology says so.
class VELTO_EXPORT ACISBase_CombinedEntityVisitor : public ACISBase_EntityVisitor
{
public:
    // The result is the one given by DoVisit for ACISTopo_TopoEntity.
    bool VisitEnter (const ACISTopo_Body& theEntity) override;
    // Does nothing by default and calls no DoVisit, like the other VisitLeave operations.
    void VisitLeave (const ACISTopo_Body& theEntity) override;
    bool VisitEnter (const ACISTopo_CoEdge& theEntity) override;
    void VisitLeave (const ACISTopo_CoEdge& theEntity) override;
    bool VisitEnter (const ACISTopo_Edge& theEntity) override;
    void VisitLeave (const ACISTopo_Edge& theEntity) override;
    bool VisitEnter (const ACISTopo_Face& theEntity) override;
    void VisitLeave (const ACISTopo_Face& theEntity) override;
    bool VisitEnter (const ACISTopo_Loop& theEntity) override;
    void VisitLeave (const ACISTopo_Loop& theEntity) override;
    bool VisitEnter (const ACISTopo_Lump& theEntity) override;
    void VisitLeave (const ACISTopo_Lump& theEntity) override;
    bool VisitEnter (const ACISTopo_Shell& theEntity) override;
    void VisitLeave (const ACISTopo_Shell& theEntity) override;
    bool VisitEnter (const ACISTopo_SubShell& theEntity) override;
    void VisitLeave (const ACISTopo_SubShell& theEntity) override;
    bool VisitEnter (const ACISTopo_Vertex& theEntity) override;
    void VisitLeave (const ACISTopo_Vertex& theEntity) override;
    bool VisitEnter (const ACISTopo_Wire& theEntity) override;
    void VisitLeave (const ACISTopo_Wire& theEntity) override;

    void operator() (const ACISGeom_Cone& theEntity) override;
    void operator() (const ACISGeom_Ellipse& theEntity) override;
    void operator() (const ACISGeom_Helix& theEntity) override;
    void operator() (const ACISGeom_IntCurve& theEntity) override;
    // Starts at ACISBase_Entity, not at the ACISGeom_PCurve overload.
    void operator() (const ACISGeom_PCurve& theEntity) override;
    void operator() (const ACISGeom_Plane& theEntity) override;
    void operator() (const ACISGeom_Point& theEntity) override;
    void operator() (const ACISGeom_Spline& theEntity) override;
    void operator() (const ACISGeom_Sphere& theEntity) override;
    void operator() (const ACISGeom_Straight& theEntity) override;
    void operator() (const ACISGeom_Torus& theEntity) override;
    void operator() (const ACISTopo_Transform& theEntity) override;
    void operator() (const ACISAttr_Col& theEntity) override;
    void operator() (const ACISAttr_Color& theEntity) override;
    void operator() (const ACISAttr_GenInteger& theEntity) override;
    void operator() (const ACISAttr_GenReal& theEntity) override;
    void operator() (const ACISAttr_GenName& theEntity) override;
    void operator() (const ACISAttr_GenString& theEntity) override;
    void operator() (const ACISAttr_NamedAttrib& theEntity) override;
    void operator() (const ACISAttr_NamedString& theEntity) override;
    void operator() (const ACISAttr_RGBColor& theEntity) override;
    void operator() (const ACISAttr_TrueColor& theEntity) override;
    void operator() (const ACISRender_RhMaterial& theEntity) override;

    //! True; the end of every category.
    virtual bool DoVisit (const ACISBase_Entity& theEntity);
    // An override that still wants the general handling has to call this version, which forwards
    // to entities. In C++, declaring one DoVisit in a derived class hides the other overloads for
    // calls made through that class; a using declaration brings them back.
    virtual bool DoVisit (const ACISBase_Attrib& theEntity);
    // Receives points directly, and curves and surfaces through their own categories.
    virtual bool DoVisit (const ACISGeom_GeomEntity& theEntity);
    virtual bool DoVisit (const ACISGeom_Curve& theEntity);
    //! Parameter-space curves go to the entity category; this one only
    //! forwards there.
    virtual bool DoVisit (const ACISGeom_PCurve& theEntity);
    virtual bool DoVisit (const ACISGeom_Surface& theEntity);
    // The one category whose answer is returned to the caller of the visitor, by way of
    // VisitEnter.
    virtual bool DoVisit (const ACISTopo_TopoEntity& theEntity);
};

} // namespace internal
} // namespace velto

#endif
