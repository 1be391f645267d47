/*
 * Turns a shell node into a kernel shell of faces or, when it has no faces, into a compound of
 * edges or vertices. Paste picks the container and the first node of the chain, and the sibling
 * helper converts and adds the rest. Before that, a separate walk over the topology looks for
 * faces that belong to the shell but are not on its chain, and reports them without adding them.
 */
#include <GTopo_SHELLDriver.hxx>

#include <GTopo_TopoEntityDriverHelper.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaSchema_SHELL.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>

#include <cstdio>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Tells the faces of theShell its chain of faces does not reach (a link of
//! the chain lost or turned): they are found through the fins of the faces
//! reached, whose partners lie in faces that name the shell but are not in
//! its chain, and they are lost.
void GTopo_SHELLDriver_TellUnreachedFaces (const SHELL& theShell, Base_GeneratorV2& theGenerator)
{
    // Holds the chain's faces and those found later, so a face is queued and counted once however
    // many fins lead to it.
    std::unordered_set<const FACE*> aReached;
    std::vector<const FACE*>        aQueue;
    const FACE*                     aLast = nullptr;
    {
        ParaBase_WalkGuard aGuard;
        for (const FACE* aFace = dynamic_cast<const FACE*> (theShell.face.get()); aFace && aGuard.Enter (aFace);
             aFace = dynamic_cast<const FACE*> (aFace->next.get())) {
            aReached.insert (aFace);
            aQueue.push_back (aFace);
            aLast = aFace;
        }
    }
    int         aNbLost = 0;
    const FACE* aFirstLost = nullptr;
    // The queue grows inside the loop, which would invalidate iterators, so it is walked by index.
    // Newly found faces are searched in turn, and a whole lost patch is counted.
    for (size_t i = 0; i < aQueue.size(); ++i) {
        ParaBase_WalkGuard aLoops;
        for (const LOOP* aLoop = dynamic_cast<const LOOP*> (aQueue[i]->loop.get()); aLoop && aLoops.Enter (aLoop);
             aLoop = dynamic_cast<const LOOP*> (aLoop->next.get())) {
            ParaBase_WalkGuard aFins;
            for (const HALFEDGE* aFin = dynamic_cast<const HALFEDGE*> (aLoop->halfedge.get()); aFin && aFins.Enter (aFin);
                 aFin = dynamic_cast<const HALFEDGE*> (aFin->forward.get())) {
                const HALFEDGE* anOther = dynamic_cast<const HALFEDGE*> (aFin->other.get());
                const LOOP*     anOtherLoop = anOther ? dynamic_cast<const LOOP*> (anOther->loop.get()) : nullptr;
                const FACE*     aNeighbour = anOtherLoop ? dynamic_cast<const FACE*> (anOtherLoop->face.get()) : nullptr;
                // The insertion comes last, so a face of another shell is not marked. If the chain
                // holds A and B, and C borders B while D borders C alone, C is found from B and D
                // from C: aNbLost is 2 and aFirstLost is C.
                if (aNeighbour && aNeighbour->shell.get() == &theShell && aReached.insert (aNeighbour).second) {
                    aQueue.push_back (aNeighbour);
                    aFirstLost = aFirstLost ? aFirstLost : aNeighbour;
                    ++aNbLost;
                }
            }
        }
    }
    if (aNbLost == 0) {
        return;
    }
    char aText[240];
    // aFirstLost is set together with the first count, so it is not null here. A text longer than
    // the buffer is cut at 239 characters.
    std::snprintf (aText, sizeof (aText),
                   "%s: %d of the faces that name it (the first: %s) are not reached along its chain of faces, which ends at %s: "
                   "they are lost",
                   ParaBase_Entity::MessageName (theShell.Tag(), "SHELL").c_str(), aNbLost,
                   ParaBase_Entity::MessageName (aFirstLost->Tag()).c_str(), ParaBase_Entity::MessageName (aLast ? aLast->Tag() : 0, "FACE").c_str());
    theGenerator.AddFail (opencascade::handle<Standard_Transient> (const_cast<SHELL*> (&theShell)), aText);
}

} // namespace

const opencascade::handle<Standard_Type>& GTopo_SHELLDriver::GetSourceType()
{
    return STANDARD_TYPE (SHELL);
}

void GTopo_SHELLDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                               opencascade::handle<Standard_Transient>&       theResult,
                               Base_GeneratorV2*                              theGenerator) const
{
    const SHELL&           aShell = static_cast<const SHELL&> (*theSource);
    BRep_Builder           aBuilder;
    TopoDS_Shape           aContainer;
    const ParaBase_Entity* aFirst = nullptr;
    // Faces win over edges, and edges over vertices. A shell with both faces and loose edges is
    // converted from its faces; front_face is the start when face is empty.
    if (!aShell.face.IsEmpty() || !aShell.front_face.IsEmpty()) {
        TopoDS_Shell aKernelShell;
        aBuilder.MakeShell (aKernelShell);
        aContainer = aKernelShell;
        aFirst     = !aShell.face.IsEmpty() ? aShell.face.get() : aShell.front_face.get();
    } else if (!aShell.edge.IsEmpty() || !aShell.vertex.IsEmpty()) {
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        aContainer = aCompound;
        aFirst     = !aShell.edge.IsEmpty() ? aShell.edge.get() : aShell.vertex.get();
    }
    // The search starts from the face link, so a shell that has front_face alone is not searched.
    // A report does not stop the conversion: the faces on the chain are still pasted.
    if (!aShell.face.IsEmpty()) {
        GTopo_SHELLDriver_TellUnreachedFaces (aShell, *theGenerator);
    }
    // A shell without any link has a null container and takes the same way out as one whose nodes
    // gave no shape: a warning and a null result.
    if (!aContainer.IsNull() && GTopo_TopoEntityDriverHelper::PasteSiblings (aFirst, aContainer, theGenerator)) {
        theResult = new TopoDS_HShape (aContainer);
        GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    theGenerator->AddWarning (theSource, "Skipping shell without subshapes");
    theResult.Nullify();
}

} // namespace internal
} // namespace velto
