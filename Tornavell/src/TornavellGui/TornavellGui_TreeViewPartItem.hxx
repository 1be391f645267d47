#ifndef _TornavellGui_TreeViewPartItem_HeaderFile
#define _TornavellGui_TreeViewPartItem_HeaderFile

#include <TornavellGui_TreeViewModelObjectItem.hxx>

namespace velto {

//! A structure-tree item standing for a part (or an instance of one).
class VELTO_EXPORT TornavellGui_TreeViewPartItem : public TornavellGui_TreeViewModelObjectItem
{
    Q_OBJECT

public:
    explicit TornavellGui_TreeViewPartItem (const ModelData_SceneGraphElement& theElement, QObject* theParent = nullptr);
    ~TornavellGui_TreeViewPartItem() override;

    //! 888877
    static int GetTypeId();
    int        TypeId() const override;
};

} // namespace velto

#endif
