#ifndef _TornavellGui_ImportFinishedEvent_HeaderFile
#define _TornavellGui_ImportFinishedEvent_HeaderFile

#include <ModelData_RepresentationMask.hxx>
#include <TornavellLib_FileData.hxx>

#include <memory>
#include <string>

#include <QEvent>

namespace velto {

class UZBase_TreeViewModelItem;

//! The outcome of an import task: the new file, or the reason it failed.
class TornavellGui_ImportFinishedEvent : public QEvent
{
public:
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 1);

    TornavellGui_ImportFinishedEvent (const std::shared_ptr<TornavellLib_FileData>& theFileData, UZBase_TreeViewModelItem* theItem, ModelData_RepresentationMask theMask, const std::string& theErrorText, bool theIsCanceled, bool theIsReported = false)
        : QEvent (TheType),
          myFileData (theFileData),
          myItem (theItem),
          myMask (theMask),
          myErrorText (theErrorText),
          myIsCanceled (theIsCanceled),
          myIsReported (theIsReported)
    {}

public:
    std::shared_ptr<TornavellLib_FileData> myFileData;
    UZBase_TreeViewModelItem* myItem;
    ModelData_RepresentationMask myMask;
    std::string myErrorText;
    bool myIsCanceled;
    //! The failure was shown to the user already (by the document).
    bool myIsReported;
};

} // namespace velto

#endif
