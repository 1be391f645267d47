#ifndef _TornavellGui_ComputeCustomPropertiesTask_HeaderFile
#define _TornavellGui_ComputeCustomPropertiesTask_HeaderFile

#include <TornavellGui_RunnableTask.hxx>

#include <list>

namespace velto {

class TornavellGui_TreeViewPropertyProvidedItem;

//! Runs the pending property-table providers of the items, which may read
//! files, then tells the properties panel. The items must outlive the run.
class VELTO_EXPORT TornavellGui_ComputeCustomPropertiesTask : public TornavellGui_RunnableTask
{
public:
    typedef std::list<TornavellGui_TreeViewPropertyProvidedItem*> ItemList;

    TornavellGui_ComputeCustomPropertiesTask (TornavellGui_Document* theDocument, const ItemList& theItems);
    ~TornavellGui_ComputeCustomPropertiesTask() override;

protected:
    void DoRun() override;

private:
    ItemList myItems;
};

} // namespace velto

#endif
