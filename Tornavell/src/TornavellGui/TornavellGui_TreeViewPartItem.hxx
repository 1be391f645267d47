#ifndef _TornavellGui_TreeViewPartItem_HeaderFile
#define _TornavellGui_TreeViewPartItem_HeaderFile

#include <TornavellGui_TreeViewModelObjectItem.hxx>

#include <cstdint>

namespace velto {

//! A structure-tree item standing for a part (or an instance of one).
class VELTO_EXPORT TornavellGui_TreeViewPartItem : public TornavellGui_TreeViewModelObjectItem
{
    Q_OBJECT

public:
    //! Progress of work done per representation in the background: building
    //! a part's interactive objects, computing a body's properties.
    enum StateOfComputing : int32_t
    {
        ComputationFailed   = -1,
        NotComputed         = 0,
        ShouldBeComputed    = 1,
        ComputationStarted  = 2,
        ComputationFinished = 3
    };

    explicit TornavellGui_TreeViewPartItem (const ModelData_SceneGraphElement& theElement, QObject* theParent = nullptr);
    ~TornavellGui_TreeViewPartItem() override;

    //! 888877
    static int GetTypeId();
    int        TypeId() const override;
};

} // namespace velto

#endif
