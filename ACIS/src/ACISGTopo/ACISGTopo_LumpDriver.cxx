/*
 * Converts an ACIS lump into a solid, a shell, or a shape that joins these with free wires and
 * vertices. The shells of the lump are first converted into a scratch compound, and the number of
 * kernel shells found there decides what follows. Two or more go into one solid; a single one
 * becomes a solid only if solids are wanted, it is closed, and the lump is not a sheet.
 * CollectResult then adds the loose wires and vertices and forms the result.
 */
#include <ACISGTopo_LumpDriver.hxx>

#include <ACISGTopo_GeneratorContext.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Shell.hxx>
#include <ACISTopo_SubShell.hxx>

#include <Algo_Shape.hxx>
#include <Base_GeneratorHelper.hxx>

#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Solid.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! Whether theFirst and the faces after it are all double-sided with the
//! outside on both sides; false for a face that is not. theSeen stops a
//! chain that comes round again.
bool ACISGTopo_LumpFacesAreSheet (opencascade::handle<ACISTopo_Face> theFirst, std::unordered_set<const void*>& theSeen, int& theNbFaces)
{
    // The insert fails for a face already in theSeen, which ends the loop. A chain A, B, A counts
    // two faces and returns true.
    for (; !theFirst.IsNull() && theSeen.insert (theFirst.get()).second; theFirst = theFirst->nextFace.Entity()) {
        // One such face settles the answer for the whole lump. theNbFaces is then incomplete, but
        // the callers return false without reading it.
        if (!theFirst->doubleSided || theFirst->inside) {
            return false;
        }
        ++theNbFaces;
    }
    return true;
}

// Goes along sibling subshells in the loop and down to their children by recursion. Both share one
// theSeen, so a child link that leads back to an earlier subshell ends there instead of recursing
// for ever.
bool ACISGTopo_LumpSubShellsAreSheet (opencascade::handle<ACISTopo_SubShell> theFirst, std::unordered_set<const void*>& theSeen,
                                      int& theNbFaces)
{
    for (; !theFirst.IsNull() && theSeen.insert (theFirst.get()).second; theFirst = theFirst->nextSubshell.Entity()) {
        if (!ACISGTopo_LumpFacesAreSheet (theFirst->face.Entity(), theSeen, theNbFaces)
            || !ACISGTopo_LumpSubShellsAreSheet (theFirst->childSubshell.Entity(), theSeen, theNbFaces)) {
            return false;
        }
    }
    return true;
}

//! Whether the faces of theLump are those of a sheet: all double-sided, the
//! outside on both sides, as the writers of sheet bodies make them. Closed,
//! they still bound no solid: a surface model of a closed shell stays one.
bool ACISGTopo_LumpIsSheet (const ACISTopo_Lump& theLump)
{
    std::unordered_set<const void*> aSeen;
    int                             aNbFaces = 0;
    for (opencascade::handle<ACISTopo_Shell> aShell = theLump.shell.Entity(); !aShell.IsNull() && aSeen.insert (aShell.get()).second;
         aShell = aShell->nextShell.Entity()) {
        if (!ACISGTopo_LumpFacesAreSheet (aShell->face.Entity(), aSeen, aNbFaces)
            || !ACISGTopo_LumpSubShellsAreSheet (aShell->subshell.Entity(), aSeen, aNbFaces)) {
            return false;
        }
    }
    // A lump without faces, say one of wires only, passes every test above with a count of 0 and
    // is still no sheet.
    return aNbFaces > 0;
}

} // namespace

const opencascade::handle<Standard_Type>& ACISGTopo_LumpDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Lump);
}

void ACISGTopo_LumpDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Lump& aLump = static_cast<const ACISTopo_Lump&> (*theSource);
    BRep_Builder         aBuilder;
    TopoDS_Compound      aCompound;
    aBuilder.MakeCompound (aCompound);
    TopoDS_Shape aShells = aCompound;
    PasteAndAddSiblings (aLump.shell.Entity(), aShells, theGenerator);

    int          aNbShells = 0;
    TopoDS_Shape aLast;
    // The explorer finds shells at any depth, which matters because a converted shell may arrive
    // inside a compound with its wires. aLast is read only when the count is 1.
    for (TopExp_Explorer anExp (aShells, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        ++aNbShells;
        aLast = anExp.Current();
    }
    // With any other kind of context solids are made by default.
    const ACISGTopo_GeneratorContext* aContext = dynamic_cast<const ACISGTopo_GeneratorContext*> (theGenerator->Context().get());
    const bool toMakeSolids = aContext ? aContext->Parameters().TryCreateSolids() : true;

    Base_GeneratorHelper::ShapeList aList;
    if (aNbShells >= 2) {
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        TopoDS_Shape aTarget = aSolid;
        // TopAbs_SHAPE as the type to avoid excludes nothing.
        AddChildren (aShells, aTarget, TopAbs_SHELL, TopAbs_SHAPE);
        aList.push_back (aTarget);
    } else if (aNbShells == 1) {
        if (toMakeSolids && Algo_Shape::IsClosed (aLast) && !ACISGTopo_LumpIsSheet (aLump)) {
            TopoDS_Solid aSolid;
            aBuilder.MakeSolid (aSolid);
            aBuilder.Add (aSolid, aLast);
            aList.push_back (aSolid);
        } else {
            aList.push_back (aLast);
        }
    }
    CollectResult (aShells, TopAbs_WIRE, aList, theResult);
    ACISGTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
