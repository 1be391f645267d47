#ifndef _TornavellLib_Document_HeaderFile
#define _TornavellLib_Document_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Model.hxx>
#include <TornavellLib_FileData.hxx>

#include <QString>

#include <list>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class TCollection_ExtendedString;

namespace velto {

class Base_ProgressStatus;
class ModelData_RepresentationSelector;
class TornavellLib_Exporter;
class TornavellLib_Importer;
class TornavellLib_Reasons;
class TornavellLib_UIProxy;

//! The import and export document of both applications: one model that
//! every import adds to and every export writes, with a record of the roots
//! each import added. Failures reach the user through the proxy. Imports
//! and exports run one at a time: the desktop reads the files dropped
//! together on threads of their own, and two transfers into one model at
//! once broke its list of roots. The members are read and set directly.
class VELTO_EXPORT TornavellLib_Document
{
public:
    TornavellLib_Document();
    virtual ~TornavellLib_Document();

    TornavellLib_Document (const TornavellLib_Document&) = delete;
    TornavellLib_Document& operator= (const TornavellLib_Document&) = delete;

    virtual bool OnNewDocument();
    virtual bool OnOpenDocument (const TCollection_ExtendedString& thePath);
    virtual void InitDocument();
    virtual void CloseDocument();

    //! Transfers the file into the model and returns the new record, or null
    //! on failure; a failed import (false or an exception) leaves the model
    //! as it was before. New B-rep parts get a lazily meshed polygonal
    //! representation for display. Exceptions pass through. theReasons,
    //! when given, collects what the reader logs meanwhile: the failure's
    //! message then tells its first records instead of a generic request.
    std::shared_ptr<TornavellLib_FileData> Import (const std::shared_ptr<TornavellLib_Importer>& theImporter,
                                                   const QString& thePath, Base_ProgressStatus& theProgress,
                                                   const TornavellLib_Reasons* theReasons = nullptr);

    //! Writes the model to the file, creating the missing folders along the
    //! path first; false when the folder cannot be made or written to, or the
    //! exporter fails. The exporter writes into a folder of its own beside
    //! the file, under the names the files will bear; only when it succeeds
    //! (and theAccept, when given, agrees) are they moved into place, so that
    //! a failed, refused or cancelled export leaves existing files as they were.
    bool Export (const std::shared_ptr<TornavellLib_Exporter>& theExporter, const QString& thePath,
                 Base_ProgressStatus& theProgress, const std::function<bool()>& theAccept = std::function<bool()>());

    //! Why the last Export could not write its file, in the system's words
    //! with the name given ("Cannot write a.stp: No space left on device"),
    //! when the system tells it (a folder that cannot be made or written, a
    //! name too long, a full disk, a file past the size the process may
    //! write); also logged as an ERROR. Empty otherwise.
    const std::string& WriteFailure() const { return myWriteFailure; }

    //! The ERROR a failed export logs last when a file is there: it is left
    //! as it was. The reason the export failed comes before it.
    static std::string KeptMessage (const QString& thePath);

    //! The applications' own lazy-conversion switch decides the core's for
    //! the next transfer. Safe to call from several threads.
    static void SynchupSettings();

    //! Waits for the import or export under way and keeps the next one
    //! waiting while the lock lives: for a reader of the model on a thread of
    //! its own (the desktop's export task). Never on the GUI thread: an
    //! import holds it for seconds.
    std::unique_lock<std::mutex> TakeTurn();

    //! Drops the triangulations stored on the B-reps of the model's parts
    //! that are already loaded. The desktop passes the files it shows: the
    //! document's own model may be growing meanwhile, on a worker.
    static void ClearBRepTriangulation (const ModelData_Model& theModel);

    //! Removes from every part the representation the selector picks.
    void RemoveRepresentation (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);

public:
    ModelData_Model                                   myModel;
    TornavellLib_UIProxy*                             myUIProxy;
    std::list<std::shared_ptr<TornavellLib_FileData>> myFileList;

private:
    //! A critical message box titled "Internal error".
    void ShowError (const QString& theText) const;

    //! Held by an import or an export for its whole run, and by TakeTurn().
    std::mutex myOperationMutex;
    std::string myWriteFailure;
};

} // namespace velto

#endif
