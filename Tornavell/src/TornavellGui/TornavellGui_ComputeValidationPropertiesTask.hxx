#ifndef _TornavellGui_ComputeValidationPropertiesTask_HeaderFile
#define _TornavellGui_ComputeValidationPropertiesTask_HeaderFile

#include <TornavellGui_RunnableTask.hxx>

#include <list>
#include <memory>

namespace velto {

class ModelData_RepresentationSelector;
class TornavellGui_TreeViewPropertyProvidedItem;

//! Computes the validation properties of the shown shapes below the items
//! into the document's cache, in parallel unless concurrency is switched
//! off, then tells the document. The items must outlive the run.
class VELTO_EXPORT TornavellGui_ComputeValidationPropertiesTask : public TornavellGui_RunnableTask
{
public:
    typedef std::list<TornavellGui_TreeViewPropertyProvidedItem*> ItemList;

    TornavellGui_ComputeValidationPropertiesTask (TornavellGui_Document*                                   theDocument,
                                                  const ItemList&                                          theItems,
                                                  const std::shared_ptr<ModelData_RepresentationSelector>& theRepMode);
    ~TornavellGui_ComputeValidationPropertiesTask() override;

protected:
    void DoRun() override;

private:
    ItemList                                          myItems;
    std::shared_ptr<ModelData_RepresentationSelector> myRepMode;
};

} // namespace velto

#endif
