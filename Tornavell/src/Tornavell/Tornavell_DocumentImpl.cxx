#include <Tornavell_DocumentImpl.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>
#include <TornavellCli_Interrupt.hxx>
#include <TornavellCli_UIProxy.hxx>
#include <Tornavell_ContentFormat.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_ContentFinder.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_FileData.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_Reasons.hxx>
#include <TornavellLib_WrittenBodies.hxx>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace velto {

namespace {

bool Tornavell_DocumentImpl_IsOneOf (const QString& theSuffix, std::initializer_list<const char*> theSuffixes)
{
    // Case is ignored here as in every registered pattern: a.VNR is native.
    for (const char* aSuffix : theSuffixes) {
        if (theSuffix.compare (QLatin1String (aSuffix), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

//! "files with the extension ".step"", or, for a name without one (a
//! folder among them), "files without an extension ("models" has none)":
//! the empty suffix is no extension named ".".
std::string Tornavell_DocumentImpl_Files (const QString& thePath, const QFileInfo& theInfo)
{
    if (theInfo.suffix().isEmpty()) {
        return "files without an extension (\"" + thePath.toStdString() + "\" has none)";
    }
    return "files with the extension \"." + theInfo.suffix().toStdString() + "\"";
}

//! What keeps the file at thePath from being read, in the user's words;
//! empty when it is a regular file its user may read.
std::string Tornavell_DocumentImpl_InputProblem (const QString& thePath)
{
    const QByteArray  aPath = QFile::encodeName (thePath);
    const std::string aName = thePath.toStdString();
    struct stat       aStat;
    if (::stat (aPath.constData(), &aStat) != 0) {
        const int anError = errno;
        if (anError == EACCES) {
            return aName + " cannot be reached: a folder on its path may not be entered (permission denied)";
        }
        if (anError == ENOTDIR) {
            return aName + " does not exist: a name on its path is a file, not a folder";
        }
        if (anError == ELOOP) {
            return aName + " is a link that leads back to itself";
        }
        if (anError == ENOENT && ::lstat (aPath.constData(), &aStat) == 0) {
            return aName + " is a link to a file that does not exist";
        }
        return aName + (anError == ENOENT ? std::string (" does not exist") : " cannot be read: " + std::string (std::strerror (anError)));
    }
    if (S_ISDIR (aStat.st_mode)) {
        return aName + " is a folder, not a file";
    }
    if (!S_ISREG (aStat.st_mode)) {
        return aName + " is not a regular file (a pipe, a device or a socket)";
    }
    if (::access (aPath.constData(), R_OK) != 0) {
        return aName + " may not be read (permission denied)";
    }
    return std::string();
}

//! The cache's object of the id as an importer or exporter, created on
//! demand with the application's public settings; null (logged) otherwise.
template <class T>
std::shared_ptr<T> Tornavell_DocumentImpl_Object (const QUuid& theId)
{
    const ListOfSettingsType aSettings = TornavellLib_Application::Instance()->ListOfPublicSettings();
    auto anObject = std::dynamic_pointer_cast<T> (TornavellLib_PluginCache::DefaultCache()->PluginObject (theId, aSettings, true));
    if (!anObject) {
        VELTO_LOG_DEBUG ("Unable to load plugin with uuid " << theId.toString().toStdString());
    }
    return anObject;
}

//! Formats the converter has no importer for, each with a reason in the
//! user's words: a class name of the kit tells a converter user nothing.
struct Tornavell_DocumentImpl_Unread
{
    const char* mySuffix;
    const char* myReason;
};

const Tornavell_DocumentImpl_Unread THE_UNREAD[] = {
    { "dxf", "DXF files are not read by the converter; it writes DXF only" },
    { "3ds", "3DS files are read neither by the converter nor by the library" },
    { "x3d", "X3D files are not read by the converter; it writes X3D only" },
    // The classic (VRML-like) and binary encodings of X3D are X3D too.
    { "x3dv", "X3D files are not read by the converter; it writes X3D only" },
    { "x3db", "X3D files are not read by the converter; it writes X3D only" },
    { "amf", "AMF files are read neither by the converter nor by the library" },
    { "glb", "glTF files are not read; the converter writes glTF only" },
    { "gltf", "glTF files are not read; the converter writes glTF only" },
};

//! Whether a part holds a representation whose reader has yet to build it
//! (a lazily converted body). The meshes the document gives a B-rep part
//! are made from its bodies, not read: only a part's bodies, or the meshes
//! of a part that has no bodies, wait for a reader.
class Tornavell_DocumentImpl_PendingFinder : public ModelData_Model::VoidElementVisitor
{
public:
    void operator() (const ModelData_Part& thePart) override
    {
        struct Finder : public ModelData_Part::RepresentationVisitor
        {
            void operator() (const ModelData_BRepRepresentation& theRep) override
            {
                myHasBRep    = myHasBRep || !theRep.IsNull();
                myIsBRepRead = myIsBRepRead || (theRep.Impl() && theRep.Impl()->HasProviders());
            }
            void operator() (const ModelData_PolyRepresentation& theRep) override
            {
                myIsPolyRead = myIsPolyRead || (theRep.Impl() && theRep.Impl()->HasProviders());
            }
            bool myHasBRep = false, myIsBRepRead = false, myIsPolyRead = false;
        } aFinder;
        thePart.Accept (aFinder);
        myIsFound = myIsFound || aFinder.myIsBRepRead || (!aFinder.myHasBRep && aFinder.myIsPolyRead);
    }

    bool myIsFound = false;
};

//! The files of theFiles with a part whose representation waits for its reader.
template <class List>
std::vector<std::shared_ptr<TornavellLib_FileData> > Tornavell_DocumentImpl_Pending (const List& theFiles)
{
    std::vector<std::shared_ptr<TornavellLib_FileData> > aPending;
    for (const std::shared_ptr<TornavellLib_FileData>& aFile : theFiles) {
        Tornavell_DocumentImpl_PendingFinder     aFinder;
        ModelData_SceneGraphElementUniqueVisitor anOnce (aFinder);
        for (const ModelData_SceneGraphElement& aRoot : aFile->myRoots) {
            aRoot.Accept (anOnce);
        }
        if (aFinder.myIsFound) {
            aPending.push_back (aFile);
        }
    }
    return aPending;
}

} // namespace

const QUuid& DocumentImpl::NativeImporterId()
{
    static const QUuid anId ("5b81aab1-f523-4328-acb7-4cad0999fd31");
    return anId;
}

const QUuid& DocumentImpl::NativeExporterId()
{
    static const QUuid anId ("8c4d235e-957b-428a-be5f-f3d3fa4cf9ec");
    return anId;
}

const QStringList& DocumentImpl::NativeExportSuffixes()
{
    static const QStringList aSuffixes = { QStringLiteral ("vnr"), QStringLiteral ("json"), QStringLiteral ("vnrfb") };
    return aSuffixes;
}

DocumentImpl::DocumentImpl()
    : myDocument (new TornavellLib_Document()),
      myProxy (nullptr),
      myRepresentationMask (0)
{
    myDocument->OnNewDocument();
    // Messages are errors and warnings: standard output keeps the progress.
    myProxy = new TornavellCli_UIProxy (std::cerr, nullptr);
    myDocument->myUIProxy = myProxy;
    // The typed failures of readers and writers reach the command-line entry
    // as exceptions, which it turns into exit statuses.
    Base_Settings::Default()->SetValue (Base_Settings::Common_UseExceptions, true);
}

DocumentImpl::~DocumentImpl()
{
    myDocument.reset();
    delete myProxy;
}

bool DocumentImpl::Import (const QString& thePath)
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    const QFileInfo anInfo (thePath);
    QUuid anId;
    std::shared_ptr<TornavellLib_Importer> anImporter;
    // A stored registry that offers no importer, or one that does not answer
    // as named, is stale: the folder is scanned afresh once and asked again.
    do {
        anId = aCache->FindGUID (aCache->myImporters, anInfo.fileName());
        if (anId.isNull() && Tornavell_DocumentImpl_IsOneOf (anInfo.suffix(), { "vnr" })) {
            anId = NativeImporterId();
        }
        anImporter = anId.isNull() ? nullptr : Tornavell_DocumentImpl_Object<TornavellLib_Importer> (anId);
    } while (!anImporter && TornavellLib_Application::Instance()->RescanPlugins());
    if (anId.isNull()) {
        VELTO_LOG_DEBUG ("Unable to find plugin uuid for " << anInfo.suffix().toStdString() << " file extension.");
        for (const Tornavell_DocumentImpl_Unread& anUnread : THE_UNREAD) {
            if (Tornavell_DocumentImpl_IsOneOf (anInfo.suffix(), { anUnread.mySuffix })) {
                VELTO_LOG_ERROR (anUnread.myReason);
                return false;
            }
        }
        // A refusal: the step fails, so it is an ERROR.
        VELTO_LOG_ERROR ("No installed plug-in reads " << Tornavell_DocumentImpl_Files (thePath, anInfo));
        return false;
    }
    if (!anImporter) {
        VELTO_LOG_ERROR ("The plug-in that reads " << Tornavell_DocumentImpl_Files (thePath, anInfo) << " could not be loaded");
        return false;
    }
    anImporter->SetUIProxy (myProxy);
    myRepresentationMask |= anImporter->PreferableRepresentationMask();
    const std::string aName   = anInfo.fileName().toStdString();
    const QString     aFormat = anImporter->Format();
    // The one reason the file cannot be opened, before the document's own
    // check, which has a single message for every such case.
    const std::string aProblem = Tornavell_DocumentImpl_InputProblem (thePath);
    if (!aProblem.empty()) {
        VELTO_LOG_ERROR (aProblem);
        return false;
    }
    // Content of another format than the extension says is refused
    // before its reader takes it for damage of its own format.
    const QString aContent = Tornavell_ContentFormat::OfFile (thePath);
    if (!aContent.isEmpty() && aContent != aFormat) {
        // "an IGES file", "a STEP file": the article goes by how the name is said.
        static const QStringList THE_SAID_WITH_AN = { "ACIS", "FBX", "IFC", "IGES", "OBJ", "STL", "X3D" };
        VELTO_LOG_ERROR ("The content of " << aName << " is that of " << (THE_SAID_WITH_AN.contains (aContent) ? "an " : "a ")
                                           << aContent.toStdString() << " file, while its extension says " << aFormat.toStdString());
        throw BaseError_UnexpectedFormat (Base_UTF16String (aFormat.toUtf8().constData()));
    }
    VELTO_LOG_DEBUG ("Importing model using plugin with uuid " << anId.toString().toStdString());
    Base_ProgressStatus aStatus;
    aStatus.SetCancellationChecker (TornavellCli_Interrupt::Checker());
    // The document's own message on a failure tells the reader's reasons,
    // which the converter tells as the step's records: it is shown only
    // when there is none (it then asks for the file).
    std::shared_ptr<TornavellLib_FileData> aRecord;
    bool                                   hasReason = false;
    {
        TornavellLib_Reasons aReasons;
        myProxy->Hold();
        aRecord = myDocument->Import (anImporter, thePath, aStatus, &aReasons);
        aReasons.Stop();
        hasReason = aReasons.HasError();
        myProxy->Release (aRecord || (!hasReason && !aStatus.WasCanceled()));
    }
    if (!aRecord) {
        if (!hasReason && !aStatus.WasCanceled()) {
            VELTO_LOG_ERROR ("The " << aFormat.toStdString() << " importer could not read " << aName);
        }
        return false;
    }
    ++myNbImports;
    // A reader that finds nothing it knows in a file may still say it is
    // done: an empty model is no conversion.
    TornavellLib_ContentFinder aFinder;
    aFinder.Visit (aRecord->myRoots);
    if (aFinder.IsFound() && !aFinder.EmptyParts().empty()) {
        // Parts left empty (a component's file missing, a body dropped) make
        // a conversion that looks whole.
        VELTO_LOG_WARNING (aName << ": " << aFinder.EmptyParts());
    }
    if (!aFinder.IsFound()) {
        VELTO_LOG_ERROR ("Nothing was read from " << aName << ": the " << aFormat.toStdString() << " importer found no shape, "
                                                  << "mesh, part with geometry or product structure in it" << (anInfo.size() == 0 ? " (the file is empty)" : ""));
        return false;
    }
    return true;
}

bool DocumentImpl::Export (const QString& thePath)
{
    myReason.clear();
    myNote.clear();
    myReadOnTheWay.clear();
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    const QFileInfo anInfo (thePath);
    QUuid anId;
    bool  isOther = false;
    std::shared_ptr<TornavellLib_Exporter> anExporter;
    // As for an import: a stale registry is scanned afresh once.
    do {
        anId = aCache->FindGUID (aCache->myExporters, anInfo.fileName());
        if (anId.isNull() && NativeExportSuffixes().contains (anInfo.suffix(), Qt::CaseInsensitive)) {
            anId = NativeExporterId();
        }
        isOther = false;
        if (anId.isNull()) {
            anId    = aCache->FindGUID (aCache->myOtherObjects, anInfo.fileName());
            isOther = !anId.isNull();
        }
        anExporter = anId.isNull() ? nullptr : Tornavell_DocumentImpl_Object<TornavellLib_Exporter> (anId);
    } while (!anExporter && TornavellLib_Application::Instance()->RescanPlugins());
    if (anId.isNull()) {
        VELTO_LOG_DEBUG ("Unable to find plugin uuid for " << anInfo.suffix().toStdString() << " file extension.");
        VELTO_LOG_ERROR ("No installed plug-in writes " << Tornavell_DocumentImpl_Files (thePath, anInfo));
        return false;
    }
    if (!anExporter) {
        VELTO_LOG_ERROR ("The plug-in that writes " << Tornavell_DocumentImpl_Files (thePath, anInfo) << " could not be loaded");
        return false;
    }
    anExporter->SetUIProxy (myProxy);
    // A folder is written only as the native bundle; the writers would
    // otherwise fail on the name of the folder they are given to write in.
    if (anInfo.isDir() && !Tornavell_DocumentImpl_IsOneOf (anInfo.suffix(), { "vnrfb" })) {
        VELTO_LOG_ERROR (thePath.toStdString() << " is a folder: name a file to write");
        return false;
    }
    Base_ProgressStatus aStatus;
    aStatus.SetCancellationChecker (TornavellCli_Interrupt::Checker());
    if (isOther) {
        anExporter->SetRepresentationSelector (std::make_shared<ModelData_RepresentationMaskSelector> (myRepresentationMask));
    }
    VELTO_LOG_DEBUG ("Exporting model using plugin with uuid " << anId.toString().toStdString());
    // The files whose bodies wait for their reader now: those this export
    // reads are named with its records.
    const std::vector<std::shared_ptr<TornavellLib_FileData> > aPending = Tornavell_DocumentImpl_Pending (myDocument->myFileList);
    // Bodies are converted for the writer as it asks for them: one whose
    // conversion failed is written as nothing, and the writer says done
    // (a mesh writer refuses their empty meshes without a word of why).
    TornavellLib_WrittenBodies aBodies (myDocument->myModel);
    // The document makes the folders missing along the path: the user is
    // told, as a misspelt folder would otherwise go unnoticed.
    const QString aFolderPath = anInfo.absolutePath();
    const bool    hadFolder   = QFileInfo (aFolderPath).isDir();
    bool          isCounted   = false;
    // What was written holds nothing of the model: it is not put in place,
    // so that no file is left that looks like a conversion.
    TornavellLib_Reasons aWriter;
    const bool isWritten = myDocument->Export (anExporter, thePath, aStatus, [this, &aBodies, &isCounted]() {
        aBodies.Count (myDocument->myModel);
        isCounted = true;
        return !aBodies.IsEmptyWrite();
    });
    aWriter.Stop();
    const std::vector<std::shared_ptr<TornavellLib_FileData> > aStillPending = Tornavell_DocumentImpl_Pending (aPending);
    for (const std::shared_ptr<TornavellLib_FileData>& aFile : aPending) {
        if (std::find (aStillPending.begin(), aStillPending.end(), aFile) == aStillPending.end()) {
            myReadOnTheWay += (myReadOnTheWay.empty() ? "" : ", ") + QFileInfo (aFile->myPath).fileName().toStdString();
        }
    }
    if (aStatus.WasCanceled()) {
        return false;
    }
    // The system's reason the file could not be written, with its name: no
    // count of the bodies read on the way says more.
    if (!isWritten && !myDocument->WriteFailure().empty()) {
        myReason = myDocument->WriteFailure();
        return false;
    }
    if (!isCounted) {
        aBodies.Count (myDocument->myModel);
    }
    if (aBodies.IsEmptyWrite()) {
        myReason = "the model holds no shape this format can write: " + aBodies.Text();
        VELTO_LOG_ERROR (myReason);
        return false;
    }
    if (isWritten) {
        // A body of the model missing from the file is content lost,
        // whichever reader's conversion failed it.
        if (!aBodies.Text().empty()) {
            VELTO_LOG_ERROR (anInfo.fileName().toStdString() << ": " << aBodies.Text());
        }
        if (!hadFolder && QFileInfo (aFolderPath).isDir()) {
            myNote = "Created the folder " + QFileInfo (thePath).path().toStdString() + " for " + anInfo.fileName().toStdString();
        }
        // The exporter names the files where they end up, by their full
        // paths: the user reads them as the output was spelt.
        QString       aBeside  = anExporter->WrittenBeside();
        const QString aSpelt   = QFileInfo (thePath).path();
        aBeside.replace (aFolderPath + QLatin1Char ('/'), aSpelt == QLatin1String (".") ? QString() : aSpelt + QLatin1Char ('/'));
        if (!aBeside.isEmpty()) {
            myNote += (myNote.empty() ? "" : "\n") + aBeside.toStdString();
        }
        return true;
    }
    // The cause comes before the line that the file there was kept: a
    // writer that refused without a word found nothing of its kind, and
    // an output named before any input has nothing to write at all.
    const std::string aKept    = TornavellLib_Document::KeptMessage (thePath);
    bool              hasCause = aWriter.More() > 0;
    for (const TornavellLib_Reasons::Line& aLine : aWriter.Lines()) {
        hasCause = hasCause || aLine.myText != aKept;
    }
    if (myNbImports == 0) {
        myReason = "no file was imported before it: an output holds what the -i options before it read";
    } else if (!hasCause) {
        myReason = "the model holds no shape this format can write";
    }
    return false;
}

} // namespace velto
