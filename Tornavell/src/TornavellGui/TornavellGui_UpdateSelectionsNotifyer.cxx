#include <TornavellGui_UpdateSelectionsNotifyer.hxx>

#include <TornavellGui_Document.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelPrs_View3dObjectImpl.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>

#include <AIS_InteractiveContext.hxx>
#include <SelectMgr_SelectionManager.hxx>

namespace velto {

void TornavellGui_UpdateSelectionsNotifyer::Notify()
{
    if (!myDocument || !myDocument->TreeModel()) {
        return;
    }
    TornavellGui_TreeViewModelHelper::ForEachShapeItem (
        myDocument->TreeModel()->RootItem(), [] (TornavellGui_TreeViewShapeItem* theShape) {
            const ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
            if (anObject.IsNull()) {
                return;
            }
            const Handle (AIS_InteractiveObject)& aKernel = anObject.Impl()->Object();
            if (aKernel->HasInteractiveContext()) {
                aKernel->InteractiveContext()->SelectionManager()->Update (aKernel, Standard_False);
            }
        });
}

} // namespace velto
