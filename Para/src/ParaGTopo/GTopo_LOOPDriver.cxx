#include <GTopo_LOOPDriver.hxx>

#include <GTopo_TopoEntityDriverHelper.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_LOOP.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cstdio>

namespace velto {
namespace internal {

namespace {

//! Tells a loop whose fins do not close in a ring of forward links, or whose
//! wire holds fewer edges than it has fins (a link of the file lost): its
//! face is left open, and what its missing edges bounded is lost.
void GTopo_LOOPDriver_TellOpenLoop (const LOOP& theLoop, const TopoDS_Shape& theWire, const Base_GeneratorV2& theGenerator)
{
    const HALFEDGE* aFirst = dynamic_cast<const HALFEDGE*> (theLoop.halfedge.get());
    int             aNbFins = 0;
    int             aNbWithEdges = 0;
    bool            isRing  = false;
    ParaBase_WalkGuard aGuard;
    for (const HALFEDGE* aFin = aFirst; aFin && aGuard.Enter (aFin); aFin = dynamic_cast<const HALFEDGE*> (aFin->forward.get())) {
        ++aNbFins;
        aNbWithEdges += aFin->edge.HasEntity() ? 1 : 0;
        isRing = aFin->forward.get() == aFirst;
    }
    // A loop of one fin without an edge is a vertex: that is no damage. In
    // a loop of several, a fin without an edge, or one whose edge was not
    // made, leaves a gap.
    int aNbMissing = 0;
    if (aNbWithEdges < aNbFins) {
        aNbMissing = aNbFins == 1 ? 0 : aNbFins - aNbWithEdges;
    } else {
        int aNbEdges = 0;
        for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
            ++aNbEdges;
        }
        aNbMissing = std::max (0, aNbFins - aNbEdges);
    }
    if (isRing && aNbMissing == 0) {
        return;
    }
    char aText[200];
    if (!isRing) {
        std::snprintf (aText, sizeof (aText), "%s: its fins do not close in a ring (after %d of them): its face is left open",
                       ParaBase_Entity::MessageName (theLoop.Tag(), "LOOP").c_str(), aNbFins);
    } else {
        std::snprintf (aText, sizeof (aText), "%s: %d of its %d fins give no edge: its face is left open",
                       ParaBase_Entity::MessageName (theLoop.Tag(), "LOOP").c_str(), aNbMissing, aNbFins);
    }
    theGenerator.AddFail (opencascade::handle<Standard_Transient> (const_cast<LOOP*> (&theLoop)), aText);
}

} // namespace

const opencascade::handle<Standard_Type>& GTopo_LOOPDriver::GetSourceType()
{
    return STANDARD_TYPE (LOOP);
}

void GTopo_LOOPDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                              opencascade::handle<Standard_Transient>&       theResult,
                              Base_GeneratorV2*                              theGenerator) const
{
    const LOOP& aLoop = static_cast<const LOOP&> (*theSource);
    TopoDS_Wire aWire;
    BRep_Builder().MakeWire (aWire);
    TopoDS_Shape aTarget = aWire;
    bool         isAdded = false;
    if (aLoop.halfedge.HasEntity()) {
        const GTopo_TopoEntityDriverHelper::NextHalfEdgeProvider aNext;
        const Base_GeneratorHelper::VoidSkipEntityFunctor        aSkip;
        isAdded = Base_GeneratorHelper::PasteAndAddSiblings (
            aNext, aSkip, opencascade::handle<Standard_Transient> (aLoop.halfedge.get()), aTarget, theGenerator);
    }
    if (!isAdded) {
        theGenerator->AddWarning (theSource, "Skipping loop without subshapes");
        theResult.Nullify();
        return;
    }
    GTopo_LOOPDriver_TellOpenLoop (aLoop, aTarget, *theGenerator);
    theResult = new TopoDS_HShape (aTarget);
}

} // namespace internal
} // namespace velto
