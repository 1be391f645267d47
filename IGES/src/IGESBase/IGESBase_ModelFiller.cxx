/*
 * Walks entities as a visitor and enters each one found in a model, under the numbers 1, 3, 5 and
 * so on. The visit of the base part gives the number and, on leaving, walks the name property and
 * the other properties. The visits of the concrete classes go through Enter and Leave, which keep
 * the nesting depth, mark entities met below another as physically dependent and stop repeated
 * walks. Each Enter needs its Leave, in nested order, or the depth goes wrong.
 */
#include <IGESBase_ModelFiller.hxx>

#include <IGESBase_Model.hxx>

#include <IGESSchema_BSplineCurve.hxx>
#include <IGESSchema_BSplineSurface.hxx>
#include <IGESSchema_Boundary.hxx>
#include <IGESSchema_BoundedSurface.hxx>
#include <IGESSchema_CircularArc.hxx>
#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_CompositeCurve.hxx>
#include <IGESSchema_ConicArc.hxx>
#include <IGESSchema_ConicalSurface.hxx>
#include <IGESSchema_CylindricalSurface.hxx>
#include <IGESSchema_Direction.hxx>
#include <IGESSchema_EdgeList.hxx>
#include <IGESSchema_Face.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_ManifoldSolid.hxx>
#include <IGESSchema_OffsetCurve.hxx>
#include <IGESSchema_OffsetSurface.hxx>
#include <IGESSchema_PlaneSurface.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_Shell.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SphericalSurface.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>
#include <IGESSchema_SurfaceOfRevolution.hxx>
#include <IGESSchema_TabulatedCylinder.hxx>
#include <IGESSchema_ToroidalSurface.hxx>
#include <IGESSchema_TransformationMatrix.hxx>
#include <IGESSchema_VertexList.hxx>

#include <algorithm>

