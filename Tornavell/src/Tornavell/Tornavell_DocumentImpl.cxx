#include <Tornavell_DocumentImpl.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <TornavellCli_UIProxy.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_PluginCache.hxx>

#include <QFileInfo>

#include <iostream>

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

DocumentImpl::DocumentImpl()
    : myDocument (new TornavellLib_Document()),
      myProxy (nullptr),
      myRepresentationMask (0)
{
    myDocument->OnNewDocument();
    myProxy = new TornavellCli_UIProxy (std::cout, nullptr);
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
    QUuid anId = aCache->FindGUID (aCache->myImporters, anInfo.fileName());
    if (anId.isNull() && Tornavell_DocumentImpl_IsOneOf (anInfo.suffix(), { "vnr" })) {
        anId = NativeImporterId();
    }
    if (anId.isNull()) {
        VELTO_LOG_DEBUG ("Unable to find plugin uuid for " << anInfo.suffix().toStdString() << " file extension.");
        // Said at WARNING too: otherwise the converter could only tell the
        // user that no reason was given.
        VELTO_LOG_WARNING ("No installed plug-in reads files with the extension \"." << anInfo.suffix().toStdString() << "\"");
        return false;
    }
    const auto anImporter = Tornavell_DocumentImpl_Object<TornavellLib_Importer> (anId);
    if (!anImporter) {
        return false;
    }
    anImporter->SetUIProxy (myProxy);
    myRepresentationMask |= anImporter->PreferableRepresentationMask();
    VELTO_LOG_DEBUG ("Importing model using plugin with uuid " << anId.toString().toStdString());
    Base_ProgressStatus aStatus;
    return myDocument->Import (anImporter, thePath, aStatus) != nullptr;
}

bool DocumentImpl::Export (const QString& thePath)
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    const QFileInfo anInfo (thePath);
    QUuid anId = aCache->FindGUID (aCache->myExporters, anInfo.fileName());
    if (anId.isNull() && Tornavell_DocumentImpl_IsOneOf (anInfo.suffix(), { "vnr", "json", "vnrfb" })) {
        anId = NativeExporterId();
    }
    bool isOther = false;
    if (anId.isNull()) {
        anId    = aCache->FindGUID (aCache->myOtherObjects, anInfo.fileName());
        isOther = !anId.isNull();
    }
    if (anId.isNull()) {
        VELTO_LOG_DEBUG ("Unable to find plugin uuid for " << anInfo.suffix().toStdString() << " file extension.");
        VELTO_LOG_WARNING ("No installed plug-in writes files with the extension \"." << anInfo.suffix().toStdString() << "\"");
        return false;
    }
    const auto anExporter = Tornavell_DocumentImpl_Object<TornavellLib_Exporter> (anId);
    if (!anExporter) {
        return false;
    }
    anExporter->SetUIProxy (myProxy);
    Base_ProgressStatus aStatus;
    if (isOther) {
        anExporter->SetRepresentationSelector (std::make_shared<ModelData_RepresentationMaskSelector> (myRepresentationMask));
    }
    VELTO_LOG_DEBUG ("Exporting model using plugin with uuid " << anId.toString().toStdString());
    return myDocument->Export (anExporter, thePath, aStatus);
}

} // namespace velto
