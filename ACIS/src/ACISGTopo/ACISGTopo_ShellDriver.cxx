/*
 * Converts an ACIS shell into a kernel shell of its faces, joined with its free wires and
 * vertices. Faces go straight into the shell, while the results of wires and subshells are
 * gathered in a separate compound. The faces found in that compound are then added to the shell
 * too, and CollectResult takes the loose wires and vertices from it. Faces that belong to the
 * shell but cannot be reached along its chain are logged as an error; the conversion goes on
 * without them.
 */
#include <ACISGTopo_ShellDriver.hxx>

#include <ACISBase_Model.hxx>
#include <ACISGTopo_GeneratorContext.hxx>
#include <ACISTopo_Face.hxx>

#include <ACISTopo_Shell.hxx>
#include <ACISTopo_SubShell.hxx>
#include <ACISTopo_Wire.hxx>

#include <Algo_Shape.hxx>
#include <Base_GeneratorHelper.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>

#include <Base_Logger.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! Tells the faces that name theShell as theirs but that its chain of faces
//! does not reach: a next face link broken (named by the reader as it reads)
//! or turned back to an earlier face. They are lost from the body.
void ACISGTopo_ShellDriver_TellUnreachedFaces (const ACISTopo_Shell& theShell, const Base_GeneratorV2& theGenerator)
{
    const ACISGTopo_GeneratorContext* aContext = dynamic_cast<const ACISGTopo_GeneratorContext*> (theGenerator.Context().get());
    // Both the count of faces and the record numbers come from the context, so without it or its
    // model there is nothing to tell.
    if (!aContext || !aContext->Model()) {
        return;
    }
    std::unordered_set<const ACISTopo_TopoEntity*>  aReached;
    opencascade::handle<ACISTopo_TopoEntity>        aLast;
    opencascade::handle<ACISTopo_TopoEntity>        aBack;
    // A chain A, B, C, B stops at the second B with three faces reached, aLast at C and aBack at
    // B. If the chain simply ends, aBack stays null, and the message below uses that to tell the
    // two cases apart.
    for (opencascade::handle<ACISTopo_TopoEntity> aFace = theShell.FirstChild(); !aFace.IsNull(); aFace = aFace->Next()) {
        if (!aReached.insert (aFace.get()).second) {
            aBack = aFace;
            break;
        }
        aLast = aFace;
    }
    const size_t aNbFaces = aContext->NbFacesOf (&theShell);
    // This return also protects the unsigned subtraction in the message from wrapping round. With
    // 10 faces naming the shell and 7 reached, the message reports 3 of its 10.
    if (aReached.size() >= aNbFaces) {
        return;
    }
    const auto aNumber = [aContext] (const opencascade::handle<ACISTopo_TopoEntity>& theEntity) {
        return aContext->RecordNumber (theEntity.get());
    };
    const int aShellNumber = aContext->RecordNumber (&theShell);
    VELTO_LOG_ERROR ("ACIS record " << aShellNumber << " (shell): " << (aNbFaces - aReached.size()) << " of its " << aNbFaces
                                    << " faces are not reached along its chain of faces, which "
                                    << (aLast.IsNull() ? std::string ("holds none")
                                        : aBack.IsNull()
                                            ? "ends at record " + std::to_string (aNumber (aLast)) + " (face)"
                                            : "turns back at record " + std::to_string (aNumber (aLast)) + " (face) to record "
                                                  + std::to_string (aNumber (aBack)))
                                    << "; they are lost");
}

} // namespace

const opencascade::handle<Standard_Type>& ACISGTopo_ShellDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Shell);
}

void ACISGTopo_ShellDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Shell& aShell = static_cast<const ACISTopo_Shell&> (*theSource);
    BRep_Builder          aBuilder;
    TopoDS_Shape          aFaces;
    TopoDS_Shape          aRest;
    bool                  isShellUsed = false;
    // Creates the shell at the first need only. It is called again for subshells and must then
    // keep the faces already added.
    auto aMakeShell = [&aBuilder, &aFaces]() {
        if (aFaces.IsNull()) {
            TopoDS_Shell aNew;
            aBuilder.MakeShell (aNew);
            aFaces = aNew;
        }
    };
    auto aMakeRest = [&aBuilder, &aRest]() {
        if (aRest.IsNull()) {
            TopoDS_Compound aNew;
            aBuilder.MakeCompound (aNew);
            aRest = aNew;
        }
    };
    if (!aShell.FirstChild().IsNull()) {
        aMakeShell();
        isShellUsed = PasteAndAddChildren (aShell, aFaces, theGenerator);
    }
    ACISGTopo_ShellDriver_TellUnreachedFaces (aShell, *theGenerator);
    if (!aShell.wire.Entity().IsNull()) {
        aMakeRest();
        PasteAndAddSiblings (aShell.wire.Entity(), aRest, theGenerator);
    }
    // Subshells are converted into aRest first because their faces can be picked out only once
    // they exist there.
    if (!aShell.subshell.Entity().IsNull()) {
        aMakeRest();
        PasteAndAddSiblings (aShell.subshell.Entity(), aRest, theGenerator);
        aMakeShell();
        // AddChildren has to stand on the left: with isShellUsed first, the short circuit would
        // skip the call whenever the shell already has faces, and those of the subshells would be
        // left out.
        isShellUsed = AddChildren (aRest, aFaces, TopAbs_FACE, TopAbs_SHAPE) || isShellUsed;
    }
    Base_GeneratorHelper::ShapeList aList;
    // A shell that was created but received no face is dropped here.
    if (isShellUsed) {
        aList.push_back (aFaces);
    }
    CollectResult (aRest, TopAbs_EDGE, aList, theResult);
    ACISGTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
