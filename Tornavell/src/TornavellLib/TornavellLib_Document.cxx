#include <TornavellLib_Document.hxx>

#include <sys/stat.h>

#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <Base_TemporaryFolder.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelG_ExpansionBound.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_SceneGraphElementRootVisitor.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Helper.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_Reasons.hxx>
#include <TornavellLib_Settings.hxx>
#include <TornavellLib_UIProxy.hxx>

#include <BRepTools.hxx>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <unistd.h>

#ifndef TORNAVELL_SUPPORT_EMAIL
#define TORNAVELL_SUPPORT_EMAIL "support@tornavell.example"
#endif

namespace velto {

namespace {

//! Collects the roots from a position on.
class TornavellLib_Document_AddRootsVisitor : public ModelData_Model::CombinedElementVisitor
{
public:
    TornavellLib_Document_AddRootsVisitor (size_t theFirst, std::vector<ModelData_SceneGraphElement>& theRoots)
        : myFirst (theFirst), myRoots (theRoots) {}

    bool VisitEnter (const ModelData_SceneGraphElement& theElement) override
    {
        if (myCount++ >= myFirst) {
            myRoots.push_back (theElement);
        }
        return true;
    }

private:
    size_t                                    myFirst;
    size_t                                    myCount = 0;
    std::vector<ModelData_SceneGraphElement>& myRoots;
};

class TornavellLib_Document_BRepTriangulationDeleter : public ModelData_Model::VoidElementVisitor
{
public:
    void operator() (const ModelData_Part& thePart) override
    {
        const ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
        if (aBRep.IsNull()) {
            return;
        }
        // A B-rep not converted yet is left alone rather than loaded for this.
        auto* anImpl = static_cast<internal::ModelData_BRepRepresentationImpl*> (aBRep.Impl());
        if (anImpl && anImpl->HasShape()) {
            BRepTools::Clean (aBRep.Get().ToOCC());
        }
    }
};

class TornavellLib_Document_RepDeleter : public ModelData_Model::VoidElementVisitor
{
public:
    explicit TornavellLib_Document_RepDeleter (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
        : mySelector (theSelector) {}

    void operator() (const ModelData_Part& thePart) override
    {
        if (internal::ModelData_PartImpl* anImpl = thePart.Impl()) {
            anImpl->RemoveRepresentation (mySelector);
        }
    }

private:
    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
};

} // namespace

TornavellLib_Document::TornavellLib_Document()
    : myModel (Base_UTF16String()),
      myUIProxy (nullptr)
{}

TornavellLib_Document::~TornavellLib_Document()
{
    TornavellLib_Document::CloseDocument();
}

bool TornavellLib_Document::OnNewDocument()
{
    InitDocument();
    return true;
}

bool TornavellLib_Document::OnOpenDocument (const TCollection_ExtendedString&)
{
    return true;
}

void TornavellLib_Document::InitDocument()
{}

void TornavellLib_Document::CloseDocument()
{}

void TornavellLib_Document::ShowError (const QString& theText) const
{
    if (!myUIProxy) {
        VELTO_LOG_ERROR (theText.toStdString());
        return;
    }
    myUIProxy->ExecMessageBox (UZBase_MessageBox::Critical,
                               QCoreApplication::translate ("TornavellLib_Document", "Internal error"), theText,
                               std::function<void (int, Qt::CheckState)>(), UZBase_MessageBox::Close, QString());
}

void TornavellLib_Document::SynchupSettings()
{
    // Imports and exports of the desktop run on worker threads: the copy is
    // serialised, and the core setting is written only when it changes, so
    // readers running meanwhile never see a write of the value they hold.
    static std::mutex aLock;
    std::lock_guard<std::mutex> aGuard (aLock);
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    const bool aValue = aSettings->BoolValue (Base_Settings::GUI_DelayedConversion, true);
    if (aSettings->BoolValue (Base_Settings::Reader_DelayedConversion, !aValue) != aValue) {
        aSettings->SetValue (Base_Settings::Reader_DelayedConversion, aValue);
    }
}

std::shared_ptr<TornavellLib_FileData> TornavellLib_Document::Import (
    const std::shared_ptr<TornavellLib_Importer>& theImporter,
    const QString& thePath,
    Base_ProgressStatus& theProgress,
    const TornavellLib_Reasons* theReasons)
{
    const std::lock_guard<std::mutex> aLock (myOperationMutex);
    // Cancelled while it waited for its turn (the desktop's document closed
    // while another file was read): the file is not read at all, as the
    // closing document waits for it.
    if (theProgress.WasCanceled()) {
        return nullptr;
    }
    if (!QFile::exists (thePath)) {
        ShowError (QCoreApplication::translate ("TornavellLib_Document",
                                                "This file does not exist. Please enter a valid path to file."));
        return nullptr;
    }
    // A pipe or a device would hold the reader on its open or first read
    // for as long as nothing writes to it; a folder is no file either.
    if (!QFileInfo (thePath).isFile()) {
        ShowError (QCoreApplication::translate ("TornavellLib_Document",
                                                "This is not a regular file (a folder, a pipe or a device). Please enter a valid path to file."));
        return nullptr;
    }
    if (!theImporter) {
        return nullptr;
    }
    theImporter->SetUIProxy (myUIProxy);
    SynchupSettings();

    // What a failed transfer appended would otherwise be claimed by the next
    // import's record: it is taken away again.
    const size_t aNbRoots  = myModel.Impl()->Roots().size();
    const size_t aNbLayers = myModel.Impl()->Layers().size();
    bool isDone = false;
    try {
        isDone = theImporter->Transfer (thePath, myModel, theProgress);
    } catch (...) {
        myModel.Impl()->Truncate (aNbRoots, aNbLayers);
        throw;
    }
    if (!isDone) {
        myModel.Impl()->Truncate (aNbRoots, aNbLayers);
        if (theProgress.WasCanceled()) {
            return nullptr;
        }
        // The reader's own words say what is wrong with the file; only a
        // reader that gave none leaves the user with a request for it.
        const QString aReasons = theReasons ? theReasons->RichText (TornavellLib_Reasons::THE_TOLD) : QString();
        if (!aReasons.isEmpty()) {
            ShowError (QCoreApplication::translate ("TornavellLib_Document", "Cannot import this document:") + QStringLiteral ("<br>")
                       + aReasons);
            return nullptr;
        }
        ShowError (TornavellLib_Helper::NotificationTextWithMail (
            QCoreApplication::translate ("TornavellLib_Document",
                                         "Cannot import this document. Please send the file to us for further analysis at "),
            QString(), QStringLiteral (TORNAVELL_SUPPORT_EMAIL)));
        return nullptr;
    }

    auto aRecord = std::make_shared<TornavellLib_FileData>();
    aRecord->myPath       = thePath;
    aRecord->myFormatName = theImporter->DisplayName();
    size_t aKnownRoots = 0;
    for (const std::shared_ptr<TornavellLib_FileData>& aFile : myFileList) {
        aKnownRoots += aFile->myRoots.size();
    }
    TornavellLib_Document_AddRootsVisitor aCollector (aKnownRoots, aRecord->myRoots);
    internal::ModelData_SceneGraphElementRootVisitor aRootsOnly (aCollector);
    myModel.Accept (aRootsOnly);

    // Taken now, whole: the settings page may put new ones in place meanwhile.
    ModelAlgo_BRepMesherParameters aParams (TornavellLib_Settings::Instance()->BRepMesherParameters());
    aParams.Impl()->myUseExistingTriangulation = true;
    const internal::ModelData_SceneGraphElementAnyFilter anAny;
    for (const ModelData_SceneGraphElement& aRoot : aRecord->myRoots) {
        internal::ModelAlgo_SceneGraphConverter::CreatePolyForBRep (aRoot, anAny, false, aParams, Base_UTF16String());
    }
    myFileList.push_back (aRecord);
    return aRecord;
}

bool TornavellLib_Document::Export (const std::shared_ptr<TornavellLib_Exporter>& theExporter, const QString& thePath,
                                    Base_ProgressStatus& theProgress, const std::function<bool()>& theAccept)
{
    const std::lock_guard<std::mutex> aLock (myOperationMutex);
    myWriteFailure.clear();
    // One ERROR says what could not be written, and why, as the system says it.
    const auto aFail = [this, &thePath] (const std::string& theWhy) {
        myWriteFailure = "Cannot write " + thePath.toStdString() + ": " + theWhy;
        VELTO_LOG_ERROR (myWriteFailure);
        return false;
    };
    const QString aFolder = QFileInfo (thePath).absolutePath();
    const QString aSpelt  = QFileInfo (thePath).path();
    const std::string aFolderPath = QFile::encodeName (aFolder).toStdString();
    boost::system::error_code anError;
    boost::filesystem::create_directories (boost::filesystem::path (aFolderPath), anError);
    if (anError) {
        // A file stands where a folder would be made ("a.txt/out.stl").
        const int aWhy = anError.value() == EEXIST ? ENOTDIR : anError.value();
        return aFail ("the folder " + aSpelt.toStdString() + " cannot be made (" + std::strerror (aWhy) + ")");
    }
    if (::access (aFolderPath.c_str(), W_OK | X_OK) != 0) {
        return aFail ("the folder " + aSpelt.toStdString() + " cannot be written (" + std::strerror (errno) + ")");
    }
    if (!theExporter) {
        return false;
    }
    theExporter->SetUIProxy (myUIProxy);
    SynchupSettings();
    const std::string aTarget = QFile::encodeName (QFileInfo (thePath).absoluteFilePath()).toStdString();
    // Writers that repeat shared parts once per placement hold what they
    // write to a budget of the size of the files the model was read from.
    uint64_t anInputSize = 0;
    for (const std::shared_ptr<TornavellLib_FileData>& aFile : myFileList) {
        anInputSize += static_cast<uint64_t> (std::max<qint64> (0, QFileInfo (aFile->myPath).size()));
    }
    const internal::ModelG_ExpansionBound::InputSize anInput (anInputSize);
    internal::Base_TemporaryFolder aStage (aTarget);
    if (!aStage.IsMade()) {
        return aFail (std::strerror (errno));
    }
    // A write cancelled once it was done (the converter interrupted while
    // the writer did not look) is not put in place either.
    errno = 0;
    const bool isTransferred = theExporter->Transfer (QFile::decodeName (aStage.StagedTarget().c_str()), myModel, theProgress);
    const int  aWriterErrno  = errno;
    if (!isTransferred || (theAccept && !theAccept()) || theProgress.WasCanceled()) {
        // A writer's words for a write the system refused (a full disk, a
        // file past the size the process may write) seldom say so.
        const int aWriteError = theProgress.WasCanceled() || isTransferred ? 0 : aStage.WriteError (aWriterErrno);
        if (aWriteError != 0) {
            aFail (std::strerror (aWriteError));
        }
        if (QFileInfo::exists (thePath) && !theProgress.WasCanceled()) {
            VELTO_LOG_ERROR (KeptMessage (thePath));
        }
        return false;
    }
    // A file beside the output (a material library, a part file) must not
    // replace one the model was read from, by whatever name it was read,
    // as the output itself must not.
    std::string aRead;
    const std::string aReplacing = aStage.ReplacesRead (aRead);
    if (!aReplacing.empty()) {
        // Named as the output is spelt: beside it, in its folder.
        std::string aShown = aReplacing;
        if (aShown.compare (0, aFolderPath.size() + 1, aFolderPath + "/") == 0) {
            aShown = (aSpelt == QLatin1String (".") ? std::string() : aSpelt.toStdString() + "/") + aShown.substr (aFolderPath.size() + 1);
        }
        aFail ("its file " + aShown + " is the file " + aRead
               + ", which the inputs led the run to read: writing it would destroy the file the model is made from. Name another output file");
        if (QFileInfo::exists (thePath)) {
            VELTO_LOG_ERROR (KeptMessage (thePath));
        }
        return false;
    }
    if (!aStage.Commit()) {
        // Commit has put back what it replaced before that name. A name the
        // export writes a folder of (a JT file's parts) that is a link or a
        // file is said to be one: "File exists" tells the user nothing.
        const int   aCommitErrno = errno;
        std::string aWhy         = std::strerror (aCommitErrno);
        struct stat aStat;
        if (aCommitErrno == EEXIST && ::lstat (aStage.Failed().c_str(), &aStat) == 0) {
            if (S_ISLNK (aStat.st_mode)) {
                aWhy = "it is a link, which is left alone, where the export writes a folder";
            } else if (!S_ISDIR (aStat.st_mode)) {
                aWhy = "it is a file, not a folder, where the export writes a folder";
            }
        }
        VELTO_LOG_ERROR ("The export was written, but " << aStage.Failed() << " could not be replaced by it (" << aWhy
                                                         << "): the files there are left as they were");
        return false;
    }
    return true;
}

std::string TornavellLib_Document::KeptMessage (const QString& thePath)
{
    return "Nothing was put in place of " + thePath.toStdString() + ": the file there is left as it was";
}

std::unique_lock<std::mutex> TornavellLib_Document::TakeTurn()
{
    return std::unique_lock<std::mutex> (myOperationMutex);
}

void TornavellLib_Document::ClearBRepTriangulation (const ModelData_Model& theModel)
{
    TornavellLib_Document_BRepTriangulationDeleter aDeleter;
    ModelData_SceneGraphElementUniqueVisitor anOnce (aDeleter);
    theModel.Accept (anOnce);
}

void TornavellLib_Document::RemoveRepresentation (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    TornavellLib_Document_RepDeleter aDeleter (theSelector);
    ModelData_SceneGraphElementUniqueVisitor anOnce (aDeleter);
    myModel.Accept (anOnce);
}

} // namespace velto
