#ifndef _TornavellGui_TreeViewPMIGraphicalItem_HeaderFile
#define _TornavellGui_TreeViewPMIGraphicalItem_HeaderFile

#include <TornavellGui_TreeViewPMIItem.hxx>

#include <ModelData_PMIData.hxx>
#include <ModelPrs_View3dObject.hxx>

namespace velto {

class TornavellGui_TreeViewPMIModelObjectItem;

//! One PMI item of an element, with its presentation once it was shown.
class VELTO_EXPORT TornavellGui_TreeViewPMIGraphicalItem : public TornavellGui_TreeViewPMIItem
{
public:
    explicit TornavellGui_TreeViewPMIGraphicalItem (const ModelData_PMIData& theData);
    ~TornavellGui_TreeViewPMIGraphicalItem() override;

    //! 888966
    static int GetTypeId();
    int        TypeId() const override;

    const ModelData_PMIData& PMIData() const { return myData; }

    //! The PMI item's name; empty without one.
    QString Label() const override;
    //! The icon of its category.
    QString IconPath() const override;

    //! The PMI root of the element (the category's parent).
    TornavellGui_TreeViewPMIModelObjectItem* ObjectParent() const;

    //! Becomes the object's owner and keeps the object; called by display
    //! tasks on their worker threads.
    void                  SetAISInteractiveObject (const ModelPrs_View3dObject& theObject);
    ModelPrs_View3dObject GetAISInteractiveObject();

private:
    ModelPrs_View3dObject myObject;
    ModelData_PMIData     myData;
};

} // namespace velto

#endif
