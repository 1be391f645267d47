/*
 * Converts a kernel solid into a lump whose shells form a linked list in the solid's own order,
 * each pointing back to the lump. If the solid has several children, the face chain of a converted
 * shell may then be changed to start with the face ModelG_WriterHelper puts first. That step needs
 * the chain the shell's conversion has built, so it comes after it. A shell that fails is reported
 * and left out of the list.
 */
#include <ACISWGTopo_SolidDriver.hxx>

#include <ACISTopo_Face.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Shell.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <Base_GeneratorV2.hxx>
#include <ModelG_WriterHelper.hxx>

#include <TopoDS_Iterator.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace {

//! Puts first in theShell, written for theSource, one of theShells, the
//! face the shared order of a solid's shells starts it with, so that the
//! readers' repair takes a void touching its solid for a void.
void ACISWGTopo_SolidDriver_StartOffOthers (const opencascade::handle<ACISTopo_Shell>& theShell, const TopoDS_Shape& theSource,
                                            const std::vector<TopoDS_Shape>& theShells, Base_GeneratorV2* theGenerator)
{
    const std::vector<TopoDS_Shape> aFaces = ModelG_WriterHelper::FacesOffOtherShells (theSource, theShells);
    TopoDS_Iterator                 aFirst (theSource);
    // IsEqual compares location and orientation too. There is nothing to move when no face is
    // proposed or when the proposed one already leads the kernel shell.
    if (aFaces.empty() || !aFirst.More() || aFaces.front().IsEqual (aFirst.Value())) {
        return;
    }
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    ACISWGTopo_ShapeDriverHelper::PasteChild (theGenerator, aFaces.front(), aResult, aBinder);
    const opencascade::handle<ACISTopo_Face> aFace = opencascade::handle<ACISTopo_Face>::DownCast (aResult);
    // The kernel shell's first face may have been left out of the chain, so the wanted face can
    // already be its head although the test above did not stop.
    if (aFace.IsNull() || aFace == theShell->face.Entity()) {
        return;
    }
    // Moves aFace to the head of the chain. With A, B, C and C wanted, the walk stops at B: B
    // takes over C's next, C points to A and the shell to C, giving C, A, B. The three writes must
    // keep this order, as each reads a link that the next one overwrites. If aFace is not in the
    // chain, nothing changes.
    for (opencascade::handle<ACISTopo_Face> aPrevious = theShell->face.Entity(); !aPrevious.IsNull();
         aPrevious = aPrevious->nextFace.Entity()) {
        if (aPrevious->nextFace.Entity() == aFace) {
            aPrevious->nextFace.SetEntity (aFace->nextFace.Entity());
            aFace->nextFace.SetEntity (theShell->face.Entity());
            theShell->face.SetEntity (aFace);
            return;
        }
    }
}

} // namespace

void ACISWGTopo_SolidDriver::Paste (const TopoDS_Shape&                      theShape,
                                    opencascade::handle<Standard_Transient>& theResult,
                                    Base_GeneratorV2*                        theGenerator) const
{
    if (theShape.IsNull()) {
        ACISWGTopo_ShapeDriverHelper::Report (theGenerator, theShape, Message_Fail, "Null solid");
        ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
        return;
    }
    opencascade::handle<ACISTopo_Lump>  aLump = new ACISTopo_Lump();
    opencascade::handle<ACISTopo_Shell> aPrevious;
    int                                 anIndex = 0;
    std::vector<TopoDS_Shape>           aShells;
    // The shells are gathered before the first one is converted, because the start face of each is
    // chosen against the whole set.
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        aShells.push_back (anIt.Value());
    }
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        ++anIndex;
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        ACISWGTopo_ShapeDriverHelper::PasteChild (theGenerator, anIt.Value(), aResult, aBinder);
        const opencascade::handle<ACISTopo_Shell> aShell = opencascade::handle<ACISTopo_Shell>::DownCast (aResult);
        if (aShell.IsNull()) {
            ACISWGTopo_ShapeDriverHelper::Report (theGenerator, theShape, Message_Fail, "Failed to translate shell %d", anIndex);
            continue;
        }
        // A single child has no other shell to be compared with, so its faces keep their order.
        if (aShells.size() > 1 && anIt.Value().ShapeType() == TopAbs_SHELL) {
            ACISWGTopo_SolidDriver_StartOffOthers (aShell, anIt.Value(), aShells, theGenerator);
        }
        if (aPrevious.IsNull()) {
            aLump->shell.SetEntity (aShell);
        } else {
            aPrevious->nextShell.SetEntity (aShell);
        }
        {
            Base_Binder::Mutex::scoped_lock aLock (ACISWGTopo_ShapeDriverHelper::MutexOf (aBinder));
            aShell->owner.SetEntity (aLump);
        }
        aPrevious = aShell;
    }
    theResult = aLump;
    ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
