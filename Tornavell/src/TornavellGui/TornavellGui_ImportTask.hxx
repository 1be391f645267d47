#ifndef _TornavellGui_ImportTask_HeaderFile
#define _TornavellGui_ImportTask_HeaderFile

#include <TornavellGui_RunnableTask.hxx>

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace velto {

class TornavellLib_Document;
class TornavellLib_Importer;
class UZBase_TreeViewModelItem;

//! Reads one file into the document's model on a worker thread and posts
//! exactly one import-finished event, whatever happens.
class VELTO_EXPORT TornavellGui_ImportTask : public TornavellGui_RunnableTask
{
    Q_DECLARE_TR_FUNCTIONS (TornavellGui_ImportTask)

public:
    //! The placeholder item only travels to the event; it is never touched
    //! on the worker thread. The file is read into theTarget, when given,
    //! else into the document's own model.
    TornavellGui_ImportTask (TornavellGui_Document*                        theDocument,
                             const std::shared_ptr<TornavellLib_Importer>& theImporter,
                             const QString&                                thePath,
                             UZBase_TreeViewModelItem*                     theItem,
                             const std::shared_ptr<TornavellLib_Document>& theTarget = std::shared_ptr<TornavellLib_Document>());
    ~TornavellGui_ImportTask() override;

protected:
    void DoRun() override;

private:
    UZBase_TreeViewModelItem*              myItem;
    std::shared_ptr<TornavellLib_Importer> myImporter;
    std::shared_ptr<TornavellLib_Document> myTarget;
    QString                                myPath;
};

} // namespace velto

#endif