namespace velto {
namespace internal {

IGESBase_ModelFiller::IGESBase_ModelFiller()
    : myModel (std::make_shared<IGESBase_Model>()), myNextNumber (1), myDepth (0), myNbDependentDone (0)
{}

bool IGESBase_ModelFiller::AddDependentDone (const IGESSchema_BaseEntity* theEntity)
{
    // Grown before the lookup to stay at most half full, so the probe below always reaches an
    // empty cell and ends. 64 cells take 32 entities; the next call doubles them to 128. The size
    // must stay a power of two for the mask. The recursive calls find enough room and do not grow
    // the table again.
    if (2 * (myNbDependentDone + 1) > myDependentDone.size()) {
        std::vector<const IGESSchema_BaseEntity*> anOld (std::max<size_t> (64, 2 * myDependentDone.size()), nullptr);
        anOld.swap (myDependentDone);
        myNbDependentDone = 0;
        for (const IGESSchema_BaseEntity* anEntity : anOld) {
            if (anEntity) {
                AddDependentDone (anEntity);
            }
        }
    }
    // The bits of an address that vary, mixed (the finaliser of MurmurHash3).
    uint64_t aKey = reinterpret_cast<uintptr_t> (theEntity);
    aKey ^= aKey >> 33;
    aKey *= 0xff51afd7ed558ccdULL;
    aKey ^= aKey >> 33;
    const size_t aMask = myDependentDone.size() - 1;
    for (size_t anIndex = static_cast<size_t> (aKey) & aMask;; anIndex = (anIndex + 1) & aMask) {
        // Null marks an empty cell, so theEntity must not be null: it would be taken as already
        // present.
        if (myDependentDone[anIndex] == theEntity) {
            return false;
        }
        if (!myDependentDone[anIndex]) {
            myDependentDone[anIndex] = theEntity;
            ++myNbDependentDone;
            return true;
        }
    }
}

void IGESBase_ModelFiller::UpdateSubordinateSwitch (IGESSchema_BaseEntity& theEntity)
{
    // Depth 0 means that nothing above has raised the depth; such an entity keeps the switch it
    // has.
    if (myDepth != 0) {
        theEntity.status.SetSubordinateSwitch (IGESBase_SubordinateSwitch_PhysicallyDependent);
    }
}

bool IGESBase_ModelFiller::VisitEnter (IGESSchema_BaseEntity& theEntity)
{
    // An entity walked again keeps its first number. The model takes a reference here, so the
    // addresses it holds stay valid while it lives.
    if (myModel->FindNumber (&theEntity) == 0) {
        myModel->Insert (myNextNumber, IGESSchema_EntityPtr (&theEntity));
        myNextNumber += 2;
    }
    return true;
}

void IGESBase_ModelFiller::VisitLeave (IGESSchema_BaseEntity& theEntity)
{
    if (theEntity.nameProperty) {
        theEntity.nameProperty->Accept (*this, true);
    }
    // A copy, so that a visit changing the entity's own list cannot invalidate the loop's
    // iterators.
    const IGESSchema_Vector<boost::intrusive_ptr<IGESSchema_GenericData> > aProperties = theEntity.properties;
    for (const boost::intrusive_ptr<IGESSchema_GenericData>& aProperty : aProperties) {
        if (aProperty) {
            aProperty->Accept (*this, true);
        }
    }
}

bool IGESBase_ModelFiller::Enter (IGESSchema_BaseEntity& theEntity, bool theUpdates, bool theRaises)
{
    // Must come before the depth is raised, or an entity at the top would mark itself as
    // dependent.
    if (theUpdates) {
        UpdateSubordinateSwitch (theEntity);
    }
    // Walked before: again only to mark what is below as dependent, once.
    // An entity entered is numbered by the visit of its base part, which
    // comes first, so being numbered is being walked before.
    const bool isKnown = myModel->FindNumber (&theEntity) != 0;
    const bool isBelow = myDepth != 0;
    // Two uses of one line in a composite curve: the first is new below and is walked, the second
    // is in the set and numbered, so it is refused. A line first walked at the top is still walked
    // once more when met below. AddDependentDone stands first in its condition because it also
    // records the entity.
    if (isBelow ? !AddDependentDone (&theEntity) && isKnown : isKnown) {
        // A refused visit pushes an entry too, so that its Leave pops that one and not the entry
        // of the entity around it.
        myRaised.push_back (false);
        return false;
    }
    myRaised.push_back (theRaises);
    if (theRaises) {
        ++myDepth;
    }
    return true;
}

void IGESBase_ModelFiller::Leave()
{
    if (!myRaised.empty()) {
        // Lowers the depth only if the matching Enter raised it.
        if (myRaised.back()) {
            --myDepth;
        }
        myRaised.pop_back();
    }
}

#define IGESBASE_MODELFILLER_DEFINE(X, UPDATES, RAISES)                      \
    bool IGESBase_ModelFiller::VisitEnter (IGESSchema_##X& theEntity)      \
    {                                                                       \
        return Enter (theEntity, UPDATES, RAISES);                         \
    }                                                                       \
    void IGESBase_ModelFiller::VisitLeave (IGESSchema_##X&)                \
    {                                                                       \
        Leave();                                                            \
    }
// All of these raise the depth for what they refer to. Those down to TabulatedCylinder also get
// the dependent switch when met below another entity; from ColorDefinition on, the status is left
// as it is.
IGESBASE_MODELFILLER_DEFINE (Boundary, true, true)
IGESBASE_MODELFILLER_DEFINE (BoundedSurface, true, true)
IGESBASE_MODELFILLER_DEFINE (BSplineCurve, true, true)
IGESBASE_MODELFILLER_DEFINE (BSplineSurface, true, true)
IGESBASE_MODELFILLER_DEFINE (CircularArc, true, true)
IGESBASE_MODELFILLER_DEFINE (ConicArc, true, true)
IGESBASE_MODELFILLER_DEFINE (Line, true, true)
IGESBASE_MODELFILLER_DEFINE (ManifoldSolid, true, true)
IGESBASE_MODELFILLER_DEFINE (OffsetCurve, true, true)
IGESBASE_MODELFILLER_DEFINE (OffsetSurface, true, true)
IGESBASE_MODELFILLER_DEFINE (PlaneSurface, true, true)
IGESBASE_MODELFILLER_DEFINE (Point, true, true)
IGESBASE_MODELFILLER_DEFINE (Shell, true, true)
IGESBASE_MODELFILLER_DEFINE (SingularSubfigureInstance, true, true)
IGESBASE_MODELFILLER_DEFINE (SurfaceOfRevolution, true, true)
IGESBASE_MODELFILLER_DEFINE (TabulatedCylinder, true, true)
IGESBASE_MODELFILLER_DEFINE (ColorDefinition, false, true)
IGESBASE_MODELFILLER_DEFINE (CompositeCurve, false, true)
IGESBASE_MODELFILLER_DEFINE (ConicalSurface, false, true)
IGESBASE_MODELFILLER_DEFINE (CylindricalSurface, false, true)
IGESBASE_MODELFILLER_DEFINE (Direction, false, true)
IGESBASE_MODELFILLER_DEFINE (EdgeList, false, true)
IGESBASE_MODELFILLER_DEFINE (Face, false, true)
IGESBASE_MODELFILLER_DEFINE (Loop, false, true)
IGESBASE_MODELFILLER_DEFINE (SphericalSurface, false, true)
IGESBASE_MODELFILLER_DEFINE (ToroidalSurface, false, true)
IGESBASE_MODELFILLER_DEFINE (TransformationMatrix, false, true)
IGESBASE_MODELFILLER_DEFINE (VertexList, false, true)
#undef IGESBASE_MODELFILLER_DEFINE

bool IGESBase_ModelFiller::VisitEnter (IGESSchema_GenericData& theEntity)
{
    // Only form 15 gets the dependent switch; other forms keep their status but still raise the
    // depth.
    return Enter (theEntity, theEntity.formNumber == 15, true);
}

void IGESBase_ModelFiller::VisitLeave (IGESSchema_GenericData&)
{
    Leave();
}

bool IGESBase_ModelFiller::VisitEnter (IGESSchema_SubfigureDefinition& theEntity)
{
    return Enter (theEntity, true, true);
}

void IGESBase_ModelFiller::VisitLeave (IGESSchema_SubfigureDefinition& theEntity)
{
    // Members are walked by now: the nesting below is known.
    int32_t aDepth = 0;
    // A definition without instances gets 0, one with an instance of it gets 1, and one with
    // instances of both gets 2. Only the direct members are looked at, so the definitions they use
    // must have their depth already.
    for (const IGESSchema_EntityPtr& aMember : theEntity.entities) {
        if (const IGESSchema_SingularSubfigureInstance* anInstance = dynamic_cast<const IGESSchema_SingularSubfigureInstance*> (aMember.get())) {
            if (anInstance->definition) {
                aDepth = std::max (aDepth, anInstance->definition->depth + 1);
            }
        }
    }
    theEntity.depth = aDepth;
    Leave();
}

} // namespace internal
} // namespace velto
