/*
 * Converts a kernel shell by converting its faces in turn and chaining the results: the shell
 * points to the first face, each face to the next one and back to the shell. A face that fails is
 * reported and left out, and the shell is still returned. The attribute step runs last, on the
 * linked shell.
 */
#include <ACISWGTopo_ShellDriver.hxx>

#include <ACISTopo_Face.hxx>
#include <ACISTopo_Shell.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <Base_GeneratorV2.hxx>

#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

void ACISWGTopo_ShellDriver::Paste (const TopoDS_Shape&                      theShape,
                                    opencascade::handle<Standard_Transient>& theResult,
                                    Base_GeneratorV2*                        theGenerator) const
{
    if (theShape.IsNull()) {
        ACISWGTopo_ShapeDriverHelper::Report (theGenerator, theShape, Message_Fail, "Null shell");
        ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
        return;
    }
    opencascade::handle<ACISTopo_Shell> aShell = new ACISTopo_Shell();
    opencascade::handle<ACISTopo_Face>  aPrevious;
    int                                 anIndex = 0;
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        ++anIndex;
        const TopAbs_Orientation anOri = anIt.Value().Orientation();
        // Such faces do not bound the shell. The index has already been raised, so a message gives
        // the position in the kernel shell: with face 2 internal and the next one failing, it
        // names face 3.
        if (anOri == TopAbs_INTERNAL || anOri == TopAbs_EXTERNAL) {
            continue;
        }
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        ACISWGTopo_ShapeDriverHelper::PasteChild (theGenerator, anIt.Value(), aResult, aBinder);
        const opencascade::handle<ACISTopo_Face> aFace = opencascade::handle<ACISTopo_Face>::DownCast (aResult);
        if (aFace.IsNull()) {
            ACISWGTopo_ShapeDriverHelper::Report (theGenerator, theShape, Message_Fail, "Failed to translate face %d", anIndex);
            continue;
        }
        // aPrevious moves on only to linked faces, so a skipped one leaves no gap: if face 2
        // fails, face 1 points to face 3.
        if (aPrevious.IsNull()) {
            aShell->face.SetEntity (aFace);
        } else {
            aPrevious->nextFace.SetEntity (aFace);
        }
        {
            Base_Binder::Mutex::scoped_lock aLock (ACISWGTopo_ShapeDriverHelper::MutexOf (aBinder));
            aFace->shell.SetEntity (aShell);
        }
        aPrevious = aFace;
    }
    theResult = aShell;
    ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
