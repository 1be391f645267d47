#ifndef _TornavellGui_TreeViewAssemblyItem_HeaderFile
#define _TornavellGui_TreeViewAssemblyItem_HeaderFile

#include <TornavellGui_TreeViewModelObjectItem.hxx>

namespace velto {

//! A structure-tree item standing for an assembly. Its appearance is that of
//! the parts below it: it colours part definitions, never itself.
class VELTO_EXPORT TornavellGui_TreeViewAssemblyItem : public TornavellGui_TreeViewModelObjectItem
{
    Q_OBJECT

public:
    explicit TornavellGui_TreeViewAssemblyItem (const ModelData_SceneGraphElement& theElement,
                                                QObject*                           theParent = nullptr);
    ~TornavellGui_TreeViewAssemblyItem() override;

    QString Label() const override;
    QString IconPath() const override;

    //! The one appearance object all parts below share; null otherwise.
    ModelData_Appearance Appearance() override;
    //! Colours each distinct part definition below once.
    bool                 SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy) override;
    void                 ClearChildrenAppearance() override;
};

} // namespace velto

#endif
