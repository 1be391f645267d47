#ifndef _TornavellGui_TakeScreenshotNotifyer_HeaderFile
#define _TornavellGui_TakeScreenshotNotifyer_HeaderFile

#include <Base_Macro.hxx>
#include <UZQuickOcc_Event.hxx>

#include <memory>

namespace velto {

class ModelData_RepresentationSelector;
class TornavellGui_BlockingNotification;
class TornavellGui_Document;
class TornavellGui_TreeViewFileItem;

//! Takes one preview image of a freshly shown file, from its shown shapes in
//! the document's display mode, and puts the file with it into the recent
//! files.
class VELTO_EXPORT TornavellGui_TakeScreenshotNotifyer : public internal::NotifyListener
{
public:
    TornavellGui_TakeScreenshotNotifyer (TornavellGui_Document*                                   theDocument,
                                         TornavellGui_TreeViewFileItem*                           theFileItem,
                                         const std::shared_ptr<ModelData_RepresentationSelector>& theRepMode)
        : myDocument (theDocument),
          myFileItem (theFileItem),
          myRepMode (theRepMode)
    {}
    void Notify() override;

private:
    TornavellGui_Document*                            myDocument;
    TornavellGui_TreeViewFileItem*                    myFileItem;
    std::shared_ptr<ModelData_RepresentationSelector> myRepMode;
};

} // namespace velto

#endif
