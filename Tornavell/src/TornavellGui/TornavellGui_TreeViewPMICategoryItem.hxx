#ifndef _TornavellGui_TreeViewPMICategoryItem_HeaderFile
#define _TornavellGui_TreeViewPMICategoryItem_HeaderFile

#include <TornavellGui_TreeViewPMIItem.hxx>

#include <ModelData_PMIType.hxx>

namespace velto {

//! The PMI items of one kind under an element's PMI root.
class VELTO_EXPORT TornavellGui_TreeViewPMICategoryItem : public TornavellGui_TreeViewPMIItem
{
public:
    explicit TornavellGui_TreeViewPMICategoryItem (ModelData_PMIType theType);
    ~TornavellGui_TreeViewPMICategoryItem() override;

    //! 888977
    static int GetTypeId();
    int        TypeId() const override;

    ModelData_PMIType PMIType() const { return myType; }

    //! Empty for a kind the tree does not know.
    QString Label() const override;
    QString IconPath() const override;

private:
    ModelData_PMIType myType;
};

} // namespace velto

#endif
