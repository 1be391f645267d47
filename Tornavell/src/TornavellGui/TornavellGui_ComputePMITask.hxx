#ifndef _TornavellGui_ComputePMITask_HeaderFile
#define _TornavellGui_ComputePMITask_HeaderFile

#include <TornavellGui_RunnableTask.hxx>

class QObject;
class QString;

namespace velto {

class TornavellGui_TreeViewPMIModelObjectItem;

//! Reads an element's PMI (its table's pending providers, which come from
//! the file's reader), then tells the PMI tree.
class VELTO_EXPORT TornavellGui_ComputePMITask : public TornavellGui_RunnableTask
{
public:
    TornavellGui_ComputePMITask (TornavellGui_Document* theDocument, TornavellGui_TreeViewPMIModelObjectItem* theRoot);
    ~TornavellGui_ComputePMITask() override;

protected:
    void DoRun() override;

private:
    //! The PMI tree, where the result goes.
    QObject* Receiver() const;
    void     Notify (int theLevel, const QString& theShort, const QString& theText) const;

private:
    TornavellGui_TreeViewPMIModelObjectItem* myRoot;
};

} // namespace velto

#endif
