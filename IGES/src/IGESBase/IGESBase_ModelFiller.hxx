#ifndef _IGESBase_ModelFiller_HeaderFile
#define _IGESBase_ModelFiller_HeaderFile

#include <IGESBase_VoidEntityVisitor.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class IGESBase_Model;

//! Collects every entity reachable from the visited ones into a new model,
//! numbered 1, 3, 5, ... in the order of first visit (an entity before its
//! colour, matrix, name, properties and referenced entities), and marks
//! what lies below a geometric entity as physically dependent.
//!
//! An entity met again is walked again only when it is met below a
//! geometric entity for the first time, so shared subfigures cost at most
//! two walks each.
class VELTO_EXPORT IGESBase_ModelFiller : public IGESBase_VoidEntityVisitor<true>
{
public:
    IGESBase_ModelFiller();

    const std::shared_ptr<IGESBase_Model>& Model() const { return myModel; }

    //! Physically dependent when below a geometric entity; else unchanged.
    void UpdateSubordinateSwitch (IGESSchema_BaseEntity& theEntity);

    using IGESBase_VoidEntityVisitor<true>::VisitEnter;
    using IGESBase_VoidEntityVisitor<true>::VisitLeave;

    bool VisitEnter (IGESSchema_BaseEntity& theEntity) override;
    void VisitLeave (IGESSchema_BaseEntity& theEntity) override;

#define IGESBASE_MODELFILLER_DEPENDENT(X)              \
    bool VisitEnter (IGESSchema_##X& theEntity) override; \
    void VisitLeave (IGESSchema_##X& theEntity) override;
    IGESBASE_MODELFILLER_DEPENDENT (Boundary)
    IGESBASE_MODELFILLER_DEPENDENT (BoundedSurface)
    IGESBASE_MODELFILLER_DEPENDENT (BSplineCurve)
    IGESBASE_MODELFILLER_DEPENDENT (BSplineSurface)
    IGESBASE_MODELFILLER_DEPENDENT (CircularArc)
    IGESBASE_MODELFILLER_DEPENDENT (ConicArc)
    IGESBASE_MODELFILLER_DEPENDENT (Line)
    IGESBASE_MODELFILLER_DEPENDENT (ManifoldSolid)
    IGESBASE_MODELFILLER_DEPENDENT (OffsetCurve)
    IGESBASE_MODELFILLER_DEPENDENT (OffsetSurface)
    IGESBASE_MODELFILLER_DEPENDENT (PlaneSurface)
    IGESBASE_MODELFILLER_DEPENDENT (Point)
    IGESBASE_MODELFILLER_DEPENDENT (Shell)
    IGESBASE_MODELFILLER_DEPENDENT (SingularSubfigureInstance)
    IGESBASE_MODELFILLER_DEPENDENT (SurfaceOfRevolution)
    IGESBASE_MODELFILLER_DEPENDENT (TabulatedCylinder)
    IGESBASE_MODELFILLER_DEPENDENT (SubfigureDefinition)
    IGESBASE_MODELFILLER_DEPENDENT (GenericData)
    IGESBASE_MODELFILLER_DEPENDENT (ColorDefinition)
    IGESBASE_MODELFILLER_DEPENDENT (CompositeCurve)
    IGESBASE_MODELFILLER_DEPENDENT (ConicalSurface)
    IGESBASE_MODELFILLER_DEPENDENT (CylindricalSurface)
    IGESBASE_MODELFILLER_DEPENDENT (Direction)
    IGESBASE_MODELFILLER_DEPENDENT (EdgeList)
    IGESBASE_MODELFILLER_DEPENDENT (Face)
    IGESBASE_MODELFILLER_DEPENDENT (Loop)
    IGESBASE_MODELFILLER_DEPENDENT (SphericalSurface)
    IGESBASE_MODELFILLER_DEPENDENT (ToroidalSurface)
    IGESBASE_MODELFILLER_DEPENDENT (TransformationMatrix)
    IGESBASE_MODELFILLER_DEPENDENT (VertexList)
#undef IGESBASE_MODELFILLER_DEPENDENT

private:
    //! Whether the entity is walked (again) from here.
    bool Enter (IGESSchema_BaseEntity& theEntity, bool theUpdates, bool theRaises);
    void Leave();

    //! Adds theEntity to the entities walked below a geometric entity;
    //! false when it was there.
    bool AddDependentDone (const IGESSchema_BaseEntity* theEntity);

    std::shared_ptr<IGESBase_Model> myModel;
    uint64_t                        myNextNumber;
    int64_t                         myDepth;
    //! The entities walked below a geometric entity: an open-addressing
    //! table probed linearly, at most half full (nearly every entity of a
    //! model lands here, and node-based sets cost an allocation each).
    std::vector<const IGESSchema_BaseEntity*> myDependentDone;
    size_t                                    myNbDependentDone;
    std::vector<bool>                         myRaised; //!< per entered entity, innermost last
};

} // namespace internal
} // namespace velto

#endif
