#ifndef _TornavellGui_DisplayTask_HeaderFile
#define _TornavellGui_DisplayTask_HeaderFile

#include <TornavellGui_RunnableTask.hxx>

#include <QCoreApplication>

#include <list>
#include <memory>

namespace velto {

class ModelData_RepresentationSelector;
class TornavellGui_BlockingNotification;
class UZBase_TreeViewModelItem;

//! Builds the display objects of structure items in one rep mode on a worker
//! thread and posts them to the document part occurrence by part occurrence,
//! then one completed (or error) event. Nothing here touches the view.
class VELTO_EXPORT TornavellGui_DisplayTask : public TornavellGui_RunnableTask
{
    Q_DECLARE_TR_FUNCTIONS (TornavellGui_DisplayTask)

public:
    TornavellGui_DisplayTask (TornavellGui_Document*                                   theDocument,
                              UZBase_TreeViewModelItem*                                theItem,
                              const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                              int                                                      theDisplayMode,
                              bool                                                     theIsAfterImport);
    TornavellGui_DisplayTask (TornavellGui_Document*                                   theDocument,
                              const std::list<UZBase_TreeViewModelItem*>&              theItems,
                              const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                              int                                                      theDisplayMode,
                              bool                                                     theIsAllAtOnce,
                              bool                                                     theIsAfterImport);
    ~TornavellGui_DisplayTask() override;

    //! Shown to the user while the task runs; owned by the notification
    //! manager once pushed.
    void SetNotification (TornavellGui_BlockingNotification* theNotification) { myNotification = theNotification; }

    const std::list<UZBase_TreeViewModelItem*>& Items() const { return myItems; }
    int                                         DisplayMode() const { return myDisplayMode; }
    bool                                        IsAfterImport() const { return myIsAfterImport; }

protected:
    void DoRun() override;

private:
    std::list<UZBase_TreeViewModelItem*>              myItems;
    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
    TornavellGui_BlockingNotification*                myNotification;
    int                                               myDisplayMode;
    bool                                              myIsAllAtOnce;
    bool                                              myIsAfterImport;
};

} // namespace velto

#endif
