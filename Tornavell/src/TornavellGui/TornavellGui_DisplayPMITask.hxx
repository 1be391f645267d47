#ifndef _TornavellGui_DisplayPMITask_HeaderFile
#define _TornavellGui_DisplayPMITask_HeaderFile

#include <TornavellGui_RunnableTask.hxx>

#include <list>

namespace velto {

class TornavellGui_TreeViewPMIItem;

//! Builds the presentations of the PMI graphical items below the items and
//! hands each to the document; items with nothing to draw are unchecked and
//! reported.
class VELTO_EXPORT TornavellGui_DisplayPMITask : public TornavellGui_RunnableTask
{
public:
    typedef std::list<TornavellGui_TreeViewPMIItem*> ItemList;

    TornavellGui_DisplayPMITask (TornavellGui_Document* theDocument, TornavellGui_TreeViewPMIItem* theItem, int theDisplayMode,
                                 bool theIsFitAll);
    TornavellGui_DisplayPMITask (TornavellGui_Document* theDocument, const ItemList& theItems, int theDisplayMode, bool theIsFitAll);
    ~TornavellGui_DisplayPMITask() override;

    const ItemList& Items() const { return myItems; }

protected:
    void DoRun() override;

private:
    int      myDisplayMode;
    bool     myIsFitAll;
    ItemList myItems;
};

} // namespace velto

#endif
