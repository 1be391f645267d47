#include <ACISWGTopo_SolidDriver.hxx>

#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Shell.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <Base_GeneratorV2.hxx>

#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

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
